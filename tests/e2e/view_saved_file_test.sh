#!/usr/bin/env bash
# The main window's "View Saved File": after a set has been saved, the viewer opens on
# "Results.txt" and the box "Loaded 1 file(s) into memory" (titled "Pickory") follows; afterwards
# the main window is shown and in the topmost band again, although the ticket list window was
# loaded for the first time on the way (its load hides the main window).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

CHECK1=(1245 2280 2190 225)         # "Auto-Gather Numbers": cleared, so no set reaches the list first
GENERATE=(2340 1425 2280 375)       # Command1 "Generate!"
VIEW_SAVED_FILE=(90 3405 1500 285)  # Command14 "View Saved File"

start_program
main="$(wait_window Pickory)"
sleep 0.5
click_control "$main" "${CHECK1[@]}"
click_control "$main" "${GENERATE[@]}"
results="$PICKORY_DIR/Results.txt"
wait_until 5 test -f "$results" || fail "no Results.txt after Generate! with Auto-Save checked"

click_control "$main" "${VIEW_SAVED_FILE[@]}"
expect_viewer_and_box "$results" view-saved-file "$main"

# The main window was hidden and shown again on the way: look it up afresh.
main="$(find_windows Pickory | head -n1)"
[[ -n $main ]] || fail "no main window after the box"
wait_until 5 topmost "$main" || fail "after \"View Saved File\" the main window is not shown and topmost: $(window_state "$main")"
echo "ok: \"View Saved File\" opened the viewer on the file, showed the box and left the main window on top"
