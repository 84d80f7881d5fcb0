#!/usr/bin/env bash
# Helpers of the end-to-end tests, sourced by each *_test.sh: start the staged program from a
# copy of its folder, find its windows, press and click at points given in twips, read window
# geometry and stacking, take screenshots and compare regions of them.
#
# Needs a display with a window manager (scripts/test starts Xvfb with openbox) and the staged
# program: PICKORY_STAGE_DIR, or the folder given as the first argument of the test.
set -euo pipefail

E2E_NAME="$(basename "${BASH_SOURCE[1]:-e2e}" .sh)"
E2E_NAME="${E2E_NAME%_test}"
PICKORY_STAGE_DIR="${PICKORY_STAGE_DIR:-${1:-}}"
[[ -n $PICKORY_STAGE_DIR && -x $PICKORY_STAGE_DIR/pickory ]] || {
  echo "no staged program (set PICKORY_STAGE_DIR or pass the stage folder)" >&2
  exit 1
}
# Screenshots stay for a person to look at, beside the staged program in the build folder.
E2E_SHOTS="${PICKORY_SCREENSHOT_DIR:-${2:-$(dirname "$PICKORY_STAGE_DIR")/e2e-screenshots}}"
mkdir -p "$E2E_SHOTS"

# No display: nothing to test here (ctest counts exit 77 as skipped).
if [[ -z ${DISPLAY:-} ]] || ! xdpyinfo >/dev/null 2>&1; then
  echo "SKIP: no X display" >&2
  exit 77
fi

fail() {
  echo "FAIL ($E2E_NAME): $*" >&2
  [[ -n ${PICKORY_DIR:-} ]] && echo "program folder kept: $PICKORY_DIR" >&2 && PICKORY_KEEP=1
  exit 1
}
note() { echo "$E2E_NAME: $*" >&2; }

# Twips per pixel as the program maps them (15 at its toolkit's logical 96 DPI), never from the X
# server's stated resolution, which the toolkit does not follow: the main window's mapped size
# against its known size in twips (4680 or 6825 wide, 4500 or 315 high). Measured once per test
# and kept in a file, since the helpers run in subshells. Before the test's program has shown its
# main window (the start-up screens come first), a short start of the staged program in a scratch
# folder shows one.
E2E_SCALE_FILE="$(mktemp "${TMPDIR:-/tmp}/pickory-e2e-scale.XXXXXX")"

# _scale_of ID: the scale from the mapped main window ID.
_scale_of() {
  local info w h k
  info="$(xwininfo -id "$1")"
  w="$(sed -nE 's/^ *Width: *([0-9]+).*/\1/p' <<<"$info")"
  h="$(sed -nE 's/^ *Height: *([0-9]+).*/\1/p' <<<"$info")"
  # The one pair of known sizes whose two scales agree gives the scale.
  k="$(awk -v w="$w" -v h="$h" 'BEGIN {
    split("4680 6825", ws); split("4500 315", hs)
    for (i in ws) for (j in hs) { a = ws[i] / w; b = hs[j] / h
      if (a > 0 && (a - b) / a < 0.03 && (b - a) / a < 0.03) { printf "%.6f", a; exit } }
  }')"
  [[ -n $k ]] || fail "the main window's ${w}x$h pixels match none of its sizes in twips"
  echo "$k"
}

# _probe_main_window: starts the staged program of a registered user in a scratch folder, prints
# the scale from its main window and ends it.
_probe_main_window() {
  local dir pid id="" k="" i
  dir="$(mktemp -d "${TMPDIR:-/tmp}/pickory-e2e-probe.XXXXXX")"
  find "$PICKORY_STAGE_DIR" -maxdepth 1 -type f ! -name User.inf ! -name first.txt ! -name Results.txt \
    -exec cp -p {} "$dir/" \;
  put_user_information "$dir"
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$dir/pickory" >/dev/null 2>&1 &
  pid=$!
  for ((i = 0; i < 150; i++)); do
    # xdotool's search ignores case: the untitled start-up screens are "pickory".
    for id in $(xdotool search --onlyvisible --pid "$pid" --name '^Pickory$' 2>/dev/null || true); do
      [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == Pickory ]] && break
      id=""
    done
    [[ -n $id ]] && break
    sleep 0.1
  done
  [[ -n $id ]] && k="$(_scale_of "$id")"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
  [[ -n $k ]] || fail "no main window to take the pixel scale from"
  echo "$k"
}

