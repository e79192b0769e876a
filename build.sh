#!/usr/bin/env bash
# Sets up a Debian 12 machine for Morvane, builds it, and then starts the calculator
# ("./build.sh run") or runs every test ("./build.sh test"). Installs only what is missing,
# so a second run installs nothing and rebuilds only what changed.
set -euo pipefail

cd "$(dirname "$0")"

usage() {
    echo "usage: $0 run|test" >&2
    exit 2
}

[ $# -eq 1 ] || usage
action=$1
case "$action" in run | test) ;; *) usage ;; esac

packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev
    libgtest-dev
    fonts-liberation2
    locales-all
)

install_missing() {
    local missing=()
    local package
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

install_missing
cmake --preset default
cmake --build --preset default --parallel "$jobs"

case "$action" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built. The calculator is a desktop window: start it from a graphical session" >&2
        echo "(build/default/ui/morvane), or run this command again there." >&2
        exit 1
    fi
    exec build/default/ui/morvane
    ;;
test)
    ctest --preset default --parallel "$jobs"
    ;;
esac
