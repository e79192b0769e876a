#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshot.png from a real run of the window on a virtual X display.
# Run after "./build.sh test"; needs Debian's xvfb and xauth.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target morvane_screenshot
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    build/default/tests/morvane_screenshot docs/screenshot.png
echo "docs/screenshot.png written"