twips_per_pixel() {
  local id k
  if [[ -s $E2E_SCALE_FILE ]]; then
    cat "$E2E_SCALE_FILE"
    return 0
  fi
  id="$(find_windows Pickory | head -n1)"
  if [[ -n $id ]]; then
    k="$(_scale_of "$id")"
  else
    k="$(_probe_main_window)"
  fi
  echo "$k" >"$E2E_SCALE_FILE"
  echo "$k"
}
px() { awk -v t="$1" -v k="$(twips_per_pixel)" 'BEGIN { v = t / k; printf "%d", (v < 0 ? v - 0.5 : v + 0.5) }'; }

# ---- the program ---------------------------------------------------------------
PICKORY_PID=""
PICKORY_DIR=""
PICKORY_KEEP=0

_e2e_cleanup() {
  if [[ -n $PICKORY_PID ]] && kill -0 "$PICKORY_PID" 2>/dev/null; then
    kill -TERM "$PICKORY_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$PICKORY_PID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$PICKORY_PID" 2>/dev/null || true
  fi
  [[ -n $PICKORY_PID ]] && wait "$PICKORY_PID" 2>/dev/null || true
  if [[ -n $PICKORY_DIR && $PICKORY_KEEP == 0 ]]; then rm -rf "$PICKORY_DIR"; fi
  rm -f "$E2E_SCALE_FILE"
  # A script that also sourced scripts/lib.sh (to start its own display) tidies that up too.
  if declare -F _pickory_run_exit_hooks >/dev/null; then _pickory_run_exit_hooks; fi
}
trap _e2e_cleanup EXIT

# launch_program: the staged program, from a fresh copy of its folder (so its files land there),
# silent, without waiting for anything. Sets PICKORY_DIR and PICKORY_PID. Files that the test
# puts in PICKORY_DIR before it (set PICKORY_DIR first) stay.
launch_program() {
  [[ -n $PICKORY_DIR ]] || PICKORY_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pickory-e2e.XXXXXX")"
  # The program's own files stay out of the copy, should the staged program have run in place.
  find "$PICKORY_STAGE_DIR" -maxdepth 1 -type f ! -name User.inf ! -name first.txt ! -name Results.txt \
    -exec cp -p {} "$PICKORY_DIR/" \;
  if [[ -z ${XDG_RUNTIME_DIR:-} || ! -d $XDG_RUNTIME_DIR ]]; then
    export XDG_RUNTIME_DIR="$PICKORY_DIR/.runtime"
    mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
  fi
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$PICKORY_DIR/pickory" >"$PICKORY_DIR/.program.log" 2>&1 &
  PICKORY_PID=$!
}

# put_user_information FOLDER: the four lines of "User.inf" that a registered user has, so that a
# start goes straight from the splash to the main window.
put_user_information() {
  printf 'Pentium II\r\n450\r\n07/04/76\r\nPat Sample\r\n' >"$1/User.inf"
}

# untitled_windows: the ids of the program's mapped windows with an empty caption (the logo, the
# splash, the ticket list), which the desktop titles "pickory" and xdotool's search misses.
untitled_windows() {
  local id
  for id in $(program_windows); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == pickory ]] && echo "$id"
  done
  return 0
}

# startup_screens_gone: neither the logo nor the splash is mapped.
startup_screens_gone() { [[ -z "$(untitled_windows)" ]]; }

# wait_handover [SECONDS]: the start-up screens are gone and the main window is mapped; prints its id.
wait_handover() {
  local limit=${1:-20} main
  main="$(wait_window Pickory "$limit")"
  wait_until 5 startup_screens_gone || fail "a start-up screen is still shown beside the main window"
  echo "$main"
}

