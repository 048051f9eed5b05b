#pragma once

#include <QColor>
#include <QPalette>

#include "model/window_description.h"

namespace platform::qt {

// The colours a control is drawn with.
struct DrawColors {
    QColor text;
    QColor textBackground;  // behind the characters
    QColor fill;            // the rest of the control
    // High contrast only (invalid otherwise): disabled texts, hints and the edges of disabled controls.
    QColor disabled;
};

// The contrast ratio of two colours (model::ContrastRatio), 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// In high contrast, the colour of disabled texts, hints and the edges of disabled controls, as the
// Windows edition draws them in the system's grey-text colour (model::ReadableDisabledColor): the
// palette's disabled text where it reaches 3:1 against the window colour, else a blend of window text
// and window colour.
QColor DisabledColor(const QPalette& desktop);

// Whether the desktop's palette is a high-contrast one. Qt 6.4 has no setting for the desktop's
// contrast preference, so the palette itself decides: its window and window-text colours are a
// high-contrast pair (model::IsHighContrastPair).
bool IsHighContrast(const QPalette& desktop);

// The colour rule (model::ColorRolesOf) with the desktop's palette in place of the system colours:
// window text, window, highlighted text, highlight, and DisabledColor for the grey text.
DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast, const QPalette& desktop);

// A window's background (model::WindowColorRole): the table's, or the window colour in high contrast.
QColor WindowColor(model::Rgb background, bool highContrast, const QPalette& desktop);

}  // namespace platform::qt
