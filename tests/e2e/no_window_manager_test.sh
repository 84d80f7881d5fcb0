#!/usr/bin/env bash
# The program on an X display without a window manager: its main window maps where it placed it,
# undecorated, and "Generate!" keeps a set as usual. The display is the test's own.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

GENERATE=(2340 1425 2280 375) # Command1 "Generate!"

exec 5< <(Xvfb -displayfd 6 -screen 0 1024x768x24 -nolisten tcp 6>&1 2>/dev/null)
xvfb_pid=$!
read -r -t 10 number <&5 || fail "the test's own Xvfb did not start"
stop_at_exit "$xvfb_pid"
export DISPLAY=":$number"
wait_until 5 xdpyinfo >/dev/null 2>&1 || fail "the test's own display $DISPLAY does not answer"
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  fail "a window manager runs on the test's own display"
fi

start_program
main="$(wait_window Pickory)"
sleep 0.5
window_geometry "$main"
screen_w="$(xdpyinfo | sed -nE 's/^ *dimensions: *([0-9]+)x.*/\1/p')"
# Centred on the screen, as the program places it: nothing moved it.
dx=$((2 * WIN_X + WIN_W - screen_w))
((dx >= -2 && dx <= 2)) || fail "the main window is at x $WIN_X (${WIN_W} wide) on a $screen_w pixels wide screen"
screenshot shown >/dev/null

click_control "$main" "${GENERATE[@]}"
results="$PICKORY_DIR/Results.txt"
kept() { [[ -f $results ]] && (($(wc -l <"$results") >= 5)); }
wait_until 5 kept || fail "no set in Results.txt after Generate! without a window manager"
program_running || fail "the program ended"
echo "ok: without a window manager the main window shows at $WIN_X,$WIN_Y and keeps its sets"
