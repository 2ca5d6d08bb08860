#!/usr/bin/env bash
# How the photo reader does on photos it has not learnt from. First, as more
# photos of the same parts from the same cameras would find it: each
# collection's photos, every fourth in turn, are left out of learning the band
# colours, and read with the tables learnt from the rest. Then, as photos of
# other parts would: each value's photos of the first two collections (and
# each quarter of the third, one photo a value) are left out in turn. Last, as
# a camera it has never seen would find it, each collection is read with the
# tables learnt from the other two. Builds a copy of the project in a folder of
# its own; takes a few minutes.
# Usage: bench/photo_cross_validation.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
photos=$(cd ../shared/photos 2>/dev/null && pwd) || {
    echo "photo_cross_validation: no labelled photos at ../shared/photos" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src" "$work/folds" "$work/results"
git ls-files -z | xargs -0 cp --parents -t "$work/src"
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROMOHM_BUILD_BENCHMARKS=OFF \
    -DCROMOHM_STATIC_CHECKS=OFF >/dev/null
cmake --build "$work/build" --target learn_band_colours cromohm cromohm_photo >/dev/null
ln -s "$photos"/dev/*.jpg "$work/folds/"

labels=$photos/dev/labels.tsv
keyed=$work/keyed.tsv
# Reads the photos of one key, with the tables learnt from the photos of every other.
leaveOut() {
    local key=$1
    for part in train test; do
        head -1 "$labels" >"$work/folds/$part-$key.tsv"
        awk -F'\t' -v key="$key" -v part="$part" '(part == "test") == ($1 == key)' "$keyed" | cut -f2- \
            >>"$work/folds/$part-$key.tsv"
    done
    QT_QPA_PLATFORM=offscreen "$work/build/tools/learn_band_colours" "$work/folds/train-$key.tsv" \
        >"$work/src/photo/band_colour_table.inc" 2>/dev/null
    cmake --build "$work/build" --target cromohm_photo >/dev/null
    python3 "$photos/evaluate.py" --labels "$work/folds/test-$key.tsv" -- "$work/build/ui/cromohm" --photo 2>&1 |
        sed -n "s/^photos: \([0-9]*\), value right: \([0-9]*\).*read wrong: \([0-9]*\).*/${key:0:1} $key \1 \2 \3/p"
}

# The figures of each collection, and of all, over the folds of one kind.
byCollection() {
    awk '{ photos[$1] += $3; right[$1] += $4; wrong[$1] += $5; all += $3; allRight += $4; allWrong += $5 }
         END {
             for (set in photos)
                 printf "%s: %d photos, %d right (%.1f %%), %d read wrong\n", set, photos[set], right[set],
                        100 * right[set] / photos[set], wrong[set]
             printf "all: %d photos, %d right (%.1f %%), %d read wrong\n", all, allRight, 100 * allRight / all,
                    allWrong
         }' "$1" | sort
}

echo "Photos left out of learning, a quarter of each collection at a time:"
awk -F'\t' 'NR > 1 { key = $5 (n[$5]++ % 4); print key "\t" $0 }' "$labels" >"$keyed"
for key in $(cut -f1 "$keyed" | sort -u); do
    leaveOut "$key"
done >"$work/results/photo-folds"
byCollection "$work/results/photo-folds"

echo "Values left out of learning:"
awk -F'\t' 'NR > 1 { key = ($5 == "C") ? "C" (n++ % 4) : $5 "_" $2 "_" $3; print key "\t" $0 }' "$labels" >"$keyed"
for key in $(cut -f1 "$keyed" | sort -u); do
    leaveOut "$key"
done | tee "$work/results/folds" | awk '{ printf "  %-12s %3d of %3d right, %d wrong\n", $2, $4, $3, $5 }'
byCollection "$work/results/folds"

echo "Collections left out of learning, as cameras never seen:"
awk -F'\t' 'NR > 1 { print $5 "\t" $0 }' "$labels" >"$keyed"
for key in $(cut -f1 "$keyed" | sort -u); do
    leaveOut "$key"
done | awk '{ printf "%s: %d photos, %d right (%.1f %%), %d read wrong\n", $1, $3, $4, 100 * $4 / $3, $5 }'
