#!/usr/bin/env bash
# Listens to Cromohm through Orca itself: Orca on a private session bus and a
# virtual display, speaking through a speech-dispatcher of its own whose only
# voice writes each text it is given to a file. A driver presses keys and
# asserts on what Orca says.
# Usage: orca_test.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [[ ${1:-} != --inside ]]; then
    exec dbus-run-session -- "$here/../support/on_virtual_display.sh" "$0" --inside "$(realpath "$1")"
fi
program=$2

# A home, runtime and configuration of its own: the reader's preferences and
# speech start fresh, and nothing of the user's reaches the test or back.
work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export SPOKEN=$work/spoken.txt
touch "$SPOKEN"

pids=()
cleanup() {
    kill "${pids[@]}" 2>/dev/null
    # The reader may take its time to shut down: a few seconds, then no more.
    for _ in $(seq 50); do
        running=0
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && running=1; done
        ((running)) || break
        sleep 0.1
    done
    kill -KILL "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
    [[ -n ${ORCA_TEST_LOG:-} ]] && cp "$work/orca.log" "$ORCA_TEST_LOG"
    rm -rf "$work"
}
trap cleanup EXIT

# Speech: no sound device, and each text appended to the file as one line.
echo "default_driver=null" >"$HOME/.libao"
speech=$work/speech
mkdir -p "$speech/modules"
cat >"$speech/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "es"
AudioOutputMethod "libao"
CONF
cat >"$speech/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $SPOKEN"
AddVoice "es" "MALE1" "es"
AddVoice "en" "MALE1" "en"
GenericLanguage "es" "es" "utf-8"
GenericLanguage "en" "en" "utf-8"
CONF
speech-dispatcher --run-single --timeout 0 --config-dir "$speech" --socket-path "$work/speech.sock" \
    --pid-file "$work/speech.pid" &
pids+=($!)
export SPEECHD_ADDRESS=unix_socket:$work/speech.sock

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done

# A window manager gives the window the focus, as on a desktop.
openbox --sm-disable 2>/dev/null &
pids+=($!)

"$here/orca_launch.py" --user-prefs "$work/orca" --debug-file "$work/orca.log" &
pids+=($!)
# The program comes once the reader speaks, so that it hears the window open.
for _ in $(seq 300); do
    [[ -s $SPOKEN ]] && break
    sleep 0.1
done

# Spanish numbers, with a decimal comma, as the window's users have them.
LC_ALL=es_ES.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null &
pids+=($!)

/usr/bin/python3 "$here/orca_check.py"
status=$?
((status == 0)) || { echo "Orca's log ends:"; tail -40 "$work/orca.log"; }
exit $status
