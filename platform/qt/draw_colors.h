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

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// In high contrast, the colour of disabled texts, hints and the edges of disabled controls, as the
// Windows edition draws them in the system's grey-text colour: the palette's disabled text where it
// reaches 3:1 against the window colour; else (a palette whose disabled text is derived from its button
// colour, black on black) the blend of window text and window colour nearest the window colour that
// reaches 4.5:1, so that it stays readable yet unlike enabled text.
QColor DisabledColor(const QPalette& desktop);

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

}  // namespace platform::qt
