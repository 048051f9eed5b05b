#!/usr/bin/env bash
# The 64-bit program links no atexit(): a static object with a destructor must fail its link with an
# error that names the rule, and the rule's library must cost nothing where no such object is.
# Usage: static_destructor_link.sh CXX LIBRARY WORK_DIR
set -uo pipefail
cxx=$1 library=$2 work=$3
mkdir -p "$work"
flags=(-Os -fno-exceptions -fno-rtti -nostartfiles -Wl,-e,ProgramEntry -Wl,--disable-runtime-pseudo-reloc
       -Wl,--disable-auto-import -static)
cat >"$work/with.cpp" <<'CPP'
#include <string>
std::string kept(40, 'x');  // a static object with a destructor
extern "C" void ProgramEntry() {}
CPP
cat >"$work/without.cpp" <<'CPP'
extern "C" void ProgramEntry() {}
CPP
status=0
if output=$("$cxx" "${flags[@]}" "$work/with.cpp" "$library" -o "$work/with.exe" 2>&1); then
    echo "FAIL a static object with a destructor linked"
    status=1
elif ! grep -q "StaticObjectsWithDestructorsAreNotSupportedInThisProgram" <<<"$output"; then
    echo "FAIL the link failed without naming the rule:"
    echo "$output"
    status=1
fi
if ! output=$("$cxx" "${flags[@]}" "$work/without.cpp" "$library" -o "$work/without.exe" 2>&1); then
    echo "FAIL a program without such an object did not link:"
    echo "$output"
    status=1
fi
[ "$status" = 0 ] && echo "ok   a static object with a destructor fails the link by the rule's name"
exit "$status"
