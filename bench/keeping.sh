#!/usr/bin/env bash
# 3000 generations with both auto boxes checked, on the headless platform, beside a plain loop
# that appends the same 3000 lines by open, append and close (both in build/bench/keeping_bench,
# timed turn about in one process). Prints "program MS" and "floor MS", the mean of the
# benchmark's iterations (see bench/lib.sh); not a test.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/lib.sh
source "$here/../scripts/lib.sh"
# shellcheck source=bench/lib.sh
source "$here/lib.sh"

[[ -x $BENCH_BIN/keeping_bench ]] || die "no $BENCH_BIN/keeping_bench (build first, with Google Benchmark)"
# The counters are columns of the CSV report, named in its header.
"$BENCH_BIN/keeping_bench" --benchmark_filter='^BM_Generations3000AgainstPlainAppend' --benchmark_format=csv |
  awk -F, '
    NR == 1 { for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); column[$i] = i }; next }
    column["error_occurred"] && $column["error_occurred"] == "true" { print "error: " $0 > "/dev/stderr"; exit 1 }
    { printf "program %s\nfloor %s\n", $column["generations_ms"], $column["plain_ms"]; found = 1 }
    END { if (!found) exit 1 }'
