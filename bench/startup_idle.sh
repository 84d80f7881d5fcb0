#!/usr/bin/env bash
# Start-up and idle cost of the staged program, under a display (ours, Xvfb with openbox, when
# none answers): (a) time from process start to the main window mapped, through the logo and the
# splash of a registered user's start, (b) CPU use of the idle program over 10 s, (c) peak
# resident memory. Targets: the start-up screens' designed delays (1280 ms) + 150 ms, < 1 % of
# one core, < 60 MB. (bench/startup.sh takes the median of ten starts.)
# Prints the numbers; not a test.
#
#   bench/startup_idle.sh [STAGE_DIR]      (default: build/app)
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

stage="${1:-${PICKORY_STAGE_DIR:-$PICKORY_BUILD/app}}"
[[ -x $stage/pickory ]] || die "no staged program in $stage (build first)"
idle_seconds="${PICKORY_BENCH_IDLE:-10}"

if ! display_usable; then
  unset DISPLAY
  start_display
fi
ensure_runtime_dir

# A fresh copy of the program folder, so the run writes nothing into the build.
folder="$(mktemp -d "${TMPDIR:-/tmp}/pickory-bench.XXXXXX")"
on_exit "rm -rf $(printf '%q' "$folder")"
find "$stage" -maxdepth 1 -type f -exec cp -p {} "$folder/" \;
# A registered user: no first-run dialog between the splash and the main window.
printf 'Pentium II\r\n450\r\n07/04/76\r\nPat Sample\r\n' >"$folder/User.inf"

now_ns() { date +%s%N; }

start="$(now_ns)"
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb "$folder/pickory" >"$folder/.bench.log" 2>&1 &
pid=$!
on_exit "stop_process $pid"

mapped=""
for ((i = 0; i < 2000; i++)); do
  if xdotool search --onlyvisible --name '^Pickory$' >/dev/null 2>&1; then
    mapped="$(now_ns)"
    break
  fi
  kill -0 "$pid" 2>/dev/null || die "the program ended during start-up (log: $folder/.bench.log)"
  sleep 0.005
done
[[ -n $mapped ]] || die "the main window did not show within 10 s"
startup_ms=$(((mapped - start) / 1000000))

# utime + stime of the process, in clock ticks (fields 14 and 15 of /proc/PID/stat; the command
# name in field 2 may hold blanks, so count from the closing parenthesis).
cpu_ticks() { sed -E 's/^.*\) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }

sleep 1  # let the first paint and the window manager settle
t0="$(cpu_ticks)"
w0="$(now_ns)"
sleep "$idle_seconds"
t1="$(cpu_ticks)"
w1="$(now_ns)"
hz="$(getconf CLK_TCK)"
cpu="$(awk -v d="$((t1 - t0))" -v hz="$hz" -v ns="$((w1 - w0))" 'BEGIN { printf "%.2f", 100 * (d / hz) / (ns / 1e9) }')"
hwm_kb="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
hwm="$(awk -v k="$hwm_kb" 'BEGIN { printf "%.1f", k / 1024 }')"

verdict() { if awk -v v="$1" -v t="$2" 'BEGIN { exit !(v < t) }'; then echo "ok"; else echo "OVER"; fi; }
printf 'start-up to main window mapped: %6d ms   (target < 1430 ms) %s\n' "$startup_ms" "$(verdict "$startup_ms" 1430)"
printf 'idle CPU over %2d s:            %6s %%    (target < 1 %%)     %s\n' "$idle_seconds" "$cpu" "$(verdict "$cpu" 1)"
printf 'peak memory (VmHWM):           %6s MB   (target < 60 MB)   %s\n' "$hwm" "$(verdict "$hwm" 60)"
