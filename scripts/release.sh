#!/usr/bin/env bash
# Makes the release files in dist/: the 64-bit and 32-bit Windows programs named with the version,
# the Linux edition's Debian package (hezhou-timer_<version>_<arch>.deb), and SHA256SUMS over them.
# The version is the project's (project(... VERSION) in CMakeLists.txt). Each is built from scratch
# in build/release/ with the tests off; the programs are reproducible, so anyone can rebuild the
# same commit and compare the checksums. The package passes its checks (scripts/package-linux.sh)
# before it is copied.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh

version=$(sed -n 's/^project(HezhouTimer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }

rm -rf dist
mkdir -p dist
build_program() {  # PRESET ARCH
    local dir="build/release/$1"
    rm -rf "$dir"
    cmake --preset "$1" -B "$dir" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir" --target hezhou -j"$(nproc)" >/dev/null
    cp "$dir/app/HezhouTimer.exe" "dist/HezhouTimer-$version-$2.exe"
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

(cd dist && sha256sum -- * >SHA256SUMS)
echo "Release $version in dist/:"
(cd dist && ls -l -- * && cat SHA256SUMS)
