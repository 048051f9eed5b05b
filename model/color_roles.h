#pragma once

#include <cstdint>

#include "model/window_description.h"

// The colour rule both editions draw by: which colour a control's parts take, with and without high
// contrast, and the contrast arithmetic behind the high-contrast test and the disabled colour. The
// platforms only read the system's colours for the roles and apply them.
namespace model {

// Where a colour comes from: the window table, or one of the system's (the desktop palette's) colours.
enum class ColorRole : uint8_t {
    TableText,        // the row's text colour
    TableBackground,  // the row's (or the window's) background
    WindowText,
    Window,
    HighlightText,
    Highlight,
    GrayText,  // disabled texts, hints and the edges of disabled controls
    System,    // whatever the system draws by itself
};

struct ControlColorRoles {
    ColorRole text;
    ColorRole textBackground;  // behind the characters
    ColorRole fill;            // the rest of the control
    ColorRole disabled;        // disabled texts and the edges of disabled controls
};

// High contrast off: the table's colours (text on background). On: the system's, so that the user's
// theme decides every colour: window text on the window colour; text the table draws in a colour of its
// own (the red lines) takes the highlight pair instead, highlight text on the highlight colour behind its
// characters, in a control filled with the window colour. The pair is the one every high-contrast theme
// keeps readable; the highlight colour alone on the window colour is not (classic themes pair dark blue
// or purple highlights with a black window). Disabled parts take the gray-text colour.
constexpr ControlColorRoles ColorRolesOf(Rgb text, bool highContrast) {
    if (!highContrast)
        return {ColorRole::TableText, ColorRole::TableBackground, ColorRole::TableBackground,
                ColorRole::System};
    if (text == kBlack)
        return {ColorRole::WindowText, ColorRole::Window, ColorRole::Window, ColorRole::GrayText};
    return {ColorRole::HighlightText, ColorRole::Highlight, ColorRole::Window, ColorRole::GrayText};
}

// A window's background: the table's, or the window colour in high contrast.
constexpr ColorRole WindowColorRole(bool highContrast) {
    return highContrast ? ColorRole::Window : ColorRole::TableBackground;
}

// WCAG 2's contrast ratio of two colours, 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// The least ratio of a window colour and its text colour that makes a palette a high-contrast one: black
// on white, white on black and yellow on black reach it (21, 21, 19.6); everyday palettes stay below
// (Fusion's black on #efefef is 18.3, Breeze and Adwaita less).
constexpr double kHighContrastRatio = 19.0;
bool IsHighContrastPair(Rgb window, Rgb windowText);

// What a disabled text or the edge of a disabled control must reach against the window colour, and what
// a blended disabled colour is made to reach.
constexpr double kDisabledContrast = 3.0;
constexpr double kBlendedDisabledContrast = 4.5;

// The gray-text colour in high contrast: `given` (the system's) where it reaches 3:1 against `window`;
// else (a palette whose disabled text is derived from its button colour, black on black) the blend of
// `windowText` and `window` nearest the window colour that reaches 4.5:1, so that it stays readable yet
// unlike enabled text.
Rgb ReadableDisabledColor(Rgb given, Rgb window, Rgb windowText);

}  // namespace model
