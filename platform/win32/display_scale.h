#pragma once

#include <windows.h>

#include <cstdint>

namespace platform::win32 {

// The display scale the system was started with (dots per inch; 96 is 100 %).
int32_t SystemDpi();
// The scale of the monitor `hwnd` lies on, as a per-monitor aware program sees it; the system scale
// on a Windows that has no per-monitor scales (before Windows 10 1607).
int32_t WindowDpi(HWND hwnd);

// The interface font (DEFAULT_GUI_FONT) at `dpi`: the stock object itself at the scale it was made
// for, else a new font like it with its height scaled (the caller deletes it). Null on failure.
HFONT CreateInterfaceFont(int32_t dpi, bool* isStock);

}  // namespace platform::win32
