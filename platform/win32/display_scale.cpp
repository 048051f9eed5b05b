// The display scale of the system and of a window. The per-monitor query exists only on newer
// Windows, so it is looked up at run time: the program still starts on Windows 7, where the
// manifest's system-aware declaration applies and the system scale is the only one.
#include "platform/win32/display_scale.h"

#include "model/dpi_scale.h"
#include "platform/win32/scoped_win.h"

namespace platform::win32 {

int32_t SystemDpi() {
    const ScopedScreenDc screen;
    const int dpi = screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : model::kBaseDpi;
}

int32_t WindowDpi(HWND hwnd) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && hwnd != nullptr) {
        const UINT dpi = getDpiForWindow(hwnd);
        if (dpi > 0) return static_cast<int32_t>(dpi);
    }
    return SystemDpi();
}

HFONT CreateInterfaceFont(int32_t dpi, bool* isStock) {
    auto* stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The stock font is made once, at the system's scale.
    const int32_t systemDpi = SystemDpi();
    *isStock = dpi == systemDpi;
    if (*isStock) return stock;
    LOGFONTW font{};
    if (GetObjectW(stock, sizeof(font), &font) != sizeof(font)) {
        *isStock = true;
        return stock;
    }
    font.lfHeight = MulDiv(font.lfHeight, dpi, systemDpi);
    font.lfWidth = MulDiv(font.lfWidth, dpi, systemDpi);
    return CreateFontIndirectW(&font);
}

}  // namespace platform::win32
