#!/usr/bin/env bash
# The DLLs the program imports statically are loaded while its process starts, before any of its code
# can restrict the DLL search; only KnownDLLs are safe there, because Windows takes them from the
# system folder whatever lies beside the program. Fails on any static import outside the KnownDLLs
# that every supported Windows (7 SP1 to 11) lists. (The delay-loaded DLLs are loaded after the entry
# restricted the search; dll_planting.sh checks those.)
# Usage: check_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1 program=$2

# KnownDLLs present in the lists of Windows 7 SP1, 8.1, 10 and 11 (HKLM\System\CurrentControlSet\
# Control\Session Manager\KnownDLLs), lower case.
known=" advapi32 clbcatq comdlg32 difxapi gdi32 imagehlp imm32 kernel32 msctf msvcrt normaliz nsi ole32
        oleaut32 psapi rpcrt4 sechost setupapi shell32 shlwapi user32 wldap32 ws2_32 "

dump=$("$objdump" -p "$program")
known=" $(echo $known) "
static=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$dump")
[ -n "$static" ] || { echo "FAIL no static imports read from $program"; exit 1; }

status=0
for dll in $static; do
    if [[ "$known" != *" ${dll%.dll} "* ]]; then
        echo "FAIL static import $dll is not a KnownDLL: Windows would look for it beside the program first"
        status=1
    fi
done
[ "$status" = 0 ] && echo "ok   every static import is a KnownDLL:" $static
exit "$status"
