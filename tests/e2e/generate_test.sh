#!/usr/bin/env bash
# A click on "Generate!" fills the seven number boxes with a set that then stays, and a second
# click brings another; the auto-saved results file holds each set as shown.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

FRAME=(75 330 4560 1005)      # Frame1 "Generated Numbers" with the number boxes
GENERATE=(2340 1425 2280 375) # Command1 "Generate!"

start_program
id="$(wait_window Pickory)"
sleep 0.5
move_away
before="$(region_shot before "$id" "${FRAME[@]}")"

click_control "$id" "${GENERATE[@]}"
sleep 0.6
first="$(region_shot first "$id" "${FRAME[@]}")"
sleep 0.6
first_later="$(region_shot first-later "$id" "${FRAME[@]}")"
screenshot generated >/dev/null

changed="$(pixels_differ "$before" "$first")"
((changed > 0)) || fail "the number boxes did not change after Generate! (see $first)"
# The idle letters stop with the first set, so the boxes now hold still.
drift="$(pixels_differ "$first" "$first_later")"
((drift == 0)) || fail "the number boxes kept changing after Generate! ($drift pixels; see $first_later)"

click_control "$id" "${GENERATE[@]}"
sleep 0.6
second="$(region_shot second "$id" "${FRAME[@]}")"
again="$(pixels_differ "$first_later" "$second")"
((again > 0)) || fail "a second Generate! left the same boxes (see $second)"

# Auto-Save is checked at start: each set went to the results file, one line each.
results="$PICKORY_DIR/Results.txt"
[[ -f $results ]] || fail "no Results.txt after two generations"
sets="$(grep -cE $'^[0-9]+( - [0-9]+){6}\r$' "$results" || true)"
((sets == 2)) || fail "Results.txt holds $sets sets, expected 2: $(cat -A "$results")"

echo "ok: Generate! changed the numbers ($changed then $again pixels) and saved both sets"
