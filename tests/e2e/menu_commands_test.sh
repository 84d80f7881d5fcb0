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
inset="$(awk -v k="$TWIPS_PER_PIXEL" 'BEGIN { printf "%d", 3 * k + 0.5 }')"
row="$(awk -v k="$TWIPS_PER_PIXEL" 'BEGIN { printf "%d", 22 * k }')"
fifth="$(region_shot list-fifth-row "$list" "$((LIST[0] + inset))" "$((LIST[1] + inset + 4 * row))" "${LIST[2]}" "$row")"
below="$(region_shot list-below-fifth "$list" "$((LIST[0] + inset))" "$((LIST[1] + inset + 5 * row + row / 3))" \
  "${LIST[2]}" "$((LIST[3] - 5 * row - row / 3 - 60))")"
screenshot list >/dev/null
(($(colour_pixels "$fifth" '#C00000') >= 100)) || fail "the list's fifth row shows no set (see $fifth)"
(($(colour_pixels "$below" '#C00000') == 0)) || fail "the list shows more than five rows (see $below)"

echo "ok: aligned to the bottom and the right, rolled up and down, and generated five sets in one go"
