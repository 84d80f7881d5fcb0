#!/usr/bin/env bash
# On a display of 256 colours the program asks "Display Conflict" before any window of its own
# shows, and No ends it: nothing else ever shows. The test starts its own Xvfb of depth 8.
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
# Only where the shared display exists, as for every end-to-end test.
[[ -n ${DISPLAY:-} ]] || { echo "SKIP: no X display" >&2; exit 77; }
unset DISPLAY
PICKORY_DISPLAY_DEPTH=8 start_display
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

[[ "$(xdpyinfo | sed -nE 's/^ *depth of root window: *([0-9]+) planes.*/\1/p')" == 8 ]] ||
  fail "the display is not of depth 8: $(xdpyinfo | grep 'depth of root')"

start_program_bare() {
  PICKORY_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pickory-e2e.XXXXXX")"
  put_user_information "$PICKORY_DIR"
  launch_program
}
start_program_bare
box="$(wait_window 'Display Conflict')"
sleep 1.5
screenshot question >/dev/null
others="$(program_windows | grep -vx "$box" || true)"
[[ -z $others ]] || fail "windows beside the question: $(for id in $others; do xdotool getwindowname "$id"; done)"
[[ "$(xprop -id "$box" WM_NAME)" == *'"Display Conflict"'* ]] || fail "the box is titled $(xprop -id "$box" WM_NAME)"

# No: the second button. (The first, Yes, is the default.)
activate "$box"
xdotool key Tab
sleep 0.1
xdotool key space
wait_until 10 program_ended || fail "No did not end the program"
status=0
wait "$PICKORY_PID" || status=$?
[[ $status == 0 ]] || fail "the program ended with status $status"
PICKORY_PID=""
[[ ! -e $PICKORY_DIR/first.txt ]] || fail "the start-up went on after No"
echo "ok: Display Conflict on 8 bits, No ends the program with no other window shown"
