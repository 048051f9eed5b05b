// The colours controls and windows are drawn in: the rule's roles (model/color_roles.h) read from the
// table or the system colours.
#include "platform/win32/draw_colors.h"

#include "model/color_roles.h"

namespace platform::win32 {
namespace {

COLORREF ColorOf(model::Rgb color) {
    return RGB(color.r, color.g, color.b);
}

COLORREF ColorOf(model::ColorRole role, model::Rgb table, SystemColorLookup systemColor) {
    switch (role) {
        case model::ColorRole::TableText:
        case model::ColorRole::TableBackground:
            return ColorOf(table);
        case model::ColorRole::WindowText:
            return systemColor(COLOR_WINDOWTEXT);
        case model::ColorRole::Window:
            return systemColor(COLOR_WINDOW);
        case model::ColorRole::HighlightText:
            return systemColor(COLOR_HIGHLIGHTTEXT);
        case model::ColorRole::Highlight:
            return systemColor(COLOR_HIGHLIGHT);
        case model::ColorRole::GrayText:
        case model::ColorRole::System:
            return systemColor(COLOR_GRAYTEXT);
    }
    return ColorOf(table);
}

}  // namespace

DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast,
                         SystemColorLookup systemColor) {
    const model::ControlColorRoles roles = model::ColorRolesOf(text, highContrast);
    return {ColorOf(roles.text, text, systemColor), ColorOf(roles.textBackground, background, systemColor),
            ColorOf(roles.fill, background, systemColor)};
}

COLORREF WindowColor(model::Rgb background, bool highContrast, SystemColorLookup systemColor) {
    return ColorOf(model::WindowColorRole(highContrast), background, systemColor);
}

bool SystemHighContrast() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace platform::win32
