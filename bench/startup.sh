#!/usr/bin/env bash
# Start-up time of the staged program for a registered user ("User.inf" present): from the
# process start to the main window mapped, through the logo window (26 ticks of 25 ms) and the
# splash (21 ticks of 30 ms), 1280 ms of designed delays. Median of ten starts, beside its floor:
# the designed delays plus the time a bare Qt window takes from its process start to mapped, on
# the same display in the same run. Target: at most the designed delays + 150 ms. Prints the
# numbers; not a test.
#
#   bench/startup.sh [STAGE_DIR]      (default: build/app)
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

stage="${1:-${PICKORY_STAGE_DIR:-$PICKORY_BUILD/app}}"
[[ -x $stage/pickory ]] || die "no staged program in $stage (build first)"
bare="$PICKORY_BUILD/bench/bare_window"
[[ -x $bare ]] || die "no $bare (build first)"
runs="${PICKORY_BENCH_RUNS:-10}"
designed_ms=1280

if ! display_usable; then
  unset DISPLAY
  start_display
fi
ensure_runtime_dir

folder="$(mktemp -d "${TMPDIR:-/tmp}/pickory-bench.XXXXXX")"
on_exit "rm -rf $(printf '%q' "$folder")"

now_ns() { date +%s%N; }

# time_to_map TITLE COMMAND...: milliseconds from starting COMMAND to a mapped window titled TITLE.
time_to_map() {
  local title=$1 start pid mapped="" i
  shift
  start="$(now_ns)"
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$@" >"$folder/.bench.log" 2>&1 &
  pid=$!
  for ((i = 0; i < 4000; i++)); do
    if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
      mapped="$(now_ns)"
      break
    fi
    kill -0 "$pid" 2>/dev/null || die "$1 ended before its window showed (log: $folder/.bench.log)"
    sleep 0.005
  done
  stop_process "$pid"
  [[ -n $mapped ]] || die "no window \"$title\" within 20 s"
  echo $(((mapped - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

program_ms=() bare_ms=()
for ((r = 0; r < runs; r++)); do
  # A fresh program folder each time, with the registered user's information in it.
  find "$folder" -mindepth 1 -delete
  find "$stage" -maxdepth 1 -type f -exec cp -p {} "$folder/" \;
  printf 'Pentium II\r\n450\r\n07/04/76\r\nPat Sample\r\n' >"$folder/User.inf"
  program_ms+=("$(time_to_map Pickory "$folder/pickory")")
  bare_ms+=("$(time_to_map 'Bare window' "$bare")")
done

program="$(printf '%s\n' "${program_ms[@]}" | median)"
floor_bare="$(printf '%s\n' "${bare_ms[@]}" | median)"
floor=$((designed_ms + floor_bare))
beyond=$((program - designed_ms))
printf 'starts (ms):              %s\n' "${program_ms[*]}"
printf 'bare Qt window (ms):      %s\n' "${bare_ms[*]}"
printf 'median start-up:          %5d ms   (target <= %d ms: designed delays + 150 ms)  %s\n' "$program" \
  $((designed_ms + 150)) "$( ((program <= designed_ms + 150)) && echo ok || echo OVER)"
printf 'floor (delays + bare Qt): %5d ms   = %d + %d\n' "$floor" "$designed_ms" "$floor_bare"
printf 'beyond the delays:        %5d ms   (a bare Qt window alone: %d ms)\n' "$beyond" "$floor_bare"
awk -v p="$program" -v f="$floor" 'BEGIN { printf "program / floor:          %.3f\n", p / f }'
