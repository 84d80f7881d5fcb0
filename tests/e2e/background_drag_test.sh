#!/usr/bin/env bash
# A drag of the main window by its background: the window manager moves it, and the press that
# became a move is not also a click, which would take the window out of the topmost band. A press
# without motion stays a click, which does.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

BACKGROUND=(1672 3540)  # between "View Saved File" and "Save Current Numbers to File": no control

start_program
main="$(wait_window Pickory)"
sleep 0.5
wait_until 5 topmost "$main" || fail "main window not topmost at start: $(window_state "$main")"
window_geometry "$main"
from_x=$WIN_X from_y=$WIN_Y

read -r -a at <<<"$(point_px "$main" "${BACKGROUND[@]}")"
xdotool mousemove "${at[0]}" "${at[1]}"
sleep 0.2
xdotool mousedown 1
sleep 0.3
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove "$((at[0] + step * 8))" "$((at[1] + step * 5))"
  sleep 0.05
done
sleep 0.2
xdotool mouseup 1
sleep 0.8
screenshot dragged >/dev/null

window_geometry "$main"
((WIN_X != from_x || WIN_Y != from_y)) || fail "the window did not move: still at $WIN_X,$WIN_Y"
topmost "$main" || fail "after a drag by the background the window left the topmost band: $(window_state "$main")"

# The same press without motion is a click on the background: out of the topmost band.
click_twips "$main" "${BACKGROUND[@]}"
not_topmost() { ! topmost "$main"; }
wait_until 5 not_topmost || fail "a click on the background kept the window topmost: $(window_state "$main")"

echo "ok: dragged by the background from $from_x,$from_y to $WIN_X,$WIN_Y and still topmost; a click leaves the band"
