#pragma once

#include <cstddef>
#include <string_view>

#include "model/window_identity.h"

namespace platform::win32 {

// Never defined: reached only while the compiler widens a name that is not ASCII, which it then refuses.
void WindowClassNamesAreAscii();

// An ASCII name widened by the compiler: the wide string is constant data, as an L"" literal is.
template <size_t N>
struct WideName {
    wchar_t text[N + 1]{};
    consteval explicit WideName(std::string_view ascii) {
        for (size_t i = 0; i < N; ++i) {
            if (static_cast<unsigned char>(ascii[i]) > 0x7F) WindowClassNamesAreAscii();
            text[i] = static_cast<wchar_t>(ascii[i]);
        }
    }
};

inline constexpr WideName<model::kMainWindowClass.size()> kMainWindowClassName{model::kMainWindowClass};
inline constexpr WideName<model::kWarningWindowClass.size()> kWarningWindowClassName{
    model::kWarningWindowClass};

// The window class names of the two top-level windows (model::kMainWindowClass, kWarningWindowClass).
inline constexpr const wchar_t* kMainWindowClass = kMainWindowClassName.text;
inline constexpr const wchar_t* kWarningWindowClass = kWarningWindowClassName.text;

}  // namespace platform::win32
