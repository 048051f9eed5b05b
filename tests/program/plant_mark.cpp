// A DLL planted beside a copy of the program under the name of a system DLL. When any process loads
// it, it writes NAME.loaded beside itself (NAME being the file it was loaded from): the mark the
// planting test looks for. It exports nothing, so a process that calls into it ends there.
#include <windows.h>

namespace {
wchar_t markPath[32768];
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    const DWORD capacity = ARRAYSIZE(markPath) - 8;
    const DWORD length = GetModuleFileNameW(instance, markPath, capacity);
    if (length == 0 || length >= capacity) return TRUE;
    lstrcpyW(markPath + length, L".loaded");
    const HANDLE mark = CreateFileW(markPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
    return TRUE;
}
