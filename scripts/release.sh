#!/usr/bin/env bash
# Makes the release files in dist/: the 64-bit and 32-bit Windows programs named with the version,
# the Linux edition's Debian package (hezhou-timer_<version>_<arch>.deb), and SHA256SUMS over them.
# The version is the project's (project(... VERSION) in CMakeLists.txt). Each is built from scratch
# in build/release/ with the tests off, then built once more from a copy of the sources in another
# folder with other file times and compared byte for byte (scripts/check-reproducible.sh): anyone can
# rebuild the same commit and compare the checksums. The package passes its checks
# (scripts/package-linux.sh) before it is copied.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh

version=$(sed -n 's/^project(HezhouTimer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }

rm -rf dist
mkdir -p dist
compared=()
# Rebuilds PRESET's files from another folder and compares them with those in DIR; SHIPPED names them in dist/.
compare_again() {  # PRESET DIR SHIPPED...
    local preset=$1 dir=$2
    shift 2
    if ! bash scripts/check-reproducible.sh "$preset" "$dir" >"$dir.reproducible.log" 2>&1; then
        cat "$dir.reproducible.log" >&2
        echo "release: a second build of $preset from another folder differs (above)" >&2
        exit 1
    fi
    compared+=("$@")
}
build_program() {  # PRESET ARCH
    local dir="build/release/$1"
    rm -rf "$dir"
    cmake --preset "$1" -B "$dir" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir" --target hezhou -j"$(nproc)" >/dev/null
    cp "$dir/app/HezhouTimer.exe" "dist/HezhouTimer-$version-$2.exe"
    compare_again "$1" "$dir" "HezhouTimer-$version-$2.exe"
}
build_program windows x64
build_program windows32 x86
mkdir -p build/release
if ! bash scripts/package-linux.sh build/release/linux >build/release/linux-package.log 2>&1; then
    cat build/release/linux-package.log >&2
    echo "release: the Linux package failed (above)" >&2
    exit 1
fi
deb=$(tail -n 1 build/release/linux-package.log)
case $deb in
    */hezhou-timer_"$version"_*.deb) cp "$deb" dist/ ;;
    *) echo "release: the Linux package is not version $version: $deb" >&2; exit 1 ;;
esac
compare_again linux build/release/linux "$(basename "$deb")"

(cd dist && sha256sum -- * >SHA256SUMS)
echo "Release $version in dist/:"
(cd dist && ls -l -- * && cat SHA256SUMS)
for file in "${compared[@]}"; do
    echo "$file: rebuilt from a copy of the sources in another folder, with other file times, and the same byte for byte"
done
