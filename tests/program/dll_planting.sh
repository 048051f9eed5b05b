#!/usr/bin/env bash
# Plants, beside a copy of the program, a DLL named like each system DLL the program's process loads,
# tells Wine to prefer a DLL found beside the program (as Windows does for any DLL that is not one of
# its KnownDLLs), and uses the program as a user would: both windows, a countdown to its message box,
# an MSAA client reading names, a program started by 运行文件 from another folder that looks for an
# optional DLL by its bare name (e2e_marker: hezhou_probe.dll, planted beside the timer). No planted DLL
# may be loaded.
# Usage: dll_planting.sh E2E_DRIVER.exe PROGRAM.exe MARK.dll MARKER.exe WORK_DIR
#        (inside a prepared Wine environment)
set -uo pipefail
driver=$1 program=$2 mark=$3 marker=$4 work=$5
: "${WINEPREFIX:?run inside a prepared Wine environment}"

# Every DLL a trace of the program's process showed loading after process start (WINEDEBUG=+loaddll
# over the scenarios below), and those Windows loads for the browser control, the themed controls and
# accessibility. The DLLs loaded while the process starts, before any program code runs, are the
# static imports and what they import: on Windows those are KnownDLLs, taken from the system folder
# whatever lies beside the program (check_imports.sh keeps the static imports to that list), while
# Wine takes them from beside the program under these overrides, so planting them shows nothing about
# the program. Left out as well: Wine's own version.dll, uxtheme.dll and display driver winex11.drv,
# and msimg32.dll, which only Wine's uxtheme asks for (a delay import that Wine's loader resolves
# through the program's folder even after the program restricted the search; +module trace).
names=(comctl32 oleacc oleaut32 shcore shell32 shlwapi
       ieframe mshtml urlmon wininet mpr ws2_32
       propsys windowscodecs dwmapi iertutil uiautomationcore cryptbase sspicli msctf textinputframework)

folder="$work/planted"
rm -rf "$folder"
mkdir -p "$folder"
cp "$program" "$folder/"
copy="$folder/$(basename "$program")"
for name in "${names[@]}"; do cp "$mark" "$folder/$name.dll"; done
# The DLL a program started by 运行文件 looks for: beside the timer, which is not its folder.
cp "$mark" "$folder/hezhou_probe.dll"

overrides=$(IFS=,; echo "${names[*]}"),hezhou_probe
# winedbg off: a process that calls into a planted DLL ends at once instead of waiting in the debugger.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}$overrides=n,b;winedbg.exe=d"

status=0
for scenario in layout countdown_message cancel_in_warning accessible_names run_file; do
    if ! timeout 150 bash "$(dirname "$0")/../../scripts/wine-run.sh" "$driver" "$scenario" "$copy" \
            --work "$folder" --helper "$marker"; then
        echo "FAIL scenario $scenario against the copy with planted DLLs"
        status=1
    fi
done
loaded=$(cd "$folder" && ls -- *.loaded 2>/dev/null)
if [ -n "$loaded" ]; then
    echo "FAIL planted DLLs were loaded:" $loaded
    status=1
fi
[ "$status" = 0 ] && echo "ok   none of $((${#names[@]} + 1)) planted DLLs was loaded"
exit "$status"
