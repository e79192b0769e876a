#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (from launching the program to its window's first paint) and resident memory
# then, for the calculator and for bare Qt Widgets windows built by the same project (empty,
# and with one line of text), on a virtual X display. Prints medians of several runs and the
# calculator's ratios to each.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
runs=${2:-15}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Prints "microseconds KiB" medians for one probe.
measure() {
    local probe=$build/bench/$1
    local start line times=() memory=()
    "$probe" >/dev/null # warm-up, so that every probe starts from the same disk cache
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        line=$("$probe")
        times+=($(((${line% *} - start) / 1000)))
        memory+=("${line#* }")
    done
    echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${memory[@]}" | median)"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

run_all() {
    local calc bare label
    calc=$(measure morvane_startup_probe)
    bare=$(measure bare_window_probe)
    label=$(measure bare_label_probe)
    printf '%-24s %12s %12s %12s %10s %10s\n' "median of $runs runs" calculator "bare window" \
        "bare+label" "to bare" "to label"
    printf '%-24s %12s %12s %12s %10s %10s\n' "start-up (us)" "${calc% *}" "${bare% *}" \
        "${label% *}" "$(ratio "${calc% *}" "${bare% *}")" "$(ratio "${calc% *}" "${label% *}")"
    printf '%-24s %12s %12s %12s %10s %10s\n' "resident memory (KiB)" "${calc#* }" "${bare#* }" \
        "${label#* }" "$(ratio "${calc#* }" "${bare#* }")" "$(ratio "${calc#* }" "${label#* }")"
}

# Everything runs inside one virtual display: the script calls itself there.
if [ "${3:-}" = --on-display ]; then
    run_all
else
    LC_ALL=C.UTF-8 tests/on_own_display.sh "-screen 0 1024x768x24" \
        "$0" "$build" "$runs" --on-display
fi
