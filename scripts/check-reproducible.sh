#!/usr/bin/env bash
# Builds the program of a preset a second time, from a copy of the sources in another folder whose
# files all carry other times (as another checkout's would), into another build folder, and compares
# it byte for byte with the program already built: the same sources must give the same executable
# wherever and whenever they are checked out and built. For the Linux edition (preset linux) the
# Debian package is made again too (scripts/package-linux.sh, with its checks) and compared.
# Usage: check-reproducible.sh PRESET [BUILD]
#   after `cmake --build --preset PRESET` (and for linux `bash scripts/package-linux.sh`); BUILD is the
#   folder of that first build, build/PRESET by default (release.sh passes its own).
set -euo pipefail
preset=${1:?usage: check-reproducible.sh PRESET [BUILD]}
root=$(cd "$(dirname "$0")/.." && pwd)
first=$(realpath -m "${2:-$root/build/$preset}")
compared=()
case $preset in
    linux)
        compared=(app/hezhou-timer)
        debs=("$first"/hezhou-timer_*.deb)
        [ -f "${debs[0]}" ] || { echo "no package in $first: run scripts/package-linux.sh first" >&2; exit 1; }
        compared+=("$(basename "${debs[0]}")")
        ;;
    *) compared=(app/HezhouTimer.exe) ;;
esac
for file in "${compared[@]}"; do
    [ -f "$first/$file" ] || { echo "no $first/$file: build the preset first" >&2; exit 1; }
done

scratch=$(mktemp -d /tmp/hezhou-repro.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# Tracked and untracked-but-not-ignored files that exist: what the first build compiled.
mkdir -p "$scratch/other-source"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$scratch/other-source/")
# Another checkout's times: nothing in the build may depend on when the files were written.
find "$scratch/other-source" -exec touch -h -d @1000000000 {} +

if [ "$preset" = linux ]; then
    again=$scratch/other-source/build/again
    if ! bash "$scratch/other-source/scripts/package-linux.sh" "$again" >"$scratch/package.log" 2>&1; then
        cat "$scratch/package.log" >&2
        echo "FAIL linux: the package could not be made again (above)" >&2
        exit 1
    fi
else
    again=$scratch/other-build
    cmake -S "$scratch/other-source" --preset "$preset" -B "$again" -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$again" --target hezhou -j"$(nproc)" >/dev/null
fi

failed=0
for file in "${compared[@]}"; do
    if cmp -s "$first/$file" "$again/$file"; then
        echo "ok   $preset: $file is the same from another folder and other file times" \
             "($(stat -c %s "$first/$file") bytes, sha256 $(sha256sum "$first/$file" | cut -c1-16)...)"
    else
        echo "FAIL $preset: $file differs between two folders ($(stat -c %s "$first/$file") and" \
             "$(stat -c %s "$again/$file" 2>/dev/null || echo no) bytes; $(cmp -l "$first/$file" "$again/$file" 2>/dev/null | wc -l)" \
             "differ), first at:"
        cmp -l "$first/$file" "$again/$file" 2>/dev/null | head -5 || true
        failed=1
    fi
done
exit "$failed"
