#!/usr/bin/env bash
# On a real X server the window carries the class its desktop entry names
# (StartupWMClass) and its icon.
# Usage: window_identity_test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$1 entry=$2

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $expected ]] || { echo "the desktop entry names no window class"; exit 1; }

properties=$("$(dirname "${BASH_SOURCE[0]}")/../support/on_virtual_display.sh" bash -c '
    "$1" &
    program=$!
    # Polled rather than given a fixed time: a loaded machine may take longer to map the window.
    for _ in $(seq 300); do
        found=$(xprop -name "Cromohm 1.0" WM_CLASS _NET_WM_ICON 2>/dev/null | grep -E "^WM_CLASS|Icon \(" || true)
        grep -q "^WM_CLASS" <<<"$found" && grep -q "Icon (" <<<"$found" && break
        sleep 0.1
    done
    echo "$found"
    kill "$program"
' identity "$program")

grep -qF "WM_CLASS(STRING) = \"$expected\", \"$expected\"" <<<"$properties" \
    || { echo "window class is not \"$expected\": $properties"; exit 1; }
grep -qF "Icon (32 x 32)" <<<"$properties" || { echo "the window shows no icon"; exit 1; }
echo "window class \"$expected\", with its icon"
