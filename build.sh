#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Morvane and builds it, then:
#   ./build.sh run           starts the calculator
#   ./build.sh test          runs every test, in the regular build and under sanitizers
#   ./build.sh fuzz MINUTES  fuzzes the form, the CSV batch reader and the Touchstone reader,
#                            each that many minutes
#   ./build.sh bench         measures speed and start-up beside their floors
#   ./build.sh web           builds the calculator as one web page, build/web/morvane.html
#   ./build.sh mutate [FOLDER...]  plants faults one at a time in arith, calc, chart, cli and ui (or
#                            the folders named) and reports those no test catches
# Installs only the Debian packages that are missing, so a second run installs nothing and
# rebuilds only what changed.
set -euo pipefail

cd "$(dirname "$0")"

usage() {
    echo "usage: $0 run | test | web | mutate [FOLDER...] | fuzz MINUTES | bench" >&2
    exit 2
}

[ $# -ge 1 ] || usage
action=$1
case "$action" in
run | test | web | bench) [ $# -eq 1 ] || usage ;;
fuzz) [ $# -eq 2 ] && [[ $2 =~ ^[0-9]+$ ]] || usage ;;
mutate) ;;
*) usage ;;
esac

packages=(
    cmake g++ make pkgconf
    qt6-base-dev libgl-dev qt6-svg-dev qt6-translations-l10n
    libgtest-dev libcli11-dev libcsv-dev libfast-float-dev libfmt-dev
    fonts-liberation2 fonts-dejavu-core
    locales-all
    desktop-file-utils appstream dpkg-dev file lintian man-db groff-base
    xvfb xauth dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 procps
)
web_packages=(emscripten node-acorn fonttools chromium chromium-driver webkit2gtk-driver python3-selenium)
case "$action" in
test | web) packages+=("${web_packages[@]}") ;;
esac
# The independent check of feed lines and stubs rebuilds them with scikit-rf.
if [ "$action" = test ]; then packages+=(python3-scikit-rf); fi
# The mutation tool's own test compiles a fault with Ninja to see its object code unchanged.
if [ "$action" = test ]; then packages+=(ninja-build); fi
case "$action" in
fuzz) packages+=(clang libclang-rt-14-dev) ;;
bench) packages+=(libbenchmark-dev valgrind python3-numpy time "${web_packages[@]}") ;;
# Each planted fault rebuilds one file and relinks: Ninja and lld keep that quick.
mutate) packages+=(ninja-build lld python3) ;;
esac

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

build() {
    cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(nproc)"
}

# The test command's suites: each runs even when one before it failed, and the summary at the
# end says which failed. A suite whose build failed is not run, and is named as such.
suites=()
outcomes=()
suite() {
    local name=$1 needs=$2
    shift 2
    suites+=("$name")
    if [ -n "$needs" ] && [ "$(outcome_of "$needs")" != passed ]; then
        outcomes+=("not run: $needs failed")
        return 0
    fi
    echo "=== $name"
    # In a subshell of its own, so that the first failing command ends the suite alone. Not
    # written with ||, which would keep set -e from acting inside it.
    set +e
    (set -e; "$@")
    local status=$?
    set -e
    if [ "$status" -eq 0 ]; then outcomes+=(passed); else outcomes+=("FAILED (status $status)"); fi
}
outcome_of() {
    local i
    for i in "${!suites[@]}"; do
        if [ "${suites[$i]}" = "$1" ]; then echo "${outcomes[$i]}"; fi
    done
}
summarize() {
    local i passed=0 failed=0 skipped=0
    echo "=== Summary"
    for i in "${!suites[@]}"; do
        printf '%-28s %s\n' "${suites[$i]}" "${outcomes[$i]}"
        case "${outcomes[$i]}" in
        passed) passed=$((passed + 1)) ;;
        "not run"*) skipped=$((skipped + 1)) ;;
        *) failed=$((failed + 1)) ;;
        esac
    done
    echo "Suites: $passed passed, $failed failed, $skipped skipped"
    [ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
}

