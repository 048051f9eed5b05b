#!/usr/bin/env bash
# Builds the Linux edition's Debian package with CPack from preset linux, unpacks it into
# BUILD/installed (dpkg-deb -x, the tree a `dpkg -i` would install under /) and checks it:
# lintian, desktop-file-validate, appstreamcli, and the unpacked tree (tests/linux/package).
# Prints the package's path last.
#   bash scripts/package-linux.sh          in build/linux, the preset's folder
#   bash scripts/package-linux.sh DIR      in DIR, from scratch and with the tests off (release.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh --linux --package

if [ $# -ge 1 ]; then
    build=$(realpath -m "$1")
    case $build in
        "$root"/build/?*) ;;
        *) echo "package-linux: the build folder must lie under build/ (it is made afresh)" >&2; exit 2 ;;
    esac
    rm -rf "$build"
    cmake --preset linux -B "$build" -DBUILD_TESTING=OFF >/dev/null
else
    build=$root/build/linux
    # The tests need GoogleTest's sources; without them the program is built alone (as run-linux.sh does).
    testing=()
    [ -d /usr/src/googletest ] || testing=(-DBUILD_TESTING=OFF)
    cmake --preset linux "${testing[@]}" >/dev/null
fi
# Only what the package holds; CPack installs from the build without building anything itself.
cmake --build "$build" -j"$(nproc)" --target hezhou_qt hezhou_icons hezhou_docs
rm -f "$build"/hezhou-timer_*.deb
# Every file in the package dated at the release (the changelog's newest entry): with the build's
# reproducible program, the same commit gives the same package, byte for byte.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l resources/linux/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/hezhou-timer_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package-linux: CPack made no package" >&2; exit 1; }
deb=${debs[0]}

rm -rf "$build/installed"
dpkg-deb -x "$deb" "$build/installed"
python3 tests/linux/package/check_package.py "$deb" "$build/installed"
echo "$deb"
