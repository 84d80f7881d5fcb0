#!/usr/bin/env bash
# The options dialog "Picko Advanced Options" as a user meets it: opened from the right-button
# menu and, in the wide layout, from the "Advanced Preferences" button; its three pages; the main
# window taking no input while it is open; "Exit" giving the main window back.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BACKGROUND=(1672 3540)        # the main window's background between two buttons
GENERATE=(2340 1425 2280 375) # Form1.Command1 "Generate!"
LAYOUT=(4275 2820 345 540)    # Form1.Command5 ">>"
PREFERENCES=(5182 3405 1230 435) # Form1.Command8, in the wide area
EXIT=(3330 3495 1350 330)     # Form2.Command3 "Exit"
PICTURE=(690 1410 3840 1590)  # Form2.SSPanel1 on the first page, 630,810 in the tab control
TAB_LEFT=60 TAB_TOP=600 TAB_WIDTH=5070 # Form2.SSTab1; its three tabs share its width
DIALOG="Picko Advanced Options"

start_program
main="$(wait_window Pickory)"
rm -f "$PICKORY_DIR/Results.txt"
sleep 0.5

# open_dialog: waits for the dialog, checks its window and parks it in the screen's top-left
# corner, off the main window's buttons; SHOT names its first screenshot. Sets DLG.
open_dialog() {
  DLG="$(wait_window "$DIALOG")"
  sleep 0.5
  window_geometry "$DLG"
  [[ "${WIN_W}x$WIN_H" == "$(px 5175)x$(px 3915)" ]] ||
    fail "the dialog's inside is ${WIN_W}x$WIN_H, expected $(px 5175)x$(px 3915)"
  local extents
  extents="$(frame_extents "$DLG")"
  [[ -n $extents && $extents != "0, 0, 0, 0" ]] || fail "the dialog has no title bar from the window manager"
  topmost "$DLG" || fail "the dialog is not topmost: $(window_state "$DLG")"
  # Out of the task bar: a utility window, which task bars leave out, or one that says so itself.
  local type
  type="$(xprop -id "$DLG" _NET_WM_WINDOW_TYPE 2>/dev/null)"
  [[ $type == *_NET_WM_WINDOW_TYPE_UTILITY* || "$(window_state "$DLG")" == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the dialog would show in the task bar: $type, $(window_state "$DLG")"
  screenshot "opened-$1" >/dev/null
  # A fixed size: nothing to maximise. Buttons that the window manager draws all the same do no
  # harm: a minimised dialog comes straight back and a close acts as "Exit" (both checked below).
  [[ "$(xprop -id "$DLG" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)" != *_NET_WM_ACTION_MAXIMIZE* ]] ||
    fail "the dialog can be maximised"
  xdotool windowmove "$DLG" 0 60
  sleep 0.5
}

# show_page N NAME: clicks the Nth tab and keeps a picture of the dialog's inside.
show_page() {
  local w=$((TAB_WIDTH / 3))
  click_twips "$DLG" "$((TAB_LEFT + w * $1 + w / 2))" "$((TAB_TOP + 150))"
  sleep 0.5
  region_shot "$2" "$DLG" 0 0 5175 3915
}

# ---- from the menu -------------------------------------------------------------------------
click_twips "$main" "${BACKGROUND[@]}" 3
menu_shown() { [[ -n "$(popup_menus)" ]]; }
wait_until 5 menu_shown || fail "no popup menu after a right press on the background"
sleep 0.3
# "Advanced Preferences" is the thirteenth command of the Program menu.
xdotool key --delay 60 $(printf 'Down %.0s' {1..13}) Return
open_dialog menu
topmost "$main" || fail "the menu's command took the main window out of the topmost band"

first="$(show_page 0 page-pickory)"
# The picture panel switches the idle loop on, and its on flag shows as a lit edge; a change of
# page switches it off again.
click_control "$DLG" "${PICTURE[@]}"
sleep 0.5
lit="$(region_shot picture-on "$DLG" "${PICTURE[@]}")"
(($(colour_pixels "$lit" '#00A000' 15%) > 100)) || fail "the picture panel shows no on flag after a click (see $lit)"
second="$(show_page 1 page-general)"
third="$(show_page 2 page-date)"
for pair in "$first $second" "$second $third"; do
  read -r a b <<<"$pair"
  (($(pixels_differ "$a" "$b") > 1000)) || fail "two pages look the same: $a and $b"
done
# The calendar page: today's date, picked out in the calendar, and the two red and blue notes.
(($(colour_pixels "$third" '#800000' 10%) > 50)) || fail "no dark red note on the date page (see $third)"
# The link on the first page is drawn in its dark blue.
(($(colour_pixels "$first" '#0000C0' 10%) > 30)) || fail "no link on the first page (see $first)"

# The main window takes no input while the dialog is open.
click_control "$main" "${GENERATE[@]}"
sleep 0.5
[[ ! -f $PICKORY_DIR/Results.txt ]] || fail "a click on Generate! wrote Results.txt while the dialog was open"
screenshot dialog-over-main >/dev/null

click_control "$DLG" "${EXIT[@]}"
wait_until 5 is_unmapped "$DLG" || fail "\"Exit\" left the dialog open"
wait_until 5 topmost "$main" || fail "the main window is not topmost after Exit: $(window_state "$main")"
click_control "$main" "${GENERATE[@]}"
wait_until 5 test -f "$PICKORY_DIR/Results.txt" || fail "Generate! wrote nothing after the dialog closed"

# ---- from "Advanced Preferences" in the wide layout ------------------------------------------
click_control "$main" "${LAYOUT[@]}"
sleep 0.5
window_geometry "$main"
((WIN_W == $(px 6825))) || fail "the main window is $WIN_W wide after >>, expected $(px 6825)"
click_control "$main" "${PREFERENCES[@]}"
open_dialog button
wait_until 5 eval '! topmost "$main"' || fail "the button left the main window topmost: $(window_state "$main")"
again="$(show_page 0 wide-page-pickory)"
(($(colour_pixels "$again" '#00A000' 15%) < 20)) || fail "the change of page left the picture panel on (see $again)"
screenshot wide-dialog >/dev/null
click_control "$DLG" "${EXIT[@]}"
wait_until 5 is_unmapped "$DLG" || fail "\"Exit\" left the dialog open"
wait_until 5 topmost "$main" || fail "the main window is not back on top after Exit: $(window_state "$main")"

# ---- a close asked of the window manager acts as "Exit" ------------------------------------
program_menu_again() {
  click_twips "$main" "${BACKGROUND[@]}" 3
  wait_until 5 menu_shown || fail "no popup menu after a right press on the background"
  sleep 0.3
  xdotool key --delay 60 $(printf 'Down %.0s' {1..13}) Return
}
program_menu_again
DLG="$(wait_window "$DIALOG")"
sleep 0.3
xdotool windowminimize "$DLG"
sleep 1
is_mapped "$DLG" || fail "the dialog stayed minimised, with the main window disabled behind it"
activate "$DLG"
xdotool key alt+F4
wait_until 5 is_unmapped "$DLG" || fail "Alt+F4 left the dialog open"
click_control "$main" "${GENERATE[@]}"
wait_until 5 eval '(($(wc -l <"$PICKORY_DIR/Results.txt") == 6))' || fail "the main window took no input after Alt+F4"

echo "ok: the dialog opened from the menu and from the button, showed its three pages and gave the main window back"
