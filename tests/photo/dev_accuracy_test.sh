#!/usr/bin/env bash
# The photo reader keeps what it reached on the labelled photos beside the
# project: at least as many values right in each collection, and no more
# values read wrong; and as much under a cool and a warm light, and a cool
# light bright enough to clip, on copies of those photos with their colours
# cast. Skipped (77) where the photos are absent.
# Usage: dev_accuracy_test.sh PROGRAM PHOTOS_FOLDER
set -uo pipefail
program=$1 photos=$2
if [[ ! -f $photos/evaluate.py || ! -f $photos/dev/labels.tsv ]]; then
    echo "no labelled photos at $photos: skipped"
    exit 77
fi

# Values right (two fewer than reached on 2026-12-15, for builds whose
# arithmetic differs in the last place), and values read wrong (one more).
declare -A floor=([A]=98 [B]=54 [C]=61)
most_wrong=1
declare -A cast_floor=([cool]=211 [warm]=213 [clipping]=208)
declare -A cast_most_wrong=([cool]=3 [warm]=2 [clipping]=2)
# Channel gains (red, green, blue, on a colour matrix's diagonal) as a
# camera's white balance would give them: darkening only, so that nothing
# clips; or, for the clipping light, raising green and blue until a white
# backdrop and the palest bodies clip.
declare -A cast_matrix=([cool]="0.78 0 0 0 0.9 0 0 0 1" [warm]="1 0 0 0 0.92 0 0 0 0.78"
    [clipping]="0.88 0 0 0 1.05 0 0 0 1.15")

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

score() {
    python3 "$photos/evaluate.py" --labels "$1" -- "$program" --photo 2>&1
}

report=$(score "$photos/dev/labels.tsv")
echo "$report"
for set in A B C; do
    right=$(awk -v set="$set" '$1 == set && $2 ~ /^[0-9]+$/ { print $4 }' <<<"$report")
    if [[ -z $right ]] || ((right < floor[$set])); then
        fail "collection $set: ${right:-no} values right, fewer than ${floor[$set]}"
    fi
done
wrong=$(sed -n 's/.*read wrong: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
if [[ -z $wrong ]] || ((wrong > most_wrong)); then
    fail "${wrong:-no count of} values read wrong, more than $most_wrong"
fi

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
for light in cool warm clipping; do
    mkdir "$copies/$light"
    cp "$photos/dev/labels.tsv" "$copies/$light/"
    # shellcheck disable=SC2016 # the quoted script expands its own arguments
    find "$photos/dev" -maxdepth 1 -name '*.jpg' -print0 |
        xargs -0 -P "$(nproc)" -I{} sh -c \
            'convert "$1" -color-matrix "$2" -quality 90 "$3/$(basename "$1")"' sh {} \
            "${cast_matrix[$light]}" \
            "$copies/$light"
    report=$(score "$copies/$light/labels.tsv")
    echo "under a $light light:"
    tail -1 <<<"$report"
    right=$(sed -n 's/.*value right: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
    wrong=$(sed -n 's/.*read wrong: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
    if [[ -z $right ]] || ((right < cast_floor[$light])); then
        fail "under a $light light: ${right:-no} values right, fewer than ${cast_floor[$light]}"
    fi
    if [[ -z $wrong ]] || ((wrong > cast_most_wrong[$light])); then
        fail "under a $light light: ${wrong:-no count of} values read wrong, more than ${cast_most_wrong[$light]}"
    fi
done
exit $((failures > 0))
