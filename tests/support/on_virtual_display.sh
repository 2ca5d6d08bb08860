#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, then stops the display.
# The server picks a free display itself and says when it accepts clients, so
# tests that follow one another never race for a display number, a lock file
# or an authority file, as choosing a number from outside can.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -euo pipefail

folder=$(mktemp -d)
mkfifo "$folder/ready"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$folder/ready" 2>"$folder/log" &
server=$!
stop() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$folder"
}
trap stop EXIT

if ! read -r -t 60 number <"$folder/ready"; then
    echo "the virtual display did not start: $(cat "$folder/log")" >&2
    exit 1
fi
DISPLAY=:$number XAUTHORITY= "$@"
