#!/usr/bin/env bash
# Starts Cromohm on a virtual display inside a private D-Bus session with the
# accessibility bus, and reads its window as a screen reader does.
# Usage: screen_reader_test.sh PROGRAM
set -uo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ ${1:-} != --inside ]]; then
    # A session of its own, ended with everything it started when this returns.
    exec dbus-run-session -- "$here/../support/on_virtual_display.sh" "$0" --inside "$program"
fi
program=$2

# Qt never starts the accessibility bus; the launcher answers org.a11y.Bus's
# GetAddress and starts the bus and its registry.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
cleanup() {
    kill "${cromohm:-}" "$launcher" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
cromohm=$!

# Debian's own Python, which has the AT-SPI bindings.
/usr/bin/python3 "$here/screen_reader_check.py"