# start_program: the program of a registered user, past its start-up screens: "User.inf" in its
# folder, started, and back when the main window has taken over. Sets PICKORY_DIR and PICKORY_PID.
start_program() {
  PICKORY_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pickory-e2e.XXXXXX")"
  put_user_information "$PICKORY_DIR"
  launch_program
  wait_handover >/dev/null
}

program_running() { kill -0 "$PICKORY_PID" 2>/dev/null; }

# find_windows NAME: the ids of the mapped windows titled exactly NAME (xdotool's own search
# ignores case and takes a pattern, so a title such as "Exit?" is quoted for it; a window with an
# empty caption is titled "pickory").
find_windows() {
  local id pattern
  pattern="$(sed -E 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$1")"
  for id in $(xdotool search --onlyvisible --name "^${pattern}\$" 2>/dev/null || true); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]] && echo "$id"
  done
  return 0
}

# wait_window NAME [SECONDS]: prints the id of the mapped window titled exactly NAME.
wait_window() {
  local name=$1 limit=${2:-15} i id
  for ((i = 0; i < limit * 10; i++)); do
    id="$(find_windows "$name" | head -n1)"
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    program_running || fail "the program ended before window \"$name\" showed (log: $(cat "$PICKORY_DIR/.program.log"))"
    sleep 0.1
  done
  fail "no window \"$name\" within ${limit}s"
}

# window_geometry ID: sets WIN_X WIN_Y WIN_W WIN_H (the window's own area, in screen pixels).
window_geometry() {
  local info
  info="$(xwininfo -id "$1")"
  WIN_X="$(sed -nE 's/^ *Absolute upper-left X: *(-?[0-9]+).*/\1/p' <<<"$info")"
  WIN_Y="$(sed -nE 's/^ *Absolute upper-left Y: *(-?[0-9]+).*/\1/p' <<<"$info")"
  WIN_W="$(sed -nE 's/^ *Width: *([0-9]+).*/\1/p' <<<"$info")"
  WIN_H="$(sed -nE 's/^ *Height: *([0-9]+).*/\1/p' <<<"$info")"
}

# window_state ID: the window manager's state atoms of the window, one line.
window_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -E 's/^[^=]*= ?//'; }
# asks_close_only ID: the window asks the window manager for a title and a close button and no
# minimise or maximise button (the Motif hints' functions and decorations; openbox draws its own
# buttons whatever a window asks, other window managers follow the hints).
asks_close_only() {
  local h
  h="$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -nE 's/^[^=]*= ?//p' | tr -d ' ')"
  [[ -n $h ]] || return 1
  IFS=, read -r flags functions decorations _ <<<"$h"
  # Functions 0x8 minimise, 0x10 maximise, 0x20 close; decorations 0x20 minimise, 0x40 maximise.
  ((flags & 0x3)) && ((functions & 0x20)) && !((functions & 0x18)) && !((decorations & 0x60)) && !((functions & 0x1))
}
# frame_extents ID: the decoration the window manager put around it, "left, right, top, bottom".
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -nE 's/^[^=]*= ?//p'; }

# ---- input, in twips of a window's client area -----------------------------------------
# point_px ID X Y: prints the screen pixel of the point X,Y twips in the window.
point_px() {
  window_geometry "$1"
  echo "$((WIN_X + $(px "$2"))) $((WIN_Y + $(px "$3")))"
}

# click_twips ID X Y [BUTTON]: a click at X,Y twips in the window.
click_twips() {
  local at
  read -r -a at <<<"$(point_px "$1" "$2" "$3")"
  # No --sync: it waits for a motion that never comes when the pointer is already there.
  xdotool mousemove "${at[0]}" "${at[1]}"
  sleep 0.1
  xdotool click "${4:-1}"
}

# click_control ID LEFT TOP WIDTH HEIGHT [BUTTON]: a click at the centre of a control's rectangle.
click_control() {
  click_twips "$1" "$(($2 + $4 / 2))" "$(($3 + $5 / 2))" "${6:-1}"
}

