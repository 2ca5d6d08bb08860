#!/usr/bin/env bash
# Runs clang-tidy with the project's configuration over our own sources.
# Usage: clang_tidy.sh SOURCE_FOLDER BUILD_FOLDER (with compile_commands.json)
set -euo pipefail
source=$1 build=$2
cd "$source"
find model photo ui tests tools bench -name '*.cpp' -not -path 'tests/fuzz/*' -print0 \
    | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" --quiet
