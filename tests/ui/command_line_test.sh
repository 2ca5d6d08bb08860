#!/usr/bin/env bash
# --help, --version and --decode answer in Spanish without a display;
# anything else is turned away in one line with status 2.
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

check "--help" 0 "Uso: cromohm [--help | --version | --decode TEXTO...]" --help
check "--help documents --decode" 0 "EIA-96" --help
check "--help says what it is" 0 "código de colores" --help
check "--help names the version" 0 "$version" --help
check "--version" 0 "Cromohm $version" --version
check "--version names the licence" 0 "Licencia MIT" --version
check "an unknown option" 2 "argumento no reconocido: «-x»; pruebe «cromohm --help»" -x
check "a file name" 2 "argumento no reconocido: «resistor.txt»" resistor.txt
check "one argument too many" 2 "argumento no reconocido: «--version»" --help --version

# --decode: every reading on standard output, one a line, the likeliest first;
# nothing readable: one line on standard error and status 1.
decode() {
    local case=$1 expected_status=$2 expected_out=$3 expected_err=$4
    shift 4
    local out err status
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=es_AR.UTF-8 "$program" --decode "$@" 2>&1 >/dev/null)
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=es_AR.UTF-8 "$program" --decode "$@" 2>/dev/null)
    status=$?
    if ((status != expected_status)) || [[ $out != "$expected_out" || $err != "$expected_err" ]]; then
        printf '%s: expected %s, "%s", "%s"; got %s, "%s", "%s"\n' "$case" "$expected_status" "$expected_out" \
            "$expected_err" "$status" "$out" "$err"
        failures=$((failures + 1))
    else
        echo "ok, $case"
    fi
}

decode "a value" 0 "4,7 kΩ (amarillo, violeta, rojo)" "" 4k7
decode "arguments joined by spaces" 0 "4,7 kΩ ±5 % (amarillo, violeta, rojo, dorado)" "" amarillo violeta rojo dorado
decode "one argument with spaces" 0 "4,7 kΩ ±5 % (amarillo, violeta, rojo, dorado)" "" "4k7 ±5 %"
decode "both ends" 0 "10 kΩ ±1 % (marrón, negro, negro, rojo, marrón)
120 Ω ±1 % (marrón, rojo, negro, negro, marrón) desde el otro extremo" "" marrón-negro-negro-rojo-marrón
decode "an SMD code read two ways" 0 "4,7 kΩ (SMD 472)
472 Ω" "" 472
decode "EIA-96" 0 "10 kΩ (EIA-96 01C)" "" 01C
decode "six bands" 0 "10 kΩ ±1 % 100 ppm/K (marrón, negro, negro, rojo, marrón, marrón)" "" \
    marrón negro negro rojo marrón marrón
decode "nothing readable" 1 "" "cromohm: «celeste» no es un color de franja; ¿azul?" celeste rojo negro
decode "nothing typed" 1 "" "cromohm: Escriba un valor."
out=$(env -u DISPLAY LC_ALL=C.UTF-8 "$program" --decode 4k7)
[[ $out == "4.7 kΩ (amarillo, violeta, rojo)" ]] || { echo "the C locale's separator is not used: $out"; failures=$((failures + 1)); }

output=$("$program" --bogus 2>&1)
[[ $(wc -l <<<"$output") -eq 1 ]] || { echo "an unknown argument gets more than one line: $output"; failures=$((failures + 1)); }
exit $((failures > 0))
