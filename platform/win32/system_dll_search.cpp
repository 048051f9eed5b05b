// Restricts the DLL search to the system folder, and loads the program's delay-loaded DLLs from there.
#include "platform/win32/system_dll_search.h"

#include <windows.h>
// windows.h first: delayimp.h uses its types.
#include <delayimp.h>

namespace platform::win32 {
namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// Resolved at run time: Windows 7 without its 2011 loader update has no such function, and a static
// import of it would keep the program from starting there at all.
SetDefaultDllDirectoriesFunction FindSetDefaultDllDirectories() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return nullptr;
    return reinterpret_cast<SetDefaultDllDirectoriesFunction>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
}

// Writes the system folder, a backslash and `name` (ASCII, as the delay-load tables hold it) into
// `path`; false when the system folder cannot be read or the whole does not fit. The system folder
// lies well within MAX_PATH on every Windows (Windows cannot be installed deeper).
bool SystemPathOf(const char* name, wchar_t (&path)[MAX_PATH + 1]) {
    UINT length = GetSystemDirectoryW(path, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return false;
    if (path[length - 1] != L'\\') path[length++] = L'\\';
    for (; *name != '\0'; ++name) {
        if (length >= MAX_PATH) return false;
        path[length++] = static_cast<wchar_t>(static_cast<unsigned char>(*name));
    }
    path[length] = L'\0';
    return true;
}

// Called by the delay-load helper before it loads a DLL by its bare name. Where the default search is
// the system folder already, the helper's own load is safe and keeps side-by-side redirection (the
// themed common controls); elsewhere the DLL is loaded here by its full system path, its own
// dependencies searched from that folder rather than the program's.
FARPROC WINAPI LoadDelayedDllFromSystem(unsigned notification, PDelayLoadInfo info) {
    if (notification != dliNotePreLoadLibrary || info == nullptr || info->szDll == nullptr) return nullptr;
    if (FindSetDefaultDllDirectories() != nullptr) return nullptr;
    return reinterpret_cast<FARPROC>(LoadFromSystemFolder(info->szDll));
}

}  // namespace

HMODULE LoadFromSystemFolder(const char* name) {
    wchar_t path[MAX_PATH + 1];
    if (!SystemPathOf(name, path)) return nullptr;
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void RestrictDllSearchToSystem() {
    if (const SetDefaultDllDirectoriesFunction restrict = FindSetDefaultDllDirectories();
        restrict != nullptr&& restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return;
    }
    // The program's own folder stays first in the search here; this takes out the current folder.
    SetDllDirectoryW(L"");
}

}  // namespace platform::win32

// The delay-load helper's notification hook (its name and type are the helper's; delayimp.h declares
// it with C linkage).
PfnDliHook __pfnDliNotifyHook2 = platform::win32::LoadDelayedDllFromSystem;
