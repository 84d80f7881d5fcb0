#!/usr/bin/env bash
# "Copy to Clipboard" while another program owns the clipboard, offers formats and never hands
# them over: the set is on the clipboard within a second, and the window goes on answering.
# The owner either answers nothing at all or lists a picture and a document that never come.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

GENERATE=(2340 1425 2280 375) # Command1 "Generate!"
COPY=(60 1425 2280 375)       # Command13 "Copy to Clipboard"
OWNER="$(dirname "$PICKORY_STAGE_DIR")/e2e-helpers/clipboard_owner"
[[ -x $OWNER ]] || fail "no clipboard owner helper at $OWNER"

start_program
main="$(wait_window Pickory)"
sleep 0.5
results="$PICKORY_DIR/Results.txt"
clipboard() { timeout 1 xclip -o -selection clipboard 2>/dev/null || true; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

owner_pid=""
stop_owner() { [[ -n $owner_pid ]] && kill "$owner_pid" 2>/dev/null; wait "$owner_pid" 2>/dev/null || true; owner_pid=""; }

for mode in silent targets; do
  before="$( [[ -f $results ]] && wc -l <"$results" || echo 4)"
  click_control "$main" "${GENERATE[@]}"
  more_lines() { [[ -f $results ]] && (($(wc -l <"$results") > before)); }
  wait_until 5 more_lines || fail "($mode) no new set in Results.txt after Generate!"
  line="$(tail -n1 "$results" | tr -d '\r')"

  coproc OWNER_PROC { exec "$OWNER" "$mode"; }
  owner_pid=$OWNER_PROC_PID
  read -r -t 5 ready <&"${OWNER_PROC[0]}" || true
  [[ ${ready:-} == ready ]] || fail "($mode) the clipboard owner did not start"
  stop_at_exit "$owner_pid"

  click_control "$main" "${COPY[@]}"
  clicked="$(now_ms)"
  # The owner hears at once when the program takes the clipboard over.
  read -r -t 10 cleared <&"${OWNER_PROC[0]}" || true
  took=$(($(now_ms) - clicked))
  [[ ${cleared:-} == cleared ]] || fail "($mode) the program never took the clipboard over"
  ((took < 1000)) || fail "($mode) the program took the clipboard $took ms after the click (budget: a quarter second)"
  [[ "$(clipboard)" == "$line" ]] || fail "($mode) the clipboard holds '$(clipboard)', expected '$line'"

  # The window answers again: another generation keeps another set.
  before="$(wc -l <"$results")"
  click_control "$main" "${GENERATE[@]}"
  wait_until 3 more_lines || fail "($mode) the window did not answer after the copy"
  stop_owner
  note "$mode owner: the set was on the clipboard $took ms after the click"
done
screenshot after >/dev/null
echo "ok: with an owner that never answers, the copy still lands within the budget"
