// The program's errors for the caller that started it: its standard error, else its parent's console.
#include "platform/win32/standard_error.h"

#include <windows.h>

#include <string>

#include "platform/win32/native_text.h"
#include "platform/win32/scoped_win.h"

namespace platform::win32 {

namespace {

void WriteTo(HANDLE handle, std::string_view gbk) {
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring wide = GbkToWide(gbk);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    DWORD written = 0;
    WriteFile(handle, gbk.data(), static_cast<DWORD>(gbk.size()), &written, nullptr);
}

}  // namespace

void WriteStandardError(std::string_view gbk) {
    if (gbk.empty()) return;
    const HANDLE given = GetStdHandle(STD_ERROR_HANDLE);
    if (given != nullptr && given != INVALID_HANDLE_VALUE) {
        WriteTo(given, gbk);
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    const ScopedHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                           nullptr));
    if (console.Get() != INVALID_HANDLE_VALUE) WriteTo(console.Get(), gbk);
    FreeConsole();
}

}  // namespace platform::win32
