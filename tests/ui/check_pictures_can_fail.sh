#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture tests can still fail on a glyph from a font the program did not choose: under
# the fontconfig given (the machine's own, less DejaVu Sans), the "∠" of the Smith chart's
# readout comes from another font, and the picture of that readout must differ, with one line
# naming the expected picture and the one drawn now.
# Usage: check_pictures_can_fail.sh PATH_TO_MORVANE_PICTURE_TESTS FONTS_CONF
set -uo pipefail
program=$1
export FONTCONFIG_FILE=$2
export QT_QPA_PLATFORM=offscreen
# The picture drawn here is wrong on purpose: it must never replace the committed one, even
# when the pictures are being drawn anew.
unset MORVANE_UPDATE_PICTURES

output=$("$program" "chartWindowTabs:LC trap on the Smith chart read out" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
    echo "The Smith chart's readout was drawn the same with another font for \"∠\":" >&2
    echo "$output" >&2
    exit 1
fi
line=$(grep -E '^FAIL!.* pixels differ between the expected picture /.*/tests/ui/pictures/chart-trap-2\.png \([0-9]+×[0-9]+\) and the one drawn now /.*/pictures-drawn/chart-trap-2\.png \([0-9]+×[0-9]+\)\)$' <<<"$output")
if [ -z "$line" ]; then
    echo "The picture test failed without naming both pictures on one line:" >&2
    echo "$output" >&2
    exit 1
fi
drawn=$(sed -E 's/.* and the one drawn now (.*\.png) \(.*/\1/' <<<"$line")
if [ ! -s "$drawn" ]; then
    echo "The picture drawn now is not at $drawn" >&2
    exit 1
fi
echo "As expected: $line"
