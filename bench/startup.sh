#!/usr/bin/env bash
# Start-up time of the staged program for a registered user ("User.inf" present): from the
# process start to the main window mapped, through the logo window (26 ticks of 25 ms) and the
# splash (21 ticks of 30 ms), 1280 ms of designed delays. Median of ten starts, beside its floor:
# the designed delays plus the time the bare Qt window takes from its process start to mapped, on
# the same display in the same run. Goal: at most the designed delays + 150 ms.
# Prints "program VALUE" and "floor VALUE" (see bench/lib.sh); not a test.
#
#   bench/startup.sh [STAGE_DIR]      (default: build/app)
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/lib.sh
source "$here/../scripts/lib.sh"
# shellcheck source=bench/lib.sh
source "$here/lib.sh"

stage="${1:-${PICKORY_STAGE_DIR:-$PICKORY_BUILD/app}}"
runs="${PICKORY_BENCH_RUNS:-10}"
designed_ms=1280
bench_display
program_folder "$stage"
folder="$BENCH_FOLDER"

ms_since() { echo $((($(now_ns) - $1) / 1000000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

program_ms=() bare_ms=()
for ((r = 0; r < runs; r++)); do
  t0="$(now_ns)"
  start_pickory "$folder"
  wait_mapped 30 "$BENCH_PID" window_of "$BENCH_PID" Pickory >/dev/null || die "the program's main window did not show"
  program_ms+=("$(ms_since "$t0")")
  stop_process "$BENCH_PID"
  # A fresh run log each time, as a registered user's every start finds it.
  rm -f "$folder/first.txt"

  t0="$(now_ns)"
  start_floor idle
  wait_mapped 10 "$BENCH_PID" any_window_of "$BENCH_PID" >/dev/null || die "the bare window did not show"
  bare_ms+=("$(ms_since "$t0")")
  stop_process "$BENCH_PID"
done

program="$(printf '%s\n' "${program_ms[@]}" | median)"
bare="$(printf '%s\n' "${bare_ms[@]}" | median)"
log "starts (ms): ${program_ms[*]}"
log "bare Qt window (ms): ${bare_ms[*]}"
log "beyond the designed delays: $((program - designed_ms)) ms (a bare Qt window alone: $bare ms); goal <= $((designed_ms + 150)) ms"
echo "program $program"
echo "floor $((designed_ms + bare))"
