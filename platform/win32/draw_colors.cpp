// The colours controls and windows are drawn in: the rule's roles (model/color_roles.h) read from the
// table or the system colours.
#include "platform/win32/draw_colors.h"

#include "model/color_roles.h"

namespace platform::win32 {
namespace {

COLORREF ColorOf(model::Rgb color) {
    return RGB(color.r, color.g, color.b);
}

// The system colour index of a role the system decides (ColorRole::WindowText onwards).
int SystemColorIndex(model::ColorRole role) {
    constexpr int kIndexes[] = {COLOR_WINDOWTEXT, COLOR_WINDOW,   COLOR_HIGHLIGHTTEXT,
                                COLOR_HIGHLIGHT,  COLOR_GRAYTEXT, COLOR_GRAYTEXT};
    static_assert(static_cast<int>(model::ColorRole::WindowText) == 2 &&
                  static_cast<int>(model::ColorRole::System) == 7);
    return kIndexes[static_cast<int>(role) - static_cast<int>(model::ColorRole::WindowText)];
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
