#!/usr/bin/env bash
# The photo reader's figures on the labelled photos beside the project, as
# their own scorer gives them: photos read, values and tolerances right, and
# values read wrong, for each collection.
# Usage: bench/photo_accuracy.sh [BUILD_FOLDER] [SCORER OPTIONS...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/release}
shift || true
photos=../shared/photos
if [[ ! -f $photos/evaluate.py ]]; then
    echo "photo_accuracy: no labelled photos at $photos" >&2
    exit 1
fi
exec python3 "$photos/evaluate.py" --labels "$photos/dev/labels.tsv" "$@" -- "$build/ui/cromohm" --photo
