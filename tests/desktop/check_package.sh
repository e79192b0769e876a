#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, unpacks it into a temporary folder and
# checks that every file the calculator installs is there and that the desktop files are valid.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(find "$work/out" -maxdepth 1 -name 'morvane_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no package was made"; exit 1; }
dpkg-deb -x "$deb" "$work/root"

status=0
for file in \
    usr/bin/morvane \
    usr/bin/morvane-calc \
    usr/share/applications/org.morvane.Morvane.desktop \
    usr/share/metainfo/org.morvane.Morvane.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.morvane.Morvane.png \
    usr/share/icons/hicolor/32x32/apps/org.morvane.Morvane.png \
    usr/share/icons/hicolor/scalable/apps/org.morvane.Morvane.svg \
    usr/share/doc/morvane/copyright \
    usr/share/doc/morvane/changelog.gz \
    usr/share/man/man1/morvane.1.gz \
    usr/share/man/man1/morvane-calc.1.gz; do
    if [ ! -s "$work/root/$file" ]; then
        echo "missing from the package: /$file"
        status=1
    fi
done
for program in morvane morvane-calc; do
    [ -x "$work/root/usr/bin/$program" ] || { echo "/usr/bin/$program is not executable"; status=1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libstdc++6 libcsv3 fonts-liberation2 fonts-dejavu-core; do
    if [[ $depends != *"$needed"* ]]; then
        echo "Depends lacks $needed: $depends"
        status=1
    fi
done

# The menu entry starts the program the package installs.
exec_line=$(grep '^Exec=' "$work/root/usr/share/applications/org.morvane.Morvane.desktop")
[ "$exec_line" = "Exec=morvane" ] || { echo "unexpected $exec_line"; status=1; }

desktop-file-validate "$work/root/usr/share/applications/org.morvane.Morvane.desktop" || status=1
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.morvane.Morvane.metainfo.xml" ||
    status=1

# The programs ship without their debugging information.
for program in morvane morvane-calc; do
    if file "$work/root/usr/bin/$program" | grep -q 'not stripped'; then
        echo "/usr/bin/$program is not stripped"
        status=1
    fi
done

# The copyright file names the licence in Debian's machine-readable form.
grep -qx 'License: GPL-3+' "$work/root/usr/share/doc/morvane/copyright" ||
    { echo "the copyright file does not name GPL-3+"; status=1; }

# The manual pages render without a warning.
for page in morvane morvane-calc; do
    man_warnings=$(MANWIDTH=80 man --warnings -l "$work/root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || { echo "man $page: $man_warnings"; status=1; }
done

# Debian's own checker: no error and no warning.
lintian --fail-on error,warning "$deb" 2>"$work/lintian.err" ||
    { cat "$work/lintian.err"; status=1; }

[ $status -eq 0 ] && echo "package $(basename "$deb") holds every file; Depends: $depends"
exit $status
