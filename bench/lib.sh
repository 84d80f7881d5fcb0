#!/usr/bin/env bash
# Helpers of the benchmarks that start real processes, sourced after scripts/lib.sh: a program
# folder that skips the first-run dialog, a wait for a process's window, CPU use from the
# process's own counters, and the lines scripts/bench reads. Sourced, not run.
#
# A benchmark prints its result on standard output as "program VALUE" and, when it has one,
# "floor VALUE"; everything else it says goes to standard error.

BENCH_BIN="${PICKORY_BENCH_BIN:-$PICKORY_BUILD/bench}"

# A display for the real windows: the caller's when it answers, else our own Xvfb with openbox.
bench_display() {
  if ! display_usable; then
    unset DISPLAY
    start_display
  fi
  ensure_runtime_dir
  export QT_QPA_PLATFORM=xcb
}

now_ns() { date +%s%N; }

# program_folder STAGE: sets BENCH_FOLDER to a fresh copy of the staged program folder, removed on
# exit, with a "User.inf" in it so that no start waits on the first-run dialog.
program_folder() {
  local stage=$1
  [[ -x $stage/pickory ]] || die "no staged program in $stage (build first)"
  BENCH_FOLDER="$(mktemp -d "${TMPDIR:-/tmp}/pickory-bench.XXXXXX")"
  on_exit "rm -rf $(printf '%q' "$BENCH_FOLDER")"
  find "$stage" -maxdepth 1 -type f -exec cp -p {} "$BENCH_FOLDER/" \;
  printf 'Pentium\r\n200\r\n01/01/1970\r\nTest User\r\n' >"$BENCH_FOLDER/User.inf"
}

# window_of PID TITLE: the id of a mapped window of process PID titled exactly TITLE, if any.
window_of() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null || true); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$2" ]] && echo "$id" && return 0
  done
  return 1
}

# any_window_of PID: the id of the first mapped window of process PID, if any.
any_window_of() {
  xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 | grep .
}

# wait_mapped SECONDS PID COMMAND...: polls COMMAND (which prints a window id) every 5 ms until it
# succeeds; prints the id. Fails when the process ends or the time runs out.
wait_mapped() {
  local limit_ns=$(($1 * 1000000000)) pid=$2 start id
  shift 2
  start="$(now_ns)"
  while (($(now_ns) - start < limit_ns)); do
    if id="$("$@")"; then
      echo "$id"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.005
  done
  return 1
}

# cpu_ticks PID: utime + stime of the process in clock ticks (fields 14 and 15 of /proc/PID/stat;
# the command name in field 2 may hold blanks, so count from the closing parenthesis).
cpu_ticks() { sed -E 's/^.*\) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# cpu_percent PID SECONDS: the process's CPU use over the next SECONDS, in % of one core.
cpu_percent() {
  local pid=$1 seconds=$2 t0 t1 w0 w1 hz
  hz="$(getconf CLK_TCK)"
  t0="$(cpu_ticks "$pid")"
  w0="$(now_ns)"
  sleep "$seconds"
  t1="$(cpu_ticks "$pid")"
  w1="$(now_ns)"
  kill -0 "$pid" 2>/dev/null || die "process $pid ended during the measurement"
  awk -v d="$((t1 - t0))" -v hz="$hz" -v ns="$((w1 - w0))" 'BEGIN { printf "%.3f\n", 100 * (d / hz) / (ns / 1e9) }'
}

# The program and the floor, started the same way: silent, on the display, output to a log.
# Each sets BENCH_PID and registers its end.
start_pickory() {
  local folder=$1
  SDL_AUDIODRIVER=dummy "$folder/pickory" >"$folder/.bench.log" 2>&1 &
  BENCH_PID=$!
  on_exit "stop_process $BENCH_PID"
}

start_floor() {
  [[ -x $BENCH_BIN/bare_window ]] || die "no $BENCH_BIN/bare_window (build first)"
  "$BENCH_BIN/bare_window" "$@" >/dev/null 2>&1 &
  BENCH_PID=$!
  on_exit "stop_process $BENCH_PID"
}
