#!/usr/bin/env bash
# Without any display the program says so in one line and fails, instead of aborting.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
if ((status == 0 || status > 128)); then
    echo "expected a plain failure, got exit status $status"
    exit 1
fi
if [[ $(wc -l <<<"$output") -ne 1 || $output != *"pantalla gráfica"* ]]; then
    echo "expected one line about the missing display, got: $output"
    exit 1
fi
echo "ok: $output"
