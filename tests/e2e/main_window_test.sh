#!/usr/bin/env bash
# The main window as the desktop sees it: centred on a 1024 x 768 screen at pixel 356, 234,
# 312 x 300 pixels (4680 x 4500 twips), without decorations, in the topmost band, off the task bar.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

start_program
id="$(wait_window Pickory)"
sleep 0.5
screenshot shown >/dev/null

read -r screen_w screen_h < <(xdpyinfo | sed -nE 's/^ *dimensions: *([0-9]+)x([0-9]+) pixels.*/\1 \2/p')
[[ "$screen_w x $screen_h" == "1024 x 768" ]] || note "screen is ${screen_w}x${screen_h}; the place below assumes 1024x768"

window_geometry "$id"
[[ "$WIN_X,$WIN_Y" == "356,234" ]] || fail "main window at $WIN_X,$WIN_Y, expected 356,234"
[[ "${WIN_W}x$WIN_H" == "312x300" ]] || fail "main window is ${WIN_W}x$WIN_H, expected 312x300"

extents="$(frame_extents "$id")"
[[ -z $extents || $extents == "0, 0, 0, 0" ]] || fail "the window manager decorated the window: frame $extents"

state="$(window_state "$id")"
[[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "main window not topmost: _NET_WM_STATE = '$state'"

# No task-bar button: a utility window or one that skips the task bar.
kind="$(xprop -id "$id" _NET_WM_WINDOW_TYPE)"
[[ $kind == *_NET_WM_WINDOW_TYPE_UTILITY* || $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
  fail "main window would show in the task bar: $kind / $state"

echo "ok: main window at 356,234, 312x300, undecorated, topmost"
