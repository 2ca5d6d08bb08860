#!/usr/bin/env bash
# The band colour learner writes no table, and fails, where it has nothing to
# learn from: a table of textbook colours alone would pass for a learnt one.
# Usage: band_learner_refusal_test.sh LEARNER
set -uo pipefail
learner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# refuses NAME LABELS EXPECTED_MESSAGE: exit 1, nothing on standard output, the reason on standard error.
refuses() {
    local name=$1 labels=$2 message=$3
    QT_QPA_PLATFORM=offscreen "$learner" "$labels" >"$work/out" 2>"$work/err"
    local status=$?
    if [[ $status != 1 || -s $work/out ]] || ! grep -qF -- "$message" "$work/err"; then
        echo "FAIL $name: exit $status, $(wc -c <"$work/out") bytes written; standard error:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

header=$'file\tohms\ttolerance_percent\tbands\tset'
refuses "no labels file" "$work/absent.tsv" "$work/absent.tsv:"

printf '%s\n' $'file\tohms\ttolerance_percent\tbands' $'a.jpg\t100\t5\tmarrón,negro,marrón,dorado' >"$work/no-set.tsv"
refuses "a column missing" "$work/no-set.tsv" "falta la columna set"

printf '%s\n' "$header" $'absent.jpg\t100\t5\tmarrón,negro,marrón,dorado\tA' \
    $'empty.jpg\t100\t5\tmarrón,negro,marrón,dorado\tA' >"$work/labels.tsv"
: >"$work/empty.jpg"
refuses "no photo to learn from" "$work/labels.tsv" "ninguna foto muestra las franjas de su etiqueta"

exit $((failures > 0))
