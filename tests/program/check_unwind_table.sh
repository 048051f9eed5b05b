#!/usr/bin/env bash
# On x86-64 Windows every function that calls another, allocates stack or saves a non-volatile register
# needs an entry in the program's function table (the exception directory, .pdata): exception dispatch,
# debuggers and crash dumps step over its frame only through that entry. Reads the exception directory of
# PROGRAM and fails on any such function of the program's own code that no entry covers.
#
# The functions come from the link map: the program's code is built with one section per function, and
# the map gives each section's address, size and object. OWN_OBJECTS is an extended regular expression
# that the map's object names of the program's own code match.
#
# A leaf function needs no entry (the system then takes the return address from the top of the stack).
# A function counts as a leaf when its machine code has no call, push, pop, enter or leave, no string
# instruction (those use rsi and rdi, which are non-volatile), and names neither rsp nor a non-volatile
# register (rbx, rbp, rsi, rdi, r12 to r15, xmm6 to xmm15) outside a memory operand: reading its
# arguments through rsp is all a leaf may do with the stack.
# Usage: check_unwind_table.sh OBJDUMP PROGRAM.exe PROGRAM.map OWN_OBJECTS
set -euo pipefail
objdump=$1 program=$2 map=$3 own=$4
[ -f "$map" ] || { echo "FAIL no link map at $map"; exit 1; }

# Hexadecimal to decimal, for awk without strtonum. Addresses stay below 2^53, exact in a double.
hex='function hex(text,   value, i, digit) {
         sub(/^0x/, "", text); value = 0
         for (i = 1; i <= length(text); i++) value = value * 16 + index("0123456789abcdef", tolower(substr(text, i, 1))) - 1
         return value
     }'

# "start size object name" of each code section of the program's own code that the link kept. The map writes a
# long section name on a line of its own, its address, size and object on the next. The sections that the
# link dropped come first, before the memory map.
functions=$(awk -v own="$own" "$hex"'
    /^Linker script and memory map/ { kept = 1 }
    kept && /^ \.text/ {
        name = $1; sub(/^\.text(\.unlikely|\.startup)?[.$]/, "", name)
        if (NF < 4) { getline; address = $1; size = $2; object = $3 } else { address = $2; size = $3; object = $4 }
        if (object ~ own && hex(size) > 0) printf "%.0f %.0f %s %s\n", hex(address), hex(size), object, name
    }' "$map" | sort -n)
[ -n "$functions" ] || { echo "FAIL no function of the program's own code (matching '$own') in $map"; exit 1; }

# The exception directory: its size in the data directories, and the entries objdump reads from it
# ("begin end" of the code each covers).
headers=$("$objdump" -p "$program")
directory_size=$(awk "$hex"'/^Entry 3 .*Exception Directory/ { printf "%.0f\n", hex($4) }' <<<"$headers")
entries=$(awk "$hex"'/^The Function Table/ { table = 1; next }
               table && /^ *[0-9a-f]+:\t/ { printf "%.0f %.0f\n", hex($2), hex($3); next }
               table && NF == 0 { table = 0 }' <<<"$headers")
count=$(grep -c . <<<"$entries" || true)
if [ -z "$directory_size" ] || [ "$directory_size" -eq 0 ] || [ "$count" -ne $((directory_size / 12)) ]; then
    echo "FAIL the exception directory of $program (${directory_size:-no} bytes) does not hold the $count entries read"
    exit 1
fi

# Walks the disassembly once: each instruction of a listed function tells whether it sets up a frame. Then
# each function that does needs an entry from its first byte to past its last instruction.
"$objdump" -d --no-show-raw-insn -j .text "$program" | awk -v list="$functions" -v table="$entries" "$hex"'
    BEGIN {
        n = split(list, lines, "\n")
        for (i = 1; i <= n; i++) { split(lines[i], f, " "); start[i] = f[1]; end[i] = f[1] + f[2]; object[i] = f[3]; name[i] = f[4] }
        entries = split(table, rows, "\n")
        for (e = 1; e <= entries; e++) { split(rows[e], f, " "); begin[e] = f[1]; stop[e] = f[2] }
        saved = "%(r|e)?(bx|bp|si|di|sp)[^a-z0-9]|%(bl|bh|bpl|sil|dil|spl)[^a-z0-9]|%r1[2-5][dwb]?[^a-z0-9]|%[xy]mm([6-9]|1[0-5])[^0-9]"
        i = 1
    }
    /^ *[0-9a-f]+:\t/ {
        address = $1; sub(/:$/, "", address); address = hex(address)
        while (i <= n && address >= end[i]) i++
        if (i > n || address < start[i]) next
        line = $0; sub(/^ *[0-9a-f]+:\t/, "", line); sub(/[ \t]*#.*/, "", line)
        # The padding to the next function (no-operations) lies in the section but needs no entry.
        if (line ~ /nop|^xchg +%ax,%ax$/) next
        seen[i] = 1; last[i] = address
        mnemonic = line; sub(/^(rep[a-z]*|lock|notrack|bnd)[ \t]+/, "", mnemonic); sub(/[ \t].*/, "", mnemonic)
        if (mnemonic ~ /^(call|push|pop|enter|leave)/ || line ~ /%es:\(%[re]di\)|%ds:\(%[re]si\)/) frame[i] = 1
        registers = line; gsub(/\([^)]*\)/, "", registers)
        if ((registers ",") ~ saved) frame[i] = 1
    }
    END {
        for (i = 1; i <= n; i++) {
            if (!seen[i]) continue
            covered = 0
            for (e = 1; e <= entries; e++) if (begin[e] <= start[i] && stop[e] > last[i]) { covered = 1; break }
            if (!frame[i]) { leaves++; leaves_with_entry += covered; if (!covered && ENVIRON["DEBUG_LEAVES"]) printf "leaf %x %x %s\n", start[i], last[i], name[i]; continue }
            frames++
            if (!covered) {
                printf "FAIL no function table entry covers %s (%s), which sets up a frame\n", name[i], object[i]
                missing++
            }
        }
        if (frames + leaves == 0) { print "FAIL no instruction of the program'"'"'s own code found"; exit 1 }
        if (missing) { printf "FAIL %d of %d functions that set up a frame have no entry\n", missing, frames; exit 1 }
        printf "ok   %d functions that set up a frame, each covered by a function table entry; %d leaf functions (%d of them with an entry too)\n", frames, leaves, leaves_with_entry
    }'
