// Restricts the DLL search to the system folder, and loads the program's delay-loaded DLLs from there.
#include "platform/system_dll_search.h"

#include <windows.h>
// windows.h first: delayimp.h uses its types.
#include <delayimp.h>

#include <string>

namespace platform {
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

// The system folder followed by `name` (ASCII, as the delay-load tables hold it); empty when the
// system folder cannot be read.
std::wstring SystemPathOf(const char* name) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(length);  // the length needed, terminating null included
    }
    if (path.back() != L'\\') path += L'\\';
    for (; *name != '\0'; ++name) path += static_cast<wchar_t>(static_cast<unsigned char>(*name));
    return path;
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
    const std::wstring path = SystemPathOf(name);
    if (path.empty()) return nullptr;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void RestrictDllSearchToSystem() {
    if (const SetDefaultDllDirectoriesFunction restrict = FindSetDefaultDllDirectories();
        restrict != nullptr&& restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return;
    }
    // The program's own folder stays first in the search here; this takes out the current folder.
    SetDllDirectoryW(L"");
}

}  // namespace platform

// The delay-load helper's notification hook (its name and type are the helper's; delayimp.h declares
// it with C linkage).
PfnDliHook __pfnDliNotifyHook2 = platform::LoadDelayedDllFromSystem;
