#!/usr/bin/env bash
# Keeping a set, as a user does it: "Generate!" with both auto boxes checked (as at the start)
# writes the results file with its header and the set and adds the set to the ticket list, whose
# first load hides the main window until the keep shows it again. Then the clipboard, the ticket
# list and its view of the results file, "Go Back", and the way out through the exit prompt.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

GENERATE=(2340 1425 2280 375) # Form1.Command1 "Generate!"
COPY=(60 1425 2280 375)       # Form1.Command13 "Copy to Clipboard"
LISTING=(1755 3885 2865 240)  # Form1.Command9 "View Virtual Listing of Numbers"
LIST=(165 645 5565 3150)      # Form4.List1
GO_BACK=(165 3915 975 375)    # Form4.Command1 "Go Back"
VIEW=(165 4380 2040 375)      # Form4.Command6 "View Saved Results"
SET_RE='^[0-9]+( - [0-9]+){6}$'

# The ticket list has a fixed dialog border that the adapter draws itself, 3 pixels wide; its
# controls' places are counted from inside it.
list_inset() { awk -v k="$(twips_per_pixel)" 'BEGIN { printf "%d", 3 * k + 0.5 }'; }
click_in_list() {
  click_control "$1" "$(($2 + $(list_inset)))" "$(($3 + $(list_inset)))" "$4" "$5"
}

start_program
main="$(wait_window Pickory)"
# A folder staged by hand may hold a results file from an earlier run; the program reads nothing
# before the first keep.
rm -f "$PICKORY_DIR/Results.txt"
sleep 0.5
window_geometry "$main"
main_at="$WIN_X,$WIN_Y ${WIN_W}x$WIN_H"
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_before="$(clipboard)"

# ---- one generation: file, list, and the main window that must stay shown -----------------
results="$PICKORY_DIR/Results.txt"
results_lines() { [[ -f $results ]] && (($(wc -l <"$results") >= ${1:-5})); }
click_control "$main" "${GENERATE[@]}"
wait_until 10 results_lines || fail "no set in Results.txt after Generate! ($(cat -A "$results" 2>/dev/null || echo missing))"
sleep 0.3  # the whole keep runs in one event; let its last window changes reach the screen

line="$(sed -n 5p "$results" | tr -d '\r')"
[[ $line =~ $SET_RE ]] || fail "the fifth line of Results.txt is no set: '$line'"
expected="$PICKORY_DIR/.expected-results"
{
  printf '%s\r\n' " Below Are The Requested And Saved Numbers" "" "$(printf '=%.0s' {1..43})" ""
  printf '%s\r\n' "$line"
} >"$expected"
cmp -s "$expected" "$results" || fail "Results.txt is not the header and one set: $(cat -A "$results")"

# The keep's first use of the ticket list loads it, and that load hides the main window; the
# keep shows it again, in the same place and still topmost, and the list stays hidden.
# The window manager sets a window's state anew when it maps it again: give it a moment.
wait_until 5 is_mapped "$main" || fail "the main window stayed hidden after the first keep to the list"
wait_until 5 topmost "$main" || fail "the main window left the topmost band with the keep: $(window_state "$main")"
window_geometry "$main"
[[ "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" == "$main_at" ]] ||
  fail "the main window moved with the keep: $WIN_X,$WIN_Y ${WIN_W}x$WIN_H, was $main_at"
shown="$(program_windows | tr '\n' ' ')"
[[ $shown == "$main " ]] || fail "windows shown after the keep: $shown (expected only the main window $main)"
screenshot kept >/dev/null

# ---- the clipboard ---------------------------------------------------------------------------
[[ $clipboard_before != "$line" ]] || note "the clipboard held the set before the copy; the check below proves less"
click_control "$main" "${COPY[@]}"
copied() { [[ "$(clipboard)" == "$line" ]]; }
wait_until 5 copied || fail "the clipboard holds '$(clipboard)', expected the file's last line '$line'"

