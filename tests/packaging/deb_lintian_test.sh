#!/usr/bin/env bash
# Builds the Debian package and holds it to lintian's pedantic checks: any
# error or warning fails; the informational tags are printed for the record.
# Usage: deb_lintian_test.sh BUILD_FOLDER
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
package=$(echo "$work"/package/cromohm_*.deb)
[[ -f $package ]] || { echo "no package was built"; exit 1; }

lintian --pedantic --display-info --fail-on error,warning --no-tag-display-limit "$package"
echo "lintian accepts $(basename "$package")"
