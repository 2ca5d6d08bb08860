#!/usr/bin/env bash
# Checks that our own sources follow the committed .clang-format.
# Usage: clang_format.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
find model ui tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | xargs -0 clang-format --dry-run --Werror
