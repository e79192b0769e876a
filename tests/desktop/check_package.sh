#!/usr/bin/env bash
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
    usr/share/applications/org.morvane.Morvane.desktop \
    usr/share/metainfo/org.morvane.Morvane.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.morvane.Morvane.png \
    usr/share/icons/hicolor/32x32/apps/org.morvane.Morvane.png \
    usr/share/icons/hicolor/scalable/apps/org.morvane.Morvane.svg; do
    if [ ! -s "$work/root/$file" ]; then
        echo "missing from the package: /$file"
        status=1
    fi
done
[ -x "$work/root/usr/bin/morvane" ] || { echo "/usr/bin/morvane is not executable"; status=1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libstdc++6 fonts-liberation2; do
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

[ $status -eq 0 ] && echo "package $(basename "$deb") holds every file; Depends: $depends"
exit $status
