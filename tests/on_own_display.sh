#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X display of its own. Xvfb picks a free number and writes it
# (-displayfd), so that runs side by side never meet on one display, as they can on a number
# guessed beforehand. The display ends with the command, whose status this returns.
# Usage: on_own_display.sh "XVFB_ARGUMENTS" COMMAND [ARGUMENT...]
#   e.g. on_own_display.sh "-screen 0 1024x768x24 -dpi 96" build/default/ui/morvane
set -uo pipefail
read -ra server <<<"$1"
shift
work=$(mktemp -d)
# Two X servers starting at the same moment can both take the same display: each may find the
# other's lock file not yet written, take it for a stale one, and the one that ends first takes
# the other's socket with it. The servers of these tests start one at a time.
exec 9>"${TMPDIR:-/tmp}/morvane-xvfb-start.lock"
flock 9
Xvfb -displayfd 3 "${server[@]}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" 9>&- &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
flock -u 9
exec 9>&-
if [ ! -s "$work/display" ]; then
    echo "Xvfb gave no display:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")" "$@"
