#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a check script against the calculator as a screen reader meets it: the window on its
# own X display (Xvfb), with its own session bus and accessibility bus, read through AT-SPI.
# Ends exactly the processes it started (and theirs), by their ids.
# Usage: run_on_bus.sh PATH_TO_MORVANE CHECK_SCRIPT
set -uo pipefail
program=$1
script=$2
work=$(mktemp -d)
started=()

# Every process below the given ones, deepest first, then the ones themselves.
with_descendants() {
    local pid child
    for pid in "$@"; do
        for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
            with_descendants "$child"
        done
        echo "$pid"
    done
}

finish() {
    local pids
    pids=$(with_descendants "${started[@]}")
    # shellcheck disable=SC2086
    kill $pids 2>/dev/null
    sleep 0.2
    # shellcheck disable=SC2086
    kill -9 $pids 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# Waits up to 10 s for a file to be written.
wait_for_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "timed out waiting for $1" >&2
    return 1
}

# A display of its own: Xvfb picks a free number and writes it.
# Two X servers starting at the same moment can both take the same display: each may find the
# other's lock file not yet written, take it for a stale one, and the one that ends first takes
# the other's socket with it. The servers of these tests start one at a time.
exec 9>"${TMPDIR:-/tmp}/morvane-xvfb-start.lock"
flock 9
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" 9>&- &
started+=($!)
wait_for_file "$work/display" || exit 1
flock -u 9
exec 9>&-
export DISPLAY=":$(head -n 1 "$work/display")"

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
started+=($!)
wait_for_file "$work/bus" || exit 1
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/launcher.log" &
started+=($!)

# The window, with its accessibility always on, as under a desktop with a screen reader.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
"$program" 2>"$work/morvane.log" &
started+=($!)

/usr/bin/python3 "$script"
status=$?
if [ $status -ne 0 ]; then
    echo "--- morvane's output:"; cat "$work/morvane.log"
    echo "--- at-spi-bus-launcher's output:"; cat "$work/launcher.log"
fi
exit $status
