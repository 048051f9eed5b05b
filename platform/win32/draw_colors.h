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

// High contrast off: the table's colours (text on background). On: the system's, so that the user's
// theme decides every colour: window text on the window colour; text the table draws in a colour of
// its own (the red lines) takes the highlight pair instead, highlight text on the highlight colour
// behind its characters, in a control filled with the window colour. The pair is the one every
// high-contrast theme keeps readable; the highlight colour alone on the window colour is not
// (classic themes pair dark blue or purple highlights with a black window).
DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast,
                         SystemColorLookup systemColor);

// A window's background: the table's, or the window colour in high contrast.
COLORREF WindowColor(model::Rgb background, bool highContrast, SystemColorLookup systemColor);

// Whether the system's high-contrast mode is on (SPI_GETHIGHCONTRAST); false when it cannot be read.
bool SystemHighContrast();

}  // namespace platform::win32
