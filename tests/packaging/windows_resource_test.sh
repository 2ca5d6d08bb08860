#!/usr/bin/env bash
# Compiles the Windows resource script with the MinGW resource compiler and
# checks that the result carries the icon and the version block.
# Usage: windows_resource_test.sh RESOURCE_SCRIPT COMPANY COPYRIGHT
set -euo pipefail
script=$1 company=$2 copyright=$3
windres=x86_64-w64-mingw32-windres

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The host's C preprocessor stands in for MinGW's; the script needs no headers.
"$windres" --preprocessor=cpp -i "$script" -O res -o "$work/cromohm.res"
"$windres" -i "$work/cromohm.res" -O rc >"$work/decompiled.rc"

# windres writes non-ASCII characters of a wide string as octal escapes of their UTF-16 units.
wide() {
    python3 -c 'import sys; print("".join(c if ord(c) < 128 else "\\%o" % ord(c) for c in sys.argv[1]))' "$1"
}

failures=0
expect() {
    if ! grep -qF -- "$1" "$work/decompiled.rc"; then
        echo "missing from the compiled resources: $1"
        failures=$((failures + 1))
    fi
}
expect 'LANGUAGE 10, 11'
expect 'Type: icon'
expect 'FILEVERSION 1, 0, 0, 7'
expect 'PRODUCTVERSION 1, 0, 0, 7'
expect 'BLOCK "2C0A04E4"'
expect 'VALUE "FileVersion", "1.0.0.7"'
expect 'VALUE "ProductVersion", "1.0.0.0"'
expect "VALUE \"CompanyName\", \"$company\""
expect "VALUE \"LegalCopyright\", L\"$(wide "$copyright")\""
for empty in FileDescription InternalName LegalTrademarks OriginalFilename ProductName Comments; do
    expect "VALUE \"$empty\", \"\""
done
expect 'VALUE "Translation", 0x2c0a, 1252'

if ((failures > 0)); then
    cat "$work/decompiled.rc"
    exit 1
fi
echo "resource script compiles with the icon and the version block"
