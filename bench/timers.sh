#!/usr/bin/env bash
# CPU cost of the main window with every one of its running timers on, beside the bare Qt window
# with the same six timers (build/bench/bare_window timers), under a display (ours, Xvfb with
# openbox, when none answers). The program in the wide layout, both "Auto-Scroll" boxes checked,
# "256-bit Encryption" selected (the counting integer every 2 ms) and "Use Kelv " checked, next to
# the floating integers and the idle letters that run from the start. Each one's CPU use over
# PICKORY_BENCH_SECONDS (default 10) from its own counters in /proc, in % of one core. Prints
# "program VALUE" and "floor VALUE" (see bench/lib.sh); not a test. (Whether the ticks come on
# time is for the headless tests, which count them on a virtual clock.)
#
#   bench/timers.sh [STAGE_DIR]      (default: build/app)
# shellcheck disable=SC2034 # the rectangles below are read through namerefs
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/lib.sh
source "$here/../scripts/lib.sh"
# shellcheck source=bench/lib.sh
source "$here/lib.sh"

stage="${1:-${PICKORY_STAGE_DIR:-$PICKORY_BUILD/app}}"
[[ -x $stage/pickory ]] || die "no staged program in $stage (build first)"
seconds="${PICKORY_BENCH_SECONDS:-10}"

bench_display
export PICKORY_STAGE_DIR="$stage"
# The end-to-end helpers: clicks in twips, region shots. The program is ended by our own clean-up.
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

# Started here rather than by the helpers, so that a "User.inf" keeps the first-run dialog away;
# the helpers find the program by these two.
program_folder "$stage"
PICKORY_DIR="$BENCH_FOLDER"
start_pickory "$PICKORY_DIR"
PICKORY_PID="$BENCH_PID"
main="$(wait_window Pickory 30)"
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

# Each value that a timer moves must be moving, or the figure below means nothing. A value that
# cycles can show the same face in two shots by chance, so up to six shots at uneven spacings
# are compared with the first; one that differs is enough.
moving() {
  local panel=$1 first shot n
  declare -n rect=$panel
  first="$(region_shot "$panel-0" "$main" "${rect[@]}")"
  for n in 0.13 0.29 0.07 0.41 0.19 0.53; do
    sleep "$n"
    shot="$(region_shot "$panel-n" "$main" "${rect[@]}")"
    (($(pixels_differ "$first" "$shot") > 0)) && return 0
  done
  return 1
}
for panel in LUCKY COUNT PROGRESS; do
  moving "$panel" || fail "$panel does not move: a timer is not running (see $E2E_SHOTS/$E2E_NAME-$panel-n.png)"
done
screenshot running >/dev/null

cpu="$(cpu_percent "$PICKORY_PID" "$seconds")"
log "program: every timer running, CPU over $seconds s $cpu %"
echo "program $cpu"
stop_process "$PICKORY_PID"

start_floor timers
wait_mapped 10 "$BENCH_PID" any_window_of "$BENCH_PID" >/dev/null || die "the bare window did not show"
sleep 1
cpu="$(cpu_percent "$BENCH_PID" "$seconds")"
log "floor: the same six timers, CPU over $seconds s $cpu %"
echo "floor $cpu"
