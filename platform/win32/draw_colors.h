#pragma once

#include <windows.h>

#include "model/window_description.h"

namespace platform::win32 {

// The colours a control is drawn with.
struct DrawColors {
    COLORREF text;
    COLORREF textBackground;  // behind the characters
    COLORREF fill;            // the rest of the control
};

// GetSysColor's shape: the colour of a system colour index (COLOR_WINDOW, ...).
using SystemColorLookup = DWORD(WINAPI*)(int index);

// The colour rule (model::ColorRolesOf) with the table's colours and the system colours: window text,
// window, highlight text and highlight.
DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast,
                         SystemColorLookup systemColor);

// A window's background (model::WindowColorRole): the table's, or the window colour in high contrast.
COLORREF WindowColor(model::Rgb background, bool highContrast, SystemColorLookup systemColor);

// Whether the system's high-contrast mode is on (SPI_GETHIGHCONTRAST); false when it cannot be read.
bool SystemHighContrast();

}  // namespace platform::win32
