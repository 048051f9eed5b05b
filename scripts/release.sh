#!/usr/bin/env bash
# Makes the release files in dist/: the 64-bit and 32-bit Windows programs named with the version,
# and SHA256SUMS over them. The version is the project's (project(... VERSION) in CMakeLists.txt).
# Each program is built from scratch in build/release/ with the tests off; the builds are
# reproducible, so anyone can rebuild the same commit and compare the checksums.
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

(cd dist && sha256sum -- * >SHA256SUMS)
echo "Release $version in dist/:"
(cd dist && ls -l -- * && cat SHA256SUMS)
