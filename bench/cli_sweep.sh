#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-calc beside NumPy: a sweep of POINTS frequencies to CSV, timed against
# bench/numpy_sweep.py doing the same sweep and writing the same columns with numpy.savetxt
# (best of RUNS each); then the peak resident memory of a batch of POINTS rows read from
# standard input.
# Usage: bench/cli_sweep.sh [BUILD_DIR] [POINTS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
points=${2:-1000000}
runs=${3:-3}
calc=$build/cli/morvane-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best wall time of RUNS, in milliseconds, of a command whose output goes to a file.
best_ms() {
    local best=""
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >"$work/out.csv"
        end=$(date +%s%N)
        local ms=$(((end - start) / 1000000))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

calc_ms=$(best_ms "$calc" --csv "f=1:30:$points:log" R1=50 L1=1 R2=0 C2=100)
calc_rows=$(($(wc -l <"$work/out.csv") - 1))
numpy_ms=$(best_ms /usr/bin/python3 bench/numpy_sweep.py "$points")
numpy_rows=$(($(wc -l <"$work/out.csv") - 1))
[ "$calc_rows" -eq "$points" ] && [ "$numpy_rows" -eq "$points" ] ||
    { echo "rows written: morvane-calc $calc_rows, NumPy $numpy_rows, wanted $points" >&2; exit 1; }
echo "sweep of $points points to CSV: morvane-calc $calc_ms ms, NumPy savetxt $numpy_ms ms," \
    "ratio $(awk -v a="$calc_ms" -v b="$numpy_ms" 'BEGIN { printf "%.3f", a / b }')"

# A batch of the same size: every row a calculation of its own, read as it streams in.
"$calc" --csv "f=1:30:$points:log" R1=50 L1=1 R2=0 C2=100 | cut -d, -f1-7 >"$work/batch.csv"
/usr/bin/time -f '%M' -o "$work/rss" "$calc" --csv <"$work/batch.csv" >"$work/out.csv"
batch_rows=$(($(wc -l <"$work/out.csv") - 1))
echo "batch of $batch_rows rows: peak resident memory $(cat "$work/rss") KiB"
