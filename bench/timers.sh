#!/usr/bin/env bash
# CPU cost of the main window with every one of its running timers on, under a display (ours, Xvfb
# with openbox, when none answers): the wide layout, both "Auto-Scroll" boxes checked, "256-bit
# Encryption" selected (the counting integer every 2 ms) and "Use Kelv " checked, next to the
# floating integers and the idle letters that run from the start. Measures the program's CPU use
# over 10 s from /proc. Target: < 5 % of one core. Prints the numbers; not a test. (Whether the
# ticks come on time is for the headless tests, which count them on a virtual clock.)
#
#   bench/timers.sh [STAGE_DIR]      (default: build/app)
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

stage="${1:-${PICKORY_STAGE_DIR:-$PICKORY_BUILD/app}}"
[[ -x $stage/pickory ]] || die "no staged program in $stage (build first)"
seconds="${PICKORY_BENCH_SECONDS:-10}"

if ! display_usable; then
  unset DISPLAY
  start_display
fi
ensure_runtime_dir
export PICKORY_STAGE_DIR="$stage"
# The end-to-end helpers: the program from a fresh copy of its folder, clicks in twips, region
# shots. Their clean-up also runs ours.
# shellcheck source=tests/e2e/lib.sh
source "$PICKORY_ROOT/tests/e2e/lib.sh"

LAYOUT=(4275 2820 345 540)     # Command5 ">>"
SCROLL_LN=(2895 2775 1230 270) # Check2 "Auto-Scroll", the lucky number
SCROLL_CI=(5198 2370 1245 285) # Check3 "Auto-Scroll", the counting integer
HIGH=(4905 3045 1785 240)      # Option4 "256-bit Encryption"
KELV=(5250 3900 1080 285)      # Check4 "Use Kelv "
LUCKY=(60 2775 2820 240)       # Label3, the lucky number
COUNT=(6375 400 315 225)       # Number, the counting integer
PROGRESS=(4868 4230 1845 165)  # ProgressBar1, moved by "Use Kelv "

start_program
main="$(wait_window Pickory)"
sleep 0.5
click_control "$main" "${LAYOUT[@]}"
wide() { window_geometry "$main" && ((WIN_W == $(px 6825))); }
wait_until 5 wide || fail "\">>\" did not widen the window"
for box in SCROLL_LN SCROLL_CI HIGH KELV; do
  declare -n rect=$box
  click_control "$main" "${rect[@]}"
  sleep 0.2
done
move_away

# Each value that a timer moves must be moving, or the figure below means nothing.
for panel in LUCKY COUNT PROGRESS; do
  declare -n rect=$panel
  a="$(region_shot "$panel-a" "$main" "${rect[@]}")"
  sleep 0.3
  b="$(region_shot "$panel-b" "$main" "${rect[@]}")"
  (($(pixels_differ "$a" "$b") > 0)) || fail "$panel does not move: a timer is not running (see $b)"
done
screenshot running >/dev/null

# utime + stime of the process, in clock ticks (fields 14 and 15 of /proc/PID/stat; the command
# name in field 2 may hold blanks, so count from the closing parenthesis).
cpu_ticks() { sed -E 's/^.*\) //' "/proc/$PICKORY_PID/stat" | awk '{ print $12 + $13 }'; }
now_ns() { date +%s%N; }

t0="$(cpu_ticks)"
w0="$(now_ns)"
sleep "$seconds"
t1="$(cpu_ticks)"
w1="$(now_ns)"
program_running || fail "the program ended during the measurement"
hz="$(getconf CLK_TCK)"
cpu="$(awk -v d="$((t1 - t0))" -v hz="$hz" -v ns="$((w1 - w0))" 'BEGIN { printf "%.2f", 100 * (d / hz) / (ns / 1e9) }')"
verdict="$(awk -v v="$cpu" 'BEGIN { print (v < 5 ? "ok" : "OVER") }')"
printf 'all timers running, CPU over %2d s: %6s %%   (target < 5 %%)   %s\n' "$seconds" "$cpu" "$verdict"
