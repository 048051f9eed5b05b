// The colours controls and windows are drawn in, with and without high contrast.
#include "platform/win32/draw_colors.h"

namespace platform::win32 {
namespace {

COLORREF ColorOf(model::Rgb color) {
    return RGB(color.r, color.g, color.b);
}

}  // namespace

DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast,
                         SystemColorLookup systemColor) {
    if (!highContrast) return {ColorOf(text), ColorOf(background), ColorOf(background)};
    const COLORREF window = systemColor(COLOR_WINDOW);
    if (text == model::kBlack) return {systemColor(COLOR_WINDOWTEXT), window, window};
    return {systemColor(COLOR_HIGHLIGHTTEXT), systemColor(COLOR_HIGHLIGHT), window};
}

COLORREF WindowColor(model::Rgb background, bool highContrast, SystemColorLookup systemColor) {
    return highContrast ? systemColor(COLOR_WINDOW) : ColorOf(background);
}

bool SystemHighContrast() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace platform::win32
