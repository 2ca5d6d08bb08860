#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a throw-away root and starts the
# program installed there on a virtual display until its window appears.
# Usage: deb_package_test.sh BUILD_FOLDER
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(echo "$work"/package/cromohm_*.deb)
[[ -f $package ]] || { echo "no package was built"; exit 1; }

[[ $(dpkg-deb --field "$package" Version) == 1.0.0.7 ]] || { echo "wrong package version"; exit 1; }
dpkg-deb --field "$package" Depends | grep -q libqt6widgets6 || { echo "the package does not depend on Qt"; exit 1; }

dpkg-deb --extract "$package" "$work/root"
for file in usr/bin/cromohm \
    usr/share/applications/org.example.Cromohm.desktop \
    usr/share/metainfo/org.example.Cromohm.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/org.example.Cromohm.png \
    usr/share/icons/hicolor/32x32/apps/org.example.Cromohm.png \
    usr/share/icons/hicolor/128x128/apps/org.example.Cromohm.png; do
    [[ -f $work/root/$file ]] || { echo "the package lacks $file"; exit 1; }
done

xvfb-run --auto-servernum bash -c '
    "$1" &
    program=$!
    for _ in $(seq 100); do
        if xwininfo -name "Cromohm 1.0" >/dev/null 2>&1; then
            kill "$program"
            exit 0
        fi
        kill -0 "$program" 2>/dev/null || { echo "the installed program ended early"; exit 1; }
        sleep 0.1
    done
    kill "$program"
    echo "the installed program showed no window"
    exit 1
' started "$work/root/usr/bin/cromohm"
echo "the packaged program starts and shows its window"
