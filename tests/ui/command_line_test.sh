#!/usr/bin/env bash
# --help and --version answer in Spanish without a display; anything else is
# turned away in one line with status 2.
# Usage: command_line_test.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
failures=0

check() {
    local case=$1 expected_status=$2 pattern=$3
    shift 3
    local output status
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" 2>&1)
    status=$?
    if ((status != expected_status)) || ! grep -qF -- "$pattern" <<<"$output"; then
        echo "$case: expected status $expected_status and \"$pattern\", got $status: $output"
        failures=$((failures + 1))
    else
        echo "ok, $case"
    fi
}

check "--help" 0 "Uso: cromohm [--help | --version]" --help
check "--help says what it is" 0 "código de colores" --help
check "--help names the version" 0 "$version" --help
check "--version" 0 "Cromohm $version" --version
check "--version names the licence" 0 "Licencia MIT" --version
check "an unknown option" 2 "argumento no reconocido: «-x»; pruebe «cromohm --help»" -x
check "a file name" 2 "argumento no reconocido: «resistor.txt»" resistor.txt
check "one argument too many" 2 "argumento no reconocido: «--version»" --help --version

output=$("$program" --bogus 2>&1)
[[ $(wc -l <<<"$output") -eq 1 ]] || { echo "an unknown argument gets more than one line: $output"; failures=$((failures + 1)); }
exit $((failures > 0))
