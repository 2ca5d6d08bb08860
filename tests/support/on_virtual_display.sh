#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, then stops the display.
# The server picks a free display itself and says when it accepts clients, so
# tests that follow one another never race for a display number, a lock file
# or an authority file, as choosing a number from outside can. Nor does it
# reset when its last client leaves: a client that came as it reset (the
# program, just after the check that the server lets clients in, or a window
# probe's next query) was left hanging, or turned away, about once in two
# hundred starts on a busy machine.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -euo pipefail

folder=$(mktemp -d)
mkfifo "$folder/ready"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$folder/ready" 2>"$folder/log" &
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
export DISPLAY=:$number XAUTHORITY=
# The command starts once a client has been let in (or ten seconds have passed);
# where it fails, what the server said is shown beside its own words.
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
"$@" || {
    status=$?
    if [[ -s $folder/log ]]; then
        echo "the virtual display :$number said:" >&2
        cat "$folder/log" >&2
    fi
    exit "$status"
}
