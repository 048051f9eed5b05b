// Text at the Win32 boundary: GBK to UTF-16 and back with code page 936, and a window's text.
#include "platform/win32/native_text.h"

namespace platform::win32 {

namespace {
constexpr UINT kGbk = 936;
}

std::wstring GbkToWide(std::string_view text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(kGbk, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(kGbk, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

core::Text WideToGbk(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(kGbk, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    core::Text gbk(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(kGbk, 0, text.data(), static_cast<int>(text.size()), gbk.data(), length, nullptr,
                        nullptr);
    return gbk;
}

std::wstring WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace platform::win32
