// Failures of system calls: the last error as a failed request, and the system's text for a code.
#include "platform/win32/system_error.h"

#include "platform/win32/scoped_win.h"

namespace platform::win32 {

model::RequestResult LastErrorFailure() {
    return model::RequestResult{false, GetLastError()};
}

std::wstring SystemMessage(DWORD errorCode) {
    ScopedLocalMemory<wchar_t> buffer;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        errorCode, 0, reinterpret_cast<wchar_t*>(buffer.Receive()), 0, nullptr);
    if (length == 0 || buffer.Get() == nullptr) return {};
    std::wstring text(buffer.Get(), length);
    const size_t end = text.find_last_not_of(L" \t\r\n");
    text.resize(end == std::wstring::npos ? 0 : end + 1);
    return text;
}

}  // namespace platform::win32
