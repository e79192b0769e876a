#!/usr/bin/env bash
# Start-up time (from launching the program to its window's first paint) and resident memory
# then, for the calculator and for a bare Qt Widgets window built by the same project, on a
# virtual X display. Prints the medians of several runs and their ratios.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
runs=${2:-15}

measure() {
    local probe=$1
    local start line
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        line=$("$probe")
        echo "$(((${line% *} - start) / 1000)) ${line#* }"
    done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

run_all() {
    # One warm-up each, so that both start from the same disk cache.
    "$build/bench/bare_window_probe" >/dev/null
    "$build/bench/morvane_startup_probe" >/dev/null
    local bare calc
    bare=$(measure "$build/bench/bare_window_probe")
    calc=$(measure "$build/bench/morvane_startup_probe")
    local bare_us calc_us bare_kib calc_kib
    bare_us=$(cut -d' ' -f1 <<<"$bare" | median)
    calc_us=$(cut -d' ' -f1 <<<"$calc" | median)
    bare_kib=$(cut -d' ' -f2 <<<"$bare" | median)
    calc_kib=$(cut -d' ' -f2 <<<"$calc" | median)
    printf '%-22s %12s %12s %8s\n' "median of $runs runs" calculator "bare window" ratio
    printf '%-22s %12s %12s %8s\n' "start-up (us)" "$calc_us" "$bare_us" \
        "$(awk -v a="$calc_us" -v b="$bare_us" 'BEGIN { printf "%.3f", a / b }')"
    printf '%-22s %12s %12s %8s\n' "resident memory (KiB)" "$calc_kib" "$bare_kib" \
        "$(awk -v a="$calc_kib" -v b="$bare_kib" 'BEGIN { printf "%.3f", a / b }')"
}

export -f measure median run_all
export build runs
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24" bash -c run_all
