#!/usr/bin/env bash
# On a real X server the window carries the class its desktop entry names
# (StartupWMClass) and its icon.
# Usage: window_identity_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$1 entry=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $expected ]] || { echo "the desktop entry names no window class"; exit 1; }

properties=$(xvfb-run --auto-servernum bash -c '
    "$1" &
    program=$!
    for _ in $(seq 100); do
        xwininfo -name "Cromohm 1.0" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.3 # the icon and class are set as the window is mapped
    xprop -name "Cromohm 1.0" WM_CLASS _NET_WM_ICON | grep -E "^WM_CLASS|Icon \("
    kill "$program"
' identity "$program")

grep -qF "WM_CLASS(STRING) = \"$expected\", \"$expected\"" <<<"$properties" \
    || { echo "window class is not \"$expected\": $properties"; exit 1; }
grep -qF "Icon (32 x 32)" <<<"$properties" || { echo "the window shows no icon"; exit 1; }
echo "window class \"$expected\", with its icon"
