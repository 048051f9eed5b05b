#!/usr/bin/env bash
# The program's constant data is read-only: it has a .rdata section that the loader maps read-only, and
# every vtable the link map places (the window procedures' objects, the COM objects other processes
# call into) lies in a read-only section, where no stray write can redirect a call.
# Usage: check_read_only_data.sh OBJDUMP PROGRAM.exe PROGRAM.map
set -euo pipefail
objdump=$1 program=$2 map=$3

# One line per section: name, first address, end address, read-only (1) or writable (0).
sections=$("$objdump" -h "$program" | awk '
    /^ +[0-9]+ / { name = $2; size = $3; start = $4; next }
    name != "" { print name, size, start, (index($0, "READONLY") > 0); name = "" }' |
    while read -r name size start read_only; do
        echo "$name $((0x$start)) $((0x$start + 0x$size)) $read_only"
    done)
[ -n "$sections" ] || { echo "FAIL no sections read from $program"; exit 1; }

status=0
read -r _ _ _ rdata_read_only <<<"$(grep '^\.rdata ' <<<"$sections" || true)"
if [ -z "${rdata_read_only:-}" ]; then
    echo "FAIL the program has no .rdata section: its constant data is writable"
    status=1
elif [ "$rdata_read_only" != 1 ]; then
    echo "FAIL .rdata is writable"
    status=1
fi

vtables=$(grep -E '^ +0x[0-9a-f]+ +vtable for ' "$map" | awk '{ print $1 " " substr($0, index($0, "vtable for ")) }')
[ -n "$vtables" ] || { echo "FAIL no vtable found in $map"; exit 1; }
count=0
while read -r address description; do
    count=$((count + 1))
    where=$(awk -v at="$((address))" '$2 <= at && at < $3 { print $1 " " $4 }' <<<"$sections")
    if [ -z "$where" ]; then
        echo "FAIL $description at $address lies in no section"
        status=1
    elif [ "${where#* }" != 1 ]; then
        echo "FAIL $description at $address lies in the writable section ${where% *}"
        status=1
    fi
done <<<"$vtables"
[ "$status" = 0 ] && echo "ok   .rdata is read-only, and so is the section of each of the $count vtables"
exit "$status"
