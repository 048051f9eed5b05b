#!/usr/bin/env bash
# Builds the program of a Windows preset a second time, from a copy of the sources in another folder
# into another build folder, and compares it byte for byte with the program already built by that
# preset: the same sources must give the same executable wherever they are built.
# Usage: check-reproducible.sh PRESET   (after `cmake --build --preset PRESET`)
set -euo pipefail
preset=${1:?usage: check-reproducible.sh PRESET}
root=$(cd "$(dirname "$0")/.." && pwd)
built="$root/build/$preset/app/HezhouTimer.exe"
[ -f "$built" ] || { echo "no $built: build the preset first" >&2; exit 1; }

scratch=$(mktemp -d /tmp/hezhou-repro.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
# Tracked and untracked-but-not-ignored files that exist: what the first build compiled.
mkdir -p "$scratch/other-source"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents -t "$scratch/other-source/")

cmake -S "$scratch/other-source" --preset "$preset" -B "$scratch/other-build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$scratch/other-build" --target hezhou -j"$(nproc)" >/dev/null
again="$scratch/other-build/app/HezhouTimer.exe"
if cmp -s "$built" "$again"; then
    echo "ok   $preset: two builds in different folders give the same program ($(stat -c %s "$built") bytes," \
         "sha256 $(sha256sum "$built" | cut -c1-16)...)"
    exit 0
fi
echo "FAIL $preset: the program differs between two folders ($(cmp -l "$built" "$again" | wc -l) bytes), first at:"
cmp -l "$built" "$again" | head -5
exit 1
