#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshot.png and the chart window's docs/chart-1.png (Modulo e fase),
# chart-2.png (Carta di Smith), chart-3.png (Tabella), chart-4.png (Adattamento) and chart-5.png (ROS) from real runs on a virtual X display,
# and docs/web-page.png and docs/web-phone.png from the web page in headless Chromium, at the
# window's width and on an emulated phone.
# Run after "./build.sh test"; needs Debian's xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target morvane_screenshot morvane_chart_screenshots
# The windows in the packaged fonts alone, as their picture tests draw them.
export FONTCONFIG_FILE="$PWD/build/default/tests/fonts.conf"
LC_ALL=C.UTF-8 tests/on_own_display.sh "-screen 0 1024x768x24 -dpi 96" \
    build/default/tests/morvane_screenshot docs/screenshot.png
LC_ALL=C.UTF-8 tests/on_own_display.sh "-screen 0 1280x1024x24 -dpi 96" \
    build/default/tests/morvane_chart_screenshots docs/chart
unset FONTCONFIG_FILE
./build.sh web
/usr/bin/python3 docs/web_screenshot.py build/web/morvane.html docs/web-page.png
/usr/bin/python3 docs/web_phone_screenshot.py build/web/morvane.html docs/web-phone.png
echo "docs/screenshot.png, docs/chart-1.png to chart-5.png, docs/web-page.png and" \
    "docs/web-phone.png written"
