#!/usr/bin/env bash
# Without a display it can reach (none set, an empty or unreachable DISPLAY, a
# WAYLAND_DISPLAY naming no socket) the program says so in one Spanish line
# and exits with 1, instead of aborting.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
failures=0

expect_plain_failure() {
    local case=$1
    shift
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    if ((status != 1)); then
        echo "$case: expected exit status 1, got $status"
        failures=$((failures + 1))
    elif [[ $(wc -l <<<"$output") -ne 1 || $output != *"pantalla gráfica"* ]]; then
        echo "$case: expected one line about the display, got: $output"
        failures=$((failures + 1))
    else
        echo "ok, $case: $output"
    fi
}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

expect_plain_failure "no display set"
expect_plain_failure "unreachable DISPLAY" DISPLAY=:199
expect_plain_failure "empty DISPLAY" DISPLAY=
expect_plain_failure "WAYLAND_DISPLAY without a socket" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-199
exit $((failures > 0))
