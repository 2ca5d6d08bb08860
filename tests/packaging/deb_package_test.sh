#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a throw-away root and starts the
# program installed there on a virtual display until its window appears.
# A release package is also checked for stripping and hardening.
# Usage: deb_package_test.sh BUILD_FOLDER release|development
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build_package.sh"
build_package "$1"

[[ $(dpkg-deb --field "$package" Version) == 1.0.0.7 ]] || { echo "wrong package version"; exit 1; }
dpkg-deb --field "$package" Depends | grep -q libqt6widgets6 || { echo "the package does not depend on Qt"; exit 1; }

dpkg-deb --field "$package" Depends | grep -q fonts-urw-base35 || { echo "the package lacks the Symbol face"; exit 1; }

dpkg-deb --extract "$package" "$work/root"
for file in usr/bin/cromohm \
    usr/share/doc/cromohm/copyright \
    usr/share/doc/cromohm/changelog.gz \
    usr/share/man/man1/cromohm.1.gz \
    usr/share/applications/org.example.Cromohm.desktop \
    usr/share/metainfo/org.example.Cromohm.metainfo.xml \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.example.Cromohm.png; do
    [[ -f $work/root/$file ]] || { echo "the package lacks $file"; exit 1; }
done

program=$work/root/usr/bin/cromohm
if [[ $2 == release ]]; then
    elf=$(readelf --file-header --program-headers --sections --dynamic --dyn-syms --wide "$program")
    grep -q '\.symtab' <<<"$elf" && { echo "the installed program is not stripped"; exit 1; }
    grep -q 'Type:.*DYN' <<<"$elf" || { echo "the program is not position-independent"; exit 1; }
    grep -q GNU_RELRO <<<"$elf" || { echo "the program lacks RELRO"; exit 1; }
    grep -qE 'BIND_NOW|FLAGS.*\bNOW\b' <<<"$elf" || { echo "the program lacks BIND_NOW"; exit 1; }
    grep -q __stack_chk_fail <<<"$elf" || { echo "the program has no stack protector"; exit 1; }
    grep -q '__[a-z]*printf_chk' <<<"$elf" || { echo "the program's C library calls are not fortified"; exit 1; }
fi

# The photo reader is installed where the program finds it.
module=$(find "$work/root/usr/lib" -name cromohm_photo.so)
[[ -n $module ]] || { echo "the package lacks the photo reader"; exit 1; }
answer=$("$program" --photo "$work/root/usr/share/icons/hicolor/256x256/apps/org.example.Cromohm.png" 2>&1) || true
grep -q "No se encuentra el lector" <<<"$answer" && { echo "the installed program does not find its photo reader"; exit 1; }

manual=$(MANPATH="$work/root/usr/share/man" MANWIDTH=80 man -P cat cromohm 2>&1) || { echo "man cromohm failed: $manual"; exit 1; }
for heading in NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES ARCHIVOS AUTOR; do
    grep -q "^$heading" <<<"$manual" || { echo "the manual page has no $heading section"; exit 1; }
done

"$(dirname "${BASH_SOURCE[0]}")/../support/on_virtual_display.sh" bash -c '
    "$1" &
    program=$!
    for _ in $(seq 300); do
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
' started "$program"
echo "the packaged program starts and shows its window"
