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

check "--help" 0 "Uso: cromohm [--help | --version | --decode TEXTO... | --photo FOTO...]" --help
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
# --photo: a clear reason for each file it cannot read, on standard error, and the others still read.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/empty.jpg"
echo "not a picture" >"$scratch/notes.jpg"
printf '\xff\xd8\xff\xe0\x00\x10JFIF\x00' >"$scratch/truncated.jpg"
# A PNG whose header claims 30000 x 30000 pixels: refused before it is decoded.
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x75\x30\x00\x00\x75\x30\x08\x02\x00\x00\x00\xe9\x45\x6f\xed\x00\x00\x00\x00IDAT\x35\xaf\x06\x1e' >"$scratch/huge.png"
check "--photo without a photo" 2 "falta la foto que leer" --photo
check "--photo of an empty file" 1 "$scratch/empty.jpg: El archivo está vacío." --photo "$scratch/empty.jpg"
check "--photo of a text file" 1 "$scratch/notes.jpg: No es una imagen que se pueda leer" --photo "$scratch/notes.jpg"
check "--photo of a truncated JPEG" 1 "$scratch/truncated.jpg: La imagen está dañada o incompleta." --photo "$scratch/truncated.jpg"
check "--photo of a huge PNG" 1 "$scratch/huge.png: La imagen es demasiado grande: 30000 × 30000 píxeles." --photo "$scratch/huge.png"
check "--photo of a folder" 1 "$scratch: Es una carpeta, no una foto." --photo "$scratch"
check "--photo of a missing file" 1 "$scratch/none.png: No existe el archivo." --photo "$scratch/none.png"
# A WebP picture is decoded (here a plain grey one, with nothing on it).
if convert -size 320x240 xc:'#c8c8c0' "$scratch/plain.webp" 2>/dev/null; then
    check "--photo of a WebP picture" 1 "$scratch/plain.webp: No se encuentra ningún resistor en la foto." \
        --photo "$scratch/plain.webp"
fi
lines=$(env -u DISPLAY "$program" --photo "$scratch/empty.jpg" "$scratch" "$scratch/notes.jpg" 2>&1 | wc -l)
[[ $lines -eq 3 ]] || { echo "--photo did not answer for each of three files: $lines lines"; failures=$((failures + 1)); }

exit $((failures > 0))
