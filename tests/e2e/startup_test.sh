#!/usr/bin/env bash
# A user's first two starts in a fresh program folder: the logo window, the splash, the
# user-information dialog in front of the disabled main window, filled by keyboard and confirmed;
# then "User.inf" and "first.txt" byte for byte, and a second start that goes straight to the
# main window and adds a "Ran " line.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The start-up screens have empty captions; each is told by its size (inside size plus the
# 3-pixel border that we draw).
LOGO_SIZE="$(($(px 2655) + 6))x$(($(px 2070) + 6))"
SPLASH_SIZE="$(($(px 7380) + 6))x$(($(px 4215) + 6))"

# wait_screen SIZE: prints the id of the mapped start-up screen of that outer size.
wait_screen() {
  local i id
  for ((i = 0; i < 150; i++)); do
    for id in $(untitled_windows); do
      window_geometry "$id"
      [[ "${WIN_W}x$WIN_H" == "$1" ]] && echo "$id" && return 0
    done
    program_running || fail "the program ended during its start (log: $(cat "$PICKORY_DIR/.program.log"))"
    sleep 0.05
  done
  fail "no start-up screen of ${1} within 7.5s (shown: $(untitled_windows))"
}

# expect_screen ID WHAT: centred, undecorated, topmost and off the task bar.
expect_screen() {
  local state kind
  window_geometry "$1"
  read -r sw sh < <(xdpyinfo | sed -nE 's/^ *dimensions: *([0-9]+)x([0-9]+) pixels.*/\1 \2/p')
  local dx=$((2 * WIN_X + WIN_W - sw)) dy=$((2 * WIN_Y + WIN_H - sh))
  ((dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8)) || fail "$2 not centred: at $WIN_X,$WIN_Y, ${WIN_W}x$WIN_H"
  [[ -z "$(frame_extents "$1")" || "$(frame_extents "$1")" == "0, 0, 0, 0" ]] || fail "$2 has a title bar"
  state="$(window_state "$1")"
  [[ $state == *_NET_WM_STATE_ABOVE* ]] || fail "$2 not topmost: $state"
  kind="$(xprop -id "$1" _NET_WM_WINDOW_TYPE)"
  [[ $kind == *UTILITY* || $state == *SKIP_TASKBAR* ]] || fail "$2 would show in the task bar"
}

# ---- the first start: no "User.inf", no "first.txt"
launch_program
[[ ! -e $PICKORY_DIR/User.inf && ! -e $PICKORY_DIR/first.txt ]] || fail "the program folder is not fresh"
logo="$(wait_screen "$LOGO_SIZE")"
expect_screen "$logo" "the logo window"
screenshot logo >/dev/null
[[ -z "$(find_windows Pickory)" ]] || fail "the main window shows beside the logo"

splash="$(wait_screen "$SPLASH_SIZE")"
expect_screen "$splash" "the splash window"
sleep 0.2
screenshot splash >/dev/null
is_mapped "$logo" && fail "the logo stays beside the splash"

dialog="$(wait_window 'Pickory - User Information')"
main="$(wait_window Pickory)"
wait_until 5 startup_screens_gone || fail "a start-up screen is still shown beside the dialog"
sleep 0.5
screenshot first >/dev/null
window_geometry "$dialog"
[[ "${WIN_W}x$WIN_H" == "$(px 5760)x$(px 2805)" ]] || fail "the dialog's inside is ${WIN_W}x$WIN_H"
stacked_above "$dialog" "$main" || fail "the dialog is not in front of the main window"
# The dialog offers no way to close it: the window manager's close (openbox's Alt+F4) is ignored.
activate "$dialog"
xdotool key alt+F4
sleep 0.5
is_mapped "$dialog" || fail "the window manager closed the dialog"

# The disabled main window takes no click: "Generate!" keeps no set.
activate "$main"
click_control "$main" 2340 1425 2280 375
sleep 0.5
[[ ! -e $PICKORY_DIR/Results.txt ]] || fail "the disabled main window generated a set"

# By keyboard alone: the focus starts on the class list; a full box hands it on.
activate "$dialog"
xdotool key alt+Down
sleep 0.3
xdotool key Down Down Down Down Down Down Return
sleep 0.3
xdotool type --delay 60 "45007"
xdotool type --delay 60 "0476"
xdotool type --delay 60 "Ada Lovelace"
sleep 0.2
screenshot filled >/dev/null
xdotool key Return
confirm="$(wait_window 'Confirm Settings')"
sleep 0.3
screenshot confirm >/dev/null
answer_box "$confirm" Return
wait_until 5 is_unmapped "$dialog" || fail "the dialog stays after Yes"

expected="$(printf 'Pentium II\r\n450\r\n07/04/76\r\nAda Lovelace\r\n' | od -An -c)"
actual="$(od -An -c "$PICKORY_DIR/User.inf")"
[[ $actual == "$expected" ]] || fail "User.inf holds: $actual"
[[ "$(wc -l <"$PICKORY_DIR/first.txt")" == 1 ]] || fail "first.txt: $(cat -A "$PICKORY_DIR/first.txt")"
grep -qaE $'^First Run .+ at [0-9]{1,2}:[0-9]{2}:[0-9]{2}.*\r$' "$PICKORY_DIR/first.txt" ||
  fail "first.txt: $(cat -A "$PICKORY_DIR/first.txt")"

# The main window is given back: topmost, and "Generate!" keeps a set again.
wait_until 5 topmost "$main" || fail "the main window is not topmost again"
activate "$main"
click_control "$main" 2340 1425 2280 375
wait_until 5 test -s "$PICKORY_DIR/Results.txt" || fail "the main window takes no input after the dialog"
screenshot given-back >/dev/null

# ---- the second start, in the same folder
kill -TERM "$PICKORY_PID"
wait_until 10 program_ended || fail "the first run did not end"
wait "$PICKORY_PID" 2>/dev/null || true
launch_program
main="$(wait_handover)"
sleep 1
[[ -z "$(find_windows 'Pickory - User Information')" ]] || fail "the second start asks again"
[[ "$(wc -l <"$PICKORY_DIR/first.txt")" == 2 ]] || fail "first.txt: $(cat -A "$PICKORY_DIR/first.txt")"
sed -n 2p "$PICKORY_DIR/first.txt" | grep -qaE $'^Ran .+ at [0-9]{1,2}:[0-9]{2}:[0-9]{2}.*\r$' ||
  fail "the second line: $(sed -n 2p "$PICKORY_DIR/first.txt" | cat -A)"
[[ "$(od -An -c "$PICKORY_DIR/User.inf")" == "$expected" ]] || fail "the second start changed User.inf"

echo "ok: logo, splash, the dialog in front of the disabled main window, User.inf and first.txt, a second start"
