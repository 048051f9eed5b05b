#include "platform/win32/system_error.h"

namespace platform {

model::RequestResult LastErrorFailure() {
    return model::RequestResult{false, GetLastError()};
}

std::wstring SystemMessage(DWORD errorCode) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) return {};
    std::wstring text(buffer, length);
    LocalFree(buffer);
    const size_t end = text.find_last_not_of(L" \t\r\n");
    text.resize(end == std::wstring::npos ? 0 : end + 1);
    return text;
}

}  // namespace platform
