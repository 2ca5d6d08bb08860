#!/usr/bin/env bash
# Builds the Debian package and holds it to lintian's pedantic checks: any
# error or warning fails; the informational tags are printed for the record.
# Usage: deb_lintian_test.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build_package.sh"
build_package "$1"

lintian --pedantic --display-info --fail-on error,warning --no-tag-display-limit "$package"
echo "lintian accepts $(basename "$package")"
