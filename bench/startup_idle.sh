#!/usr/bin/env bash
# Start-up and idle cost of the staged program beside the bare Qt window (build/bench/bare_window
# idle: frameless, topmost, 40 labels, the main window's three start timers), one of each per run,
# under a display (ours, Xvfb with openbox, when none answers).
#
#   bench/startup_idle.sh start [STAGE_DIR]   ms from the process's start to its first window mapped
#   bench/startup_idle.sh idle [STAGE_DIR]    CPU use, % of one core, over PICKORY_BENCH_SECONDS
#                                             (default 20) once the main window shows
#
# The first window is Qt's own part of the start: any start-up screens the program shows before
# its main window wait on their own timers, so the time to the main window ("Pickory") is told
# beside it on standard error. A "User.inf" in the program folder keeps the first-run dialog away.
# Prints "program VALUE" and "floor VALUE" (see bench/lib.sh); not a test.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/lib.sh
source "$here/../scripts/lib.sh"
# shellcheck source=bench/lib.sh
source "$here/lib.sh"

figure="${1:-}"
[[ $figure == start || $figure == idle ]] || die "usage: $0 start|idle [STAGE_DIR]"
stage="${2:-${PICKORY_STAGE_DIR:-$PICKORY_BUILD/app}}"
# The counters count whole clock ticks (10 ms): an idle process needs a long span to be told apart.
seconds="${PICKORY_BENCH_SECONDS:-20}"
bench_display
program_folder "$stage"
folder="$BENCH_FOLDER"

ms_since() { echo $((($(now_ns) - $1) / 1000000)); }

start_figure() {
  local t0 first main
  # One start of each first, untimed, so that both read their libraries from a warm cache.
  start_pickory "$folder"
  wait_mapped 30 "$BENCH_PID" window_of "$BENCH_PID" Pickory >/dev/null || die "the program's main window did not show"
  stop_process "$BENCH_PID"
  start_floor idle
  wait_mapped 10 "$BENCH_PID" any_window_of "$BENCH_PID" >/dev/null || die "the bare window did not show"
  stop_process "$BENCH_PID"

  t0="$(now_ns)"
  start_pickory "$folder"
  wait_mapped 30 "$BENCH_PID" any_window_of "$BENCH_PID" >/dev/null || die "no window of the program showed"
  first="$(ms_since "$t0")"
  wait_mapped 30 "$BENCH_PID" window_of "$BENCH_PID" Pickory >/dev/null || die "the program's main window did not show"
  main="$(ms_since "$t0")"
  stop_process "$BENCH_PID"
  log "program: first window mapped after $first ms, main window after $main ms"
  echo "program $first"

  t0="$(now_ns)"
  start_floor idle
  wait_mapped 10 "$BENCH_PID" any_window_of "$BENCH_PID" >/dev/null || die "the bare window did not show"
  first="$(ms_since "$t0")"
  stop_process "$BENCH_PID"
  log "floor: bare window mapped after $first ms"
  echo "floor $first"
}

idle_figure() {
  local cpu hwm
  start_pickory "$folder"
  wait_mapped 30 "$BENCH_PID" window_of "$BENCH_PID" Pickory >/dev/null || die "the program's main window did not show"
  sleep 1 # let the first paint and the window manager settle
  cpu="$(cpu_percent "$BENCH_PID" "$seconds")"
  hwm="$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$BENCH_PID/status")"
  stop_process "$BENCH_PID"
  log "program: idle CPU over $seconds s $cpu %, peak memory $hwm MB"
  echo "program $cpu"

  start_floor idle
  wait_mapped 10 "$BENCH_PID" any_window_of "$BENCH_PID" >/dev/null || die "the bare window did not show"
  sleep 1
  cpu="$(cpu_percent "$BENCH_PID" "$seconds")"
  hwm="$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$BENCH_PID/status")"
  stop_process "$BENCH_PID"
  log "floor: idle CPU over $seconds s $cpu %, peak memory $hwm MB"
  echo "floor $cpu"
}

"${figure}_figure"
