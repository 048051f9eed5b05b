// The colours controls and windows are drawn in: the rule's roles (model/color_roles.h) read from the
// table or the system colours.
#include "platform/win32/draw_colors.h"

#include "model/color_roles.h"

namespace platform::win32 {
namespace {

COLORREF ColorOf(model::Rgb color) {
    return RGB(color.r, color.g, color.b);
}

// The system colour index of a role the system decides.
constexpr int SystemColorIndex(model::ColorRole role) {
    switch (role) {
        case model::ColorRole::WindowText:
            return COLOR_WINDOWTEXT;
        case model::ColorRole::Window:
            return COLOR_WINDOW;
        case model::ColorRole::HighlightText:
            return COLOR_HIGHLIGHTTEXT;
        case model::ColorRole::Highlight:
            return COLOR_HIGHLIGHT;
        case model::ColorRole::TableText:
        case model::ColorRole::TableBackground:
        case model::ColorRole::GrayText:
        case model::ColorRole::System:
            break;
    }
    return COLOR_GRAYTEXT;
}

}  // namespace

// The rule takes either the table's colours for every part or the system's for every part.
DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast,
                         SystemColorLookup systemColor) {
    const model::ControlColorRoles roles = model::ColorRolesOf(text, highContrast);
    if (roles.text == model::ColorRole::TableText)
        return {ColorOf(text), ColorOf(background), ColorOf(background)};
    return {systemColor(SystemColorIndex(roles.text)), systemColor(SystemColorIndex(roles.textBackground)),
            systemColor(SystemColorIndex(roles.fill))};
}

COLORREF WindowColor(model::Rgb background, bool highContrast, SystemColorLookup systemColor) {
    const model::ColorRole role = model::WindowColorRole(highContrast);
    return role == model::ColorRole::TableBackground ? ColorOf(background)
                                                     : systemColor(SystemColorIndex(role));
}

bool SystemHighContrast() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace platform::win32
