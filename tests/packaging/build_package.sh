# Sourced by the package tests: builds the Debian package of a build folder
# into a throw-away folder, removed on exit, and names it in $package.
# Usage: build_package BUILD_FOLDER
build_package() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cpack --config "$1/CPackConfig.cmake" -B "$work/package" >/dev/null
    package=$(echo "$work"/package/cromohm_*.deb)
    [[ -f $package ]] || { echo "no package was built"; exit 1; }
}
