#!/usr/bin/env bash
# Menu commands on the desktop: "Align to Bottom" and "Align to Right" in the narrow and the wide
# layout, "Roll Up/Down" there and back, and "Generate xx Numbers" from the menu that opens while
# "Generate!" is held: five sets in one go, in the results file and in the ticket list.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BACKGROUND=(1672 3540)        # the main window's background between two buttons
TITLE=(1800 157)              # the title panel between the music button and the title buttons
GENERATE=(2340 1425 2280 375) # Form1.Command1 "Generate!"
LAYOUT=(4275 2820 345 540)    # Form1.Command5 ">>"
LISTING=(1755 3885 2865 240)  # Form1.Command9 "View Virtual Listing of Numbers"
LIST=(165 645 5565 3150)      # Form4.List1
GO_BACK=(165 3915 975 375)    # Form4.Command1 "Go Back"
SCREEN_W=$((1024 * 15)) SCREEN_H=$((768 * 15)) # the display of scripts/test, in the program's twips

start_program
main="$(wait_window Pickory)"
rm -f "$PICKORY_DIR/Results.txt"
sleep 0.5

# program_menu KEYS...: opens the Program menu with a right press at MENU_AT (the background,
# unless a test says otherwise) and chooses with the keys.
MENU_AT=("${BACKGROUND[@]}")
program_menu() {
  click_twips "$main" "${MENU_AT[@]}" 3
  menu_shown() { [[ -n "$(popup_menus)" ]]; }
  wait_until 5 menu_shown || { screenshot no-menu >/dev/null; fail "no popup menu after a right press on the background"; }
  sleep 0.3
  xdotool key --delay 80 "$@"
  sleep 0.6
}
# near A B: within a pixel, for twips that fall between two pixels.
near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
# The Orientation submenu is the Program menu's second row: Top, Bottom, Left, Right, Center.
align() { program_menu Down Down Right $(printf 'Down %.0s' $(seq "$1")) Return; }

# ---- placements ----------------------------------------------------------------------------
window_geometry "$main"
start_x=$WIN_X
align 1 # Bottom
window_geometry "$main"
near "$WIN_Y" "$(px $((SCREEN_H - 4500 - 415)))" || fail "Align to Bottom put the top at $WIN_Y, expected $(px $((SCREEN_H - 4500 - 415)))"
((WIN_X == start_x)) || fail "Align to Bottom moved the window sideways to $WIN_X"
bottom_y=$WIN_Y
align 3 # Right
window_geometry "$main"
near "$WIN_X" "$(px $((SCREEN_W - 4680)))" || fail "Align to Right put the left at $WIN_X, expected $(px $((SCREEN_W - 4680)))"
((WIN_Y == bottom_y)) || fail "Align to Right moved the window up or down to $WIN_Y"
screenshot aligned-narrow >/dev/null

click_control "$main" "${LAYOUT[@]}"
sleep 0.5
align 3
window_geometry "$main"
((WIN_W == $(px 6825))) || fail "the wide window is $WIN_W pixels wide"
near "$WIN_X" "$(px $((SCREEN_W - 6825)))" || fail "Align to Right in the wide layout put the left at $WIN_X, expected $(px $((SCREEN_W - 6825)))"
near "$((WIN_X + WIN_W))" 1024 || fail "the wide window's right edge is at $((WIN_X + WIN_W)), not the screen's"
screenshot aligned-wide >/dev/null
click_control "$main" "${LAYOUT[@]}"
sleep 0.5

# ---- "Roll Up/Down": the Program submenu's fifth row ------------------------------------------
roll() { program_menu Down Right Down Down Down Down Return; }
roll
window_geometry "$main"
((WIN_H == $(px 315))) || fail "Roll Up/Down left the window $WIN_H pixels high, expected $(px 315)"
screenshot rolled-up >/dev/null
MENU_AT=("${TITLE[@]}") # rolled up, only the title panel is left to press on
roll
MENU_AT=("${BACKGROUND[@]}")
window_geometry "$main"
((WIN_H == $(px 4500))) || fail "the second Roll Up/Down left the window $WIN_H pixels high, expected $(px 4500)"

# ---- "Generate xx Numbers" from the held "Generate!" ---------------------------------------------
read -r -a at <<<"$(point_px "$main" $((GENERATE[0] + GENERATE[2] / 2)) $((GENERATE[1] + GENERATE[3] / 2)))"
xdotool mousemove "${at[0]}" "${at[1]}"
sleep 0.2
xdotool mousedown 1
held() { [[ -n "$(popup_menus)" ]]; }
wait_until 5 held || fail "no menu while Generate! was held"
xdotool mouseup 1
sleep 0.3
screenshot held-menu >/dev/null
xdotool key --delay 80 Down Down Return
question="$(wait_window 'How Many?')"
sleep 0.3
activate "$question"
xdotool type --delay 50 5
screenshot question >/dev/null
xdotool key Return
result="$(wait_window Successful 30)"
sleep 0.3
screenshot result >/dev/null
answer_box "$result" Return

