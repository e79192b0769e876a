#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# morvane-calc beside the tools a user would otherwise script, each figure a ratio to its peer
# measured in the same round (the machine is shared: only ratios taken side by side mean
# anything), over RUNS rounds, with their spread:
# - a ratio sweep of POINTS frequencies to CSV, on one thread and on every processor, against
#   bench/numpy_sweep.py (the same sweep and columns with numpy.savetxt);
# - a Touchstone file of POINTS points read to CSV, and one written, on one thread, against
#   bench/skrf_touchstone.py (scikit-rf and NumPy);
# then the peak resident memory of a batch of POINTS rows read from standard input.
# Usage: bench/cli_sweep.sh [BUILD_DIR] [POINTS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
points=${2:-1000000}
runs=${3:-5}
calc=$build/cli/morvane-calc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# OpenBLAS's settings for old processors slow a current NumPy; the peers run without them.
peer() { env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 "$@"; }

# Wall time in milliseconds of a command whose output goes to OUT.
ms_of() {
    local out=$1
    shift
    local start end
    start=$(date +%s%N)
    "$@" >"$out"
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

rows_of() { echo $(($(wc -l <"$1") - 1)); }

sweep=(--csv "f=1:30:$points:log" R1=50 L1=1 R2=0 C2=100)
"$calc" --touchstone serie "f=1:30:$points:log" R1=50 L1=1 R2=0 C2=100 >"$work/in.s1p"
declare -A ratios=()
for round in $(seq "$runs"); do
    one=$(ms_of "$work/one.csv" "$calc" -j 1 "${sweep[@]}")
    all=$(ms_of "$work/all.csv" "$calc" "${sweep[@]}")
    numpy=$(ms_of "$work/numpy.csv" peer bench/numpy_sweep.py "$points")
    cmp -s "$work/one.csv" "$work/all.csv" ||
        { echo "one thread and every processor wrote different sweeps" >&2; exit 1; }
    [ "$(rows_of "$work/one.csv")" -eq "$points" ] && [ "$(rows_of "$work/numpy.csv")" -eq "$points" ] ||
        { echo "a sweep wrote other than $points rows" >&2; exit 1; }
    read_calc=$(ms_of "$work/read.csv" "$calc" -j 1 --csv "Z1=$work/in.s1p" R2=0 C2=100)
    read_peer=$(ms_of "$work/read-peer.csv" peer bench/skrf_touchstone.py read "$work/in.s1p")
    [ "$(rows_of "$work/read.csv")" -eq "$points" ] && [ "$(rows_of "$work/read-peer.csv")" -eq "$points" ] ||
        { echo "a Touchstone read wrote other than $points rows" >&2; exit 1; }
    write_calc=$(ms_of "$work/out.s1p" "$calc" -j 1 --touchstone serie "f=1:30:$points:log" \
        R1=50 L1=1 R2=0 C2=100)
    write_peer=$(ms_of /dev/null peer bench/skrf_touchstone.py write "$points" "$work/peer.s1p")
    ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
    ratios[sweep1]+="$(ratio "$one" "$numpy") "
    ratios[sweepall]+="$(ratio "$all" "$numpy") "
    ratios[read]+="$(ratio "$read_calc" "$read_peer") "
    ratios[write]+="$(ratio "$write_calc" "$write_peer") "
    echo "round $round: sweep one thread $one ms, every processor ($(nproc)) $all ms, NumPy $numpy ms;" \
        "Touchstone read to CSV $read_calc ms, scikit-rf $read_peer ms;" \
        "write $write_calc ms, scikit-rf $write_peer ms"
done

# The median of the rounds' ratios, and their least and greatest.
summary() {
    tr ' ' '\n' <<<"$2" | grep . | sort -g |
        awk -v what="$1" '{ r[NR] = $1 } END {
            m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
            printf "%-58s %.3f x (%.3f to %.3f over %d rounds)\n", what, m, r[1], r[NR], NR }'
}
summary "sweep of $points points to CSV, one thread / NumPy:" "${ratios[sweep1]}"
summary "sweep of $points points to CSV, every processor / NumPy:" "${ratios[sweepall]}"
summary "Touchstone of $points points read to CSV / scikit-rf:" "${ratios[read]}"
summary "Touchstone of $points points written / scikit-rf:" "${ratios[write]}"

# A batch of the same size: every row a calculation of its own, read as it streams in.
"$calc" "${sweep[@]}" | cut -d, -f1-7 >"$work/batch.csv"
/usr/bin/time -f '%M' -o "$work/rss" "$calc" --csv <"$work/batch.csv" >"$work/out.csv"
batch_rows=$(rows_of "$work/out.csv")
echo "batch of $batch_rows rows: peak resident memory $(cat "$work/rss") KiB"