# The web page: the engine compiled to WebAssembly by emscripten, whose optimizer needs
# Debian's acorn from node; the form, drawings and font from the native build.
web_page() {
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build/web-engine -DCMAKE_BUILD_TYPE=MinSizeRel -DMORVANE_BUILD_UI=OFF \
        -DMORVANE_WARNINGS_AS_ERRORS=ON \
        -DMORVANE_WEB_PAGE="$PWD/build/web/morvane.html" \
        -DMORVANE_NATIVE_TRANSCRIPT="$PWD/build/default/tests/morvane_session_transcript" \
        -DMORVANE_NATIVE_CALC="$PWD/build/default/cli/morvane-calc" >/dev/null
    cmake --build build/web-engine --parallel "$(nproc)"
    local parts=build/web/parts
    mkdir -p "$parts"
    QT_QPA_PLATFORM=offscreen build/default/ui/morvane_web_pictures_export "$parts"
    build/default/web/generator/morvane_make_controls html >"$parts/controls.html"
    build/default/web/generator/morvane_make_controls css >"$parts/layout.css"
    /usr/bin/python3 web/assemble.py --controls "$parts/controls.html" \
        --layout "$parts/layout.css" --pictures "$parts" \
        --engine build/web-engine/web/morvane_engine.js --page web/page \
        --font /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf \
        --output build/web/morvane.html "$@"
}

install_missing

case "$action" in
run)
    build default
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built. The calculator is a desktop window: start it from a graphical session" >&2
        echo "(build/default/ui/morvane), or run this command again there." >&2
        exit 1
    fi
    exec build/default/ui/morvane
    ;;
test)
    suite "regular build" "" build default
    suite "regular tests" "regular build" ctest --preset default --parallel "$(nproc)"
    # A packager builds Release (-O3), where the compiler warns of other things: it must build.
    suite "Release build" "" build release
    suite "sanitizer build" "" build sanitize
    suite "sanitizer tests" "sanitizer build" ctest --preset sanitize --parallel "$(nproc)"
    # The web engine on the core's tables under node, and the page in headless Chromium and
    # in WebKitGTK; the page takes its pictures and controls from the regular build.
    suite "web build" "regular build" web_page
    suite "web tests" "web build" \
        ctest --test-dir build/web-engine --output-on-failure --parallel "$(nproc)"
    summarize
    ;;
web)
    build default
    web_page
    ;;
bench)
    build bench
    build/bench/bench/morvane_bench
    build/bench/bench/morvane_match_bench
    bench/instructions.sh build/bench
    bench/startup.sh build/bench
    bench/cli_sweep.sh build/bench
    LC_ALL=C.UTF-8 tests/on_own_display.sh "-screen 0 1280x1024x24" \
        build/bench/bench/morvane_chart_redraw
    build default
    web_page
    web_page --static --output build/web/static-controls.html
    /usr/bin/python3 bench/web_first_result.py build/web/morvane.html build/web/static-controls.html
    /usr/bin/python3 bench/web_chart_redraw.py build/web/morvane.html
    ;;
mutate)
    shift
    exec /usr/bin/python3 tests/mutation/mutate.py "$@"
    ;;
fuzz)
    build fuzz
    # Each target fuzzes for the given minutes. New inputs go to a working corpus; the
    # committed seeds stay as they are.
    for target in form:corpus batch:batch_corpus touchstone:touchstone_corpus; do
        name=${target%%:*}
        seeds=${target#*:}
        mkdir -p "build/fuzz/$seeds"
        "build/fuzz/fuzz/morvane_${name}_fuzzer" -max_total_time=$(($2 * 60)) \
            -print_final_stats=1 "build/fuzz/$seeds" "fuzz/$seeds"
    done
    ;;
esac