results="$PICKORY_DIR/Results.txt"
[[ -f $results ]] || fail "no Results.txt after Generate xx Numbers"
header="$(head -n4 "$results" | cat -A | tr '\n' '|')"
[[ $header == ' Below Are The Requested And Saved Numbers^M$|^M$|'"$(printf '=%.0s' {1..43})"'^M$|^M$|' ]] ||
  fail "Results.txt does not start with its header: $header"
sets="$(grep -cE $'^[0-9]+( - [0-9]+){6}\r$' "$results" || true)"
(($(wc -l <"$results") == 9 && sets == 5)) || fail "Results.txt holds $sets sets in $(wc -l <"$results") lines, expected 5 in 9"

# The list shows the five sets: red text in its fifth row, none below it.
click_control "$main" "${LISTING[@]}"
list="$(wait_new_window "$main")"
sleep 0.5
inset="$(awk -v k="$(twips_per_pixel)" 'BEGIN { printf "%d", 3 * k + 0.5 }')"
row="$(awk -v k="$(twips_per_pixel)" 'BEGIN { printf "%d", 22 * k }')"
fifth="$(region_shot list-fifth-row "$list" "$((LIST[0] + inset))" "$((LIST[1] + inset + 4 * row))" "${LIST[2]}" "$row")"
below="$(region_shot list-below-fifth "$list" "$((LIST[0] + inset))" "$((LIST[1] + inset + 5 * row + row / 3))" \
  "${LIST[2]}" "$((LIST[3] - 5 * row - row / 3 - 60))")"
screenshot list >/dev/null
(($(colour_pixels "$fifth" '#C00000') >= 100)) || fail "the list's fifth row shows no set (see $fifth)"
(($(colour_pixels "$below" '#C00000') == 0)) || fail "the list shows more than five rows (see $below)"
click_control "$list" "$((GO_BACK[0] + inset))" "$((GO_BACK[1] + inset))" "${GO_BACK[2]}" "${GO_BACK[3]}"
wait_until 5 is_unmapped "$list" || fail "\"Go Back\" left the ticket list shown"

# ---- the hourglass while 3000 sets are made ----------------------------------------------------
# The pointer rests on the main window's background, away from the boxes in the screen's middle:
# the arrow there first; the hourglass from the question on; then, once the answer is given, the
# question gone from the screen while the hourglass stays until the sets are made.
watch="${PICKORY_CURSOR_WATCH:-}"
if [[ -n $watch && -x $watch ]]; then
  activate "$main"
  read -r -a rest <<<"$(point_px "$main" "${BACKGROUND[@]}")"
  xdotool mousemove "${rest[0]}" "${rest[1]}"
  sleep 0.3
  arrow="$("$watch" once)"
  xdotool mousemove "${at[0]}" "${at[1]}"
  sleep 0.2
  xdotool mousedown 1
  wait_until 5 held || fail "no menu while Generate! was held, the second time"
  xdotool mouseup 1
  sleep 0.3
  xdotool key --delay 80 Down Down Return
  question="$(wait_window 'How Many?')"
  sleep 0.3
  activate "$question"
  xdotool type --delay 50 3000
  xdotool mousemove "${rest[0]}" "${rest[1]}"
  sleep 0.3
  # The hourglass may be animated: every picture of it shown while the question is open counts.
  "$watch" 1.5 "$question" | awk '{ print $3 }' | sort -u >"$PICKORY_DIR/.hourglass"
  ! grep -qx "$arrow" "$PICKORY_DIR/.hourglass" ||
    fail "the pointer over the main window shows the arrow while the question is open"
  trace="$PICKORY_DIR/.cursor-trace"
  "$watch" 20 "$question" >"$trace" &
  watcher=$!
  sleep 0.2
  xdotool key Return
  result="$(wait_window Successful 30)"
  kill "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  # A sample with the question gone and the hourglass shown, before the arrow came back.
  awk 'NR == FNR { hourglass[$1] = 1; next } $2 == 0 && ($3 in hourglass) { found = 1 } END { exit !found }' \
    "$PICKORY_DIR/.hourglass" "$trace" ||
    fail "no moment with the question gone and the hourglass shown (trace: $(tr '\n' ';' <"$trace"))"
  sleep 0.3
  [[ "$("$watch" once)" == "$arrow" ]] || fail "the pointer is not the arrow again with the result box"
  screenshot result-3000 >/dev/null
  answer_box "$result" Return
  sets="$(grep -cE $'^[0-9]+( - [0-9]+){6}\r$' "$results" || true)"
  ((sets == 3005)) || fail "Results.txt holds $sets sets after 5 and 3000, expected 3005"
else
  note "no cursor helper: the hourglass is not checked"
fi

echo "ok: aligned to the bottom and the right, rolled up and down, generated five sets in one go, and 3000 under the hourglass"