# move_away: parks the pointer in a corner of the screen, off every window of ours.
move_away() {
  xdotool mousemove 1 1
  sleep 0.1
}

# ---- screenshots ---------------------------------------------------------------------
# screenshot NAME: the whole screen, kept as $E2E_SHOTS/<test>-NAME.png; prints the path.
screenshot() {
  local file="$E2E_SHOTS/$E2E_NAME-$1.png"
  import -window root "$file"
  echo "$file"
}

# region_shot NAME ID LEFT TOP WIDTH HEIGHT: a rectangle of a window given in twips, cut from a
# fresh screenshot; kept as $E2E_SHOTS/<test>-NAME.png; prints the path.
region_shot() {
  local name=$1 id=$2 file="$E2E_SHOTS/$E2E_NAME-$1.png"
  window_geometry "$id"
  local x=$((WIN_X + $(px "$3"))) y=$((WIN_Y + $(px "$4"))) w h
  w="$(px "$5")"
  h="$(px "$6")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
  echo "$file"
}

# pixels_differ A B: prints how many pixels differ between two images of one size.
pixels_differ() {
  compare -metric AE "$1" "$2" null: 2>&1 >/dev/null | awk '{ print int($1) }' || true
}

# ---- waiting, and the program's other windows ------------------------------------------
# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds; status 1
# when it has not within SECONDS.
wait_until() {
  local limit=$1 i
  shift
  for ((i = 0; i < limit * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# program_ended: the program's process is gone, or has ended and waits to be reaped (a child that
# has ended still answers kill -0).
program_ended() {
  ! program_running || [[ "$(sed -E 's/^.*\) (.).*/\1/' "/proc/$PICKORY_PID/stat" 2>/dev/null)" == Z ]]
}

# is_mapped ID: the window is on the screen (a destroyed window is not).
is_mapped() { [[ "$(xwininfo -id "$1" 2>/dev/null | sed -nE 's/^ *Map State: *//p')" == IsViewable ]]; }
is_unmapped() { ! is_mapped "$1"; }
# topmost ID: the window is shown and in the topmost band.
topmost() { is_mapped "$1" && [[ "$(window_state "$1")" == *_NET_WM_STATE_ABOVE* ]]; }

# _program_candidates: the mapped windows of the program's class, WM_CLASS "pickory", "pickory"
# (the viewer's is "pickory-viewer"), popups and tooltips included.
_program_candidates() {
  local id
  for id in $(xdotool search --onlyvisible --class '^pickory$' 2>/dev/null || true); do
    [[ "$(xprop -id "$id" WM_CLASS 2>/dev/null)" == *'"pickory", "pickory"' ]] && echo "$id"
  done
  return 0
}

_override_redirect() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }

# program_windows: the ids of the program's mapped windows that the window manager handles: its
# forms and its boxes, the untitled ticket list too (find_windows cannot name it).
program_windows() {
  local id
  for id in $(_program_candidates); do
    _override_redirect "$id" || echo "$id"
  done
  return 0
}

# popup_menus: the ids of the program's mapped popup menus (override-redirect, and no tooltip).
popup_menus() {
  local id
  for id in $(_program_candidates); do
    _override_redirect "$id" || continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || echo "$id"
  done
  return 0
}

# wait_new_window "KNOWN IDS" [SECONDS]: prints the id of a mapped window of the program that is
# none of KNOWN IDS, once one shows.
wait_new_window() {
  local known=" $1 " limit=${2:-15} i id
  for ((i = 0; i < limit * 10; i++)); do
    for id in $(program_windows); do
      if [[ $known != *" $id "* ]]; then
        echo "$id"
        return 0
      fi
    done
    program_ended && fail "the program ended while a new window was awaited (log: $(cat "$PICKORY_DIR/.program.log"))"
    sleep 0.1
  done
  fail "no new window of the program within ${limit}s"
}

# activate ID: gives the window the focus, as a click on it would, and waits until it has it.
activate() {
  timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || fail "window $1 could not be activated"
}

# ---- processes the program starts ------------------------------------------------------
_e2e_started=()
_e2e_stop_started() {
  local pid
  for pid in "${_e2e_started[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
}
# stop_at_exit PID: ends, when the test ends, a process that the program started for it (the
# results viewer outlives the program that started it).
stop_at_exit() {
  _e2e_started+=("$1")
  trap '_e2e_stop_started; _e2e_cleanup' EXIT
}

# ---- pictures ----------------------------------------------------------------------------
# colour_pixels FILE COLOUR [FUZZ]: prints how many pixels of the image are near COLOUR (#RRGGBB).
colour_pixels() {
  convert "$1" -fuzz "${3:-20%}" -fill black +opaque "$2" -fill white -opaque "$2" \
    -colorspace Gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

# stacked_above A B: window A lies above window B in the window manager's stacking order.
stacked_above() {
  local order a b
  order="$(xprop -root _NET_CLIENT_LIST_STACKING | sed -E 's/^[^#]*# ?//; s/,//g')"
  a="$(awk -v id="$(printf '0x%x' "$1")" '{ for (i = 1; i <= NF; i++) if ($i == id) print i }' <<<"$order")"
  b="$(awk -v id="$(printf '0x%x' "$2")" '{ for (i = 1; i <= NF; i++) if ($i == id) print i }' <<<"$order")"
  [[ -n $a && -n $b ]] && ((a > b))
}

# answer_box ID KEY: gives the box the focus and presses KEY in it, until the box closes; a window
# that takes the focus away just then (a program that has just started) costs another try.
answer_box() {
  local _
  for _ in 1 2 3; do
    is_unmapped "$1" && return 0
    activate "$1"
    xdotool key "$2"
    wait_until 3 is_unmapped "$1" && return 0
  done
  fail "$2 did not close the box \"$(xdotool getwindowname "$1" 2>/dev/null)\""
}

# ---- the results viewer ----------------------------------------------------------------
# expect_viewer_and_box RESULTS SHOT KNOWN...: the viewer opens on RESULTS, given as its one
# argument whatever the path holds, and the box "Loaded 1 file(s) into memory" (titled "Pickory")
# follows; it is photographed as SHOT and closed with Return. Sets VIEWER to the viewer's window.
# KNOWN are the program's windows already shown, so the box is the new one.
expect_viewer_and_box() {
  local results=$1 shot=$2 args box pid
  shift 2
  VIEWER="$(wait_window Results.txt)"
  pid="$(xdotool getwindowpid "$VIEWER")"
  stop_at_exit "$pid"
  args="$(tr '\0' '\n' <"/proc/$pid/cmdline")"
  [[ $args == "$PICKORY_DIR/pickory-viewer"$'\n'"$results" ]] || fail "the viewer was started as: $(tr '\n' ' ' <<<"$args")"
  box="$(wait_new_window "$* $VIEWER")"
  [[ "$(xdotool getwindowname "$box")" == Pickory ]] || fail "the box is titled '$(xdotool getwindowname "$box")', expected Pickory"
  sleep 0.3
  screenshot "$shot" >/dev/null
  answer_box "$box" Return
}

# double_click_restore_icon ICON MAIN: double-clicks the middle of the restore icon's picture
# (1590 x 1590 twips) until the main window MAIN is mapped again, then waits for the icon to go.
# Two clicks that a busy machine spaces too far apart make no double-click; a single click does
# nothing there, so the gesture may simply be tried again.
double_click_restore_icon() {
  local icon=$1 main=$2 centre
  move_away
  read -r -a centre <<<"$(point_px "$icon" 795 795)"
  xdotool mousemove "${centre[0]}" "${centre[1]}"
  sleep 0.1
  for _ in 1 2 3; do
    xdotool click --repeat 2 --delay 60 1
    wait_until 3 is_mapped "$main" && break
  done
  is_mapped "$main" || fail "a double-click on the restore icon did not bring the main window back"
  wait_until 5 is_unmapped "$icon" || fail "the restore icon stayed after the double-click"
}
