// What the program says to the caller that started it: its standard streams, else its parent's console.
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

// A character device that is no console: the null device (or a port), where no one reads.
bool IsNullDevice(HANDLE handle) {
    DWORD mode = 0;
    return GetFileType(handle) == FILE_TYPE_CHAR && !GetConsoleMode(handle, &mode);
}

}  // namespace

bool WriteStandardStream(StandardStream stream, std::string_view gbk) {
    const HANDLE given =
        GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (given != nullptr && given != INVALID_HANDLE_VALUE) {
        if (GetFileType(given) == FILE_TYPE_UNKNOWN || IsNullDevice(given)) return false;
        WriteTo(given, gbk);
        return true;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    const ScopedHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                           nullptr));
    const bool open = console.Get() != INVALID_HANDLE_VALUE;
    if (open) WriteTo(console.Get(), gbk);
    FreeConsole();
    return open;
}

}  // namespace platform::win32
