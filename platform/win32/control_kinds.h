#pragma once

#include <windows.h>

#include "model/window_description.h"

namespace platform::win32 {

// What each kind of control is as a Win32 window: its window class, and the styles every control of
// the kind has. Kinds without a class of their own (timers, the drop target) have no window, except the
// web view, whose host window AnnouncementView makes.
struct Win32ControlKind {
    const wchar_t* className;  // null: not a standard control
    DWORD style;
    DWORD exStyle;
};
const Win32ControlKind& Win32KindOf(model::ControlKind kind);

// The kind's style with what the row adds: a label's or edit box's alignment, a read-only edit box.
DWORD ControlStyle(const model::ControlDescription& row);

// Whether a control of the kind is a window (a standard control or the web view's host).
bool HasWindow(model::ControlKind kind);

}  // namespace platform::win32
