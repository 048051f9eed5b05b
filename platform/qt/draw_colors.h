#pragma once

#include <QColor>
#include <QPalette>

#include "model/window_description.h"

namespace platform_qt {

// The colours a control is drawn with.
struct DrawColors {
    QColor text;
    QColor textBackground;  // behind the characters
    QColor fill;            // the rest of the control
};

// Whether the desktop's palette is a high-contrast one. Qt 6.4 has no setting for the desktop's
// contrast preference, so the palette itself decides: its window and window-text colours are a
// high-contrast pair when their contrast ratio (WCAG's, 1 to 21) is at least 19, as in black on white,
// white on black or yellow on black. Everyday palettes stay below (Fusion's black on #efefef is 18.3,
// Breeze and Adwaita less).
bool IsHighContrast(const QPalette& desktop);

// The Windows edition's rule with the desktop's palette in place of the system colours. Off: the
// table's colours (text on background). On: window text on the window colour; text the table draws in
// a colour of its own (the red lines) takes the highlight pair instead, highlighted text on the
// highlight colour behind its characters, in a control filled with the window colour, the pair every
// high-contrast palette keeps readable.
DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast, const QPalette& desktop);

// A window's background: the table's, or the window colour in high contrast.
QColor WindowColor(model::Rgb background, bool highContrast, const QPalette& desktop);

}  // namespace platform_qt
