#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per run of each workload beside its floor, counted by callgrind: the difference
# between 1000 runs and none, so that start-up is not counted.
# Usage: bench/instructions.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
counter=${1:-build/bench}/bench/morvane_instruction_count

count() {
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$counter" "$1" "$2" 2>/dev/null
    awk '/^summary:/ { print $2 }' "$out"
    rm -f "$out"
}

per_run() {
    local base full
    base=$(count "$1" 0)
    full=$(count "$1" 1000)
    echo $(((full - base) / 1000))
}

printf '%-26s %12s %12s %8s\n' "instructions per run" work floor ratio
for workload in CalculateComponents CalculateReactances CheckAndReadEntries FormatResults; do
    work=$(per_run "$workload")
    floor=$(per_run "Floor$workload")
    printf '%-26s %12s %12s %8s\n' "$workload" "$work" "$floor" \
        "$(awk -v a="$work" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
done
