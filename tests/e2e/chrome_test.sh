#!/usr/bin/env bash
# The main window's own chrome on the desktop: the right-button menu on its background, "H" and
# the restore icon, ">>" and the wide layout, and the drag by the title panel, which the window
# manager carries out and the program then knows of.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BACKGROUND=(1672 3540)       # between "View Saved File" and "Save Current Numbers to File": no control
HIDE=(3585 30 210 255)       # Label27 "H": 3600,30 in the title panel, which lies at -15,0
LAYOUT=(4275 2820 345 540)   # Command5 ">>" / "<<"
TITLE=(1800 157)             # the title panel between the music button and the title buttons

start_program
main="$(wait_window Pickory)"
sleep 0.5
window_geometry "$main"
home_x=$WIN_X home_y=$WIN_Y narrow_w=$WIN_W height=$WIN_H

# geometry_is ID X Y W H [SLACK]: the window is there, within SLACK pixels of the place.
geometry_is() {
  local slack=${6:-0}
  window_geometry "$1"
  ((WIN_W == $4 && WIN_H == $5 && WIN_X >= $2 - slack && WIN_X <= $2 + slack && WIN_Y >= $3 - slack && WIN_Y <= $3 + slack))
}

# ---- the Program menu on a right press on the background --------------------------------
[[ -z "$(popup_menus)" ]] || fail "a popup is open before any press: $(popup_menus)"
read -r -a at <<<"$(point_px "$main" "${BACKGROUND[@]}")"
click_twips "$main" "${BACKGROUND[@]}" 3
menu_shown() { [[ -n "$(popup_menus)" ]]; }
wait_until 5 menu_shown || fail "no popup menu after a right press on the background"
menu="$(popup_menus | head -n1)"
sleep 0.3
screenshot menu >/dev/null
# It opens at the pointer: a corner of it there (Qt turns it up or left where the screen ends).
window_geometry "$menu"
near() { (($1 - $2 <= 2 && $2 - $1 <= 2)); }
if ! { near "$WIN_X" "${at[0]}" || near "$((WIN_X + WIN_W))" "${at[0]}"; } ||
  ! { near "$WIN_Y" "${at[1]}" || near "$((WIN_Y + WIN_H))" "${at[1]}"; }; then
  fail "the menu at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H has no corner at the pointer ${at[0]},${at[1]}"
fi
((WIN_H > 200)) || fail "the menu is only $WIN_H pixels high; the Program menu has twenty rows"
xdotool key Escape
wait_until 5 is_unmapped "$menu" || fail "Escape left the menu open"
# Dismissed, it ran nothing: no box, no other window, the main window where it was.
sleep 0.3
shown="$(program_windows | tr '\n' ' ')"
[[ $shown == "$main " ]] || fail "windows shown after the dismissed menu: $shown"
geometry_is "$main" "$home_x" "$home_y" "$narrow_w" "$height" || fail "the right press moved the window to $WIN_X,$WIN_Y"

# ---- "H": the main window makes way for the restore icon ----------------------------------
click_control "$main" "${HIDE[@]}"
wait_until 5 is_unmapped "$main" || fail "\"H\" left the main window shown"
icon="$(wait_window Double-Click)"
sleep 0.3
screenshot hidden >/dev/null
# 200, 200 twips on the screen, 1605 x 1590 twips; undecorated and topmost.
icon_x="$(px 200)" icon_y="$(px 200)"
geometry_is "$icon" "$icon_x" "$icon_y" "$(px 1605)" "$(px 1590)" 2 ||
  fail "the restore icon is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, expected $icon_x,$icon_y $(px 1605)x$(px 1590)"
extents="$(frame_extents "$icon")"
[[ -z $extents || $extents == "0, 0, 0, 0" ]] || fail "the window manager decorated the restore icon: frame $extents"
wait_until 5 topmost "$icon" || fail "the restore icon is not topmost: $(window_state "$icon")"

# A double-click on the icon brings the main window back where it was.
double_click_restore_icon "$icon" "$main"
wait_until 5 topmost "$main" || fail "the main window came back out of the topmost band: $(window_state "$main")"
geometry_is "$main" "$home_x" "$home_y" "$narrow_w" "$height" || fail "the main window came back at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
screenshot restored >/dev/null

# ---- ">>": the wide layout grows 1072 twips to the left and 1073 to the right ------------------
click_control "$main" "${LAYOUT[@]}"
wide_w="$(px 6825)"
is_wide() { window_geometry "$main" && ((WIN_W == wide_w)); }
wait_until 5 is_wide || fail "\">>\" left the window ${WIN_W} pixels wide, expected $wide_w"
# The layer moves the window in twips and rounds to pixels: 1072 twips are 71 or 72 of them.
shift_px=$((home_x - WIN_X))
((shift_px == 71 || shift_px == 72)) || fail "the wide window's left edge moved $shift_px pixels, expected 71 or 72"
((WIN_Y == home_y && WIN_H == height)) || fail "the wide window moved up or down or changed its height: $WIN_Y, $WIN_H"
wide_x=$WIN_X
sleep 0.3
screenshot wide >/dev/null

# ---- a drag by the title panel: the window manager moves the window -------------------------
read -r -a grip <<<"$(point_px "$main" "${TITLE[@]}")"
xdotool mousemove "${grip[0]}" "${grip[1]}"
sleep 0.2
xdotool mousedown 1
sleep 0.3
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove "$((grip[0] + 4 * step))" "$((grip[1] + 3 * step))"
  sleep 0.05
done
sleep 0.3
xdotool mouseup 1
moved() { geometry_is "$main" "$((wide_x + 40))" "$((home_y + 30))" "$wide_w" "$height" 3; }
wait_until 5 moved || fail "the drag by the title panel left the window at $WIN_X,$WIN_Y, expected about $((wide_x + 40)),$((home_y + 30))"
dragged_x=$WIN_X dragged_y=$WIN_Y
screenshot dragged >/dev/null

# The program knows where the window manager put the window: "<<" narrows it from there.
move_away
click_control "$main" "${LAYOUT[@]}"
is_narrow() { window_geometry "$main" && ((WIN_W == narrow_w)); }
wait_until 5 is_narrow || fail "\"<<\" left the window ${WIN_W} pixels wide, expected $narrow_w"
back_px=$((WIN_X - dragged_x))
if ! ((back_px == 71 || back_px == 72)) || ((WIN_Y != dragged_y)); then
  fail "\"<<\" put the dragged window at $WIN_X,$WIN_Y, expected 71 or 72 pixels right of $dragged_x,$dragged_y"
fi
screenshot narrow-again >/dev/null

echo "ok: menu at the pointer, restore icon at $icon_x,$icon_y and back, wide by $shift_px px, dragged and narrowed in place"
