#pragma once

#include <windows.h>

#include "model/window_description.h"

namespace platform::win32 {

// Gives the control `hwnd` of `row` (which must outlive the control) the accessible name the row gives
// and, for a live region, UI Automation's polite live setting. Where the system has dynamic annotation
// (IAccPropServices) the name is served through it, asked afresh each time a client reads it; where it
// has none (Wine), the control answers WM_GETOBJECT with its standard accessible object wrapped to give
// the name. A combo box's edit field gets the same name. Undone when the control is destroyed; nothing
// for a row with neither a name nor a live setting.
void MakeAccessible(HWND hwnd, const model::ControlDescription& row);

// Tells assistive technology that the live region `hwnd` changed: a screen reader reads its name.
void AnnounceChange(HWND hwnd);

}  // namespace platform::win32
