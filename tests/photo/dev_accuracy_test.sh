#!/usr/bin/env bash
# The photo reader keeps what it reached on the labelled photos beside the
# project: at least as many values right in each collection, and no more
# values read wrong. Skipped (77) where those photos are absent.
# Usage: dev_accuracy_test.sh PROGRAM PHOTOS_FOLDER
set -uo pipefail
program=$1 photos=$2
if [[ ! -f $photos/evaluate.py || ! -f $photos/dev/labels.tsv ]]; then
    echo "no labelled photos at $photos: skipped"
    exit 77
fi

# Values right in each collection (two fewer than reached on 2026-12-15, for builds
# whose arithmetic differs in the last place), and values read wrong in all (one more,
# still under 2 % of the photos).
declare -A floor=([A]=92 [B]=35 [C]=39)
most_wrong=4

report=$(python3 "$photos/evaluate.py" --labels "$photos/dev/labels.tsv" -- "$program" --photo 2>&1)
echo "$report"
failures=0
for set in A B C; do
    right=$(awk -v set="$set" '$1 == set && $2 ~ /^[0-9]+$/ { print $4 }' <<<"$report")
    if [[ -z $right ]] || ((right < floor[$set])); then
        echo "collection $set: ${right:-no} values right, fewer than ${floor[$set]}"
        failures=$((failures + 1))
    fi
done
wrong=$(sed -n 's/.*read wrong: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
if [[ -z $wrong ]] || ((wrong > most_wrong)); then
    echo "${wrong:-no count of} values read wrong, more than $most_wrong"
    failures=$((failures + 1))
fi
exit $((failures > 0))