# ---- the ticket list -------------------------------------------------------------------------
click_control "$main" "${LISTING[@]}"
list="$(wait_new_window "$main")"
sleep 0.5
title="$(xprop -id "$list" WM_NAME | sed -E 's/^[^=]*= ?//; s/^"(.*)"$/\1/')"
[[ -z $title ]] || fail "the ticket list has a title: '$title'"
extents="$(frame_extents "$list")"
[[ -z $extents || $extents == "0, 0, 0, 0" ]] || fail "the window manager decorated the ticket list: frame $extents"
topmost "$list" || fail "the ticket list is not topmost: $(window_state "$list")"
window_geometry "$list"
list_x=$WIN_X list_y=$WIN_Y
[[ "${WIN_W}x$WIN_H" == "$(px 5895)x$(px 4875)" ]] || fail "the ticket list is ${WIN_W}x$WIN_H, expected $(px 5895)x$(px 4875)"
# Centred on its owner, the main window (within a pixel of rounding).
window_geometry "$main"
dx=$((2 * list_x + $(px 5895) - 2 * WIN_X - WIN_W)) dy=$((2 * list_y + $(px 4875) - 2 * WIN_Y - WIN_H))
((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) || fail "the ticket list at $list_x,$list_y is not centred on the main window at $WIN_X,$WIN_Y"
# Not its first opening (the keep loaded it), so the main window stays shown behind it.
is_mapped "$main" || fail "the main window was hidden by the second use of the ticket list"
screenshot list >/dev/null

# The kept set is the one item: red text in the first row of the blue list, none below it.
row="$(awk -v k="$(twips_per_pixel)" 'BEGIN { printf "%d", 22 * k }')"
LIST_INSET="$(list_inset)"
first_row="$(region_shot list-first-row "$list" "$((LIST[0] + LIST_INSET))" "$((LIST[1] + LIST_INSET))" "${LIST[2]}" "$row")"
below="$(region_shot list-below "$list" "$((LIST[0] + LIST_INSET))" "$((LIST[1] + LIST_INSET + row + row / 3))" \
  "${LIST[2]}" "$((LIST[3] - row - row / 3 - 60))")"
red_first="$(colour_pixels "$first_row" '#C00000')"
red_below="$(colour_pixels "$below" '#C00000')"
((red_first >= 100)) || fail "the list's first row shows no set ($red_first red pixels; see $first_row)"
((red_below == 0)) || fail "the list shows more than one row ($red_below red pixels below the first; see $below)"

# ---- "View Saved Results": the viewer on the file, then the box -----------------------------
click_in_list "$list" "${VIEW[@]}"
expect_viewer_and_box "$results" loaded "$main" "$list"
viewer="$VIEWER"
# The box's bracket ends with the list back in the topmost band, above the viewer.
list_on_top() { topmost "$list" && stacked_above "$list" "$viewer"; }
wait_until 5 list_on_top || fail "the ticket list is not topmost again after the box: $(window_state "$list")"
screenshot viewed >/dev/null

# ---- "Go Back" -------------------------------------------------------------------------------
click_in_list "$list" "${GO_BACK[@]}"
wait_until 5 is_unmapped "$list" || fail "\"Go Back\" left the ticket list shown"
is_mapped "$main" || fail "the main window is hidden after \"Go Back\""

# ---- the exit prompt: Esc is the cancel button's key; Yes is the default --------------------
activate "$main"
xdotool key Escape
prompt="$(wait_window 'Exit?')"
sleep 0.3
screenshot exit-prompt >/dev/null
asks_close_only "$prompt" || fail "the exit prompt asks for more than a close button: $(xprop -id "$prompt" _MOTIF_WM_HINTS)"
answered="$(date +%s%N)"
answer_box "$prompt" Return
wait_until 15 program_ended || fail "the program still runs 15 s after Yes on the exit prompt"
ended="$(date +%s%N)"
status=0
wait "$PICKORY_PID" || status=$?
((status == 0)) || fail "the program ended with status $status (log: $(cat "$PICKORY_DIR/.program.log"))"
# "bye.wav" plays to its end before the program ends.
elapsed_ms=$(((ended - answered) / 1000000))
if command -v soxi >/dev/null 2>&1; then
  bye_ms="$(soxi -D "$PICKORY_DIR/bye.wav" | awk '{ printf "%d", $1 * 1000 }')"
  ((elapsed_ms >= bye_ms - 100)) || fail "the program ended $elapsed_ms ms after Yes, before bye.wav ($bye_ms ms) had played"
fi

echo "ok: kept '$line' to the file, the list and the clipboard; viewed, went back and exited in $elapsed_ms ms"
