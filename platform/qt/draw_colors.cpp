// The colours controls and windows are drawn in: the rule's roles (model/color_roles.h) read from the
// table or the desktop's palette.
#include "platform/qt/draw_colors.h"

#include "model/color_roles.h"

namespace platform::qt {
namespace {

QColor ColorOf(model::Rgb color) {
    return QColor(color.r, color.g, color.b);
}

model::Rgb RgbOf(const QColor& color) {
    return {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
            static_cast<uint8_t>(color.blue())};
}

QColor Active(const QPalette& desktop, QPalette::ColorRole role) {
    return desktop.color(QPalette::Active, role);
}

QColor ColorOf(model::ColorRole role, model::Rgb table, const QPalette& desktop) {
    switch (role) {
        case model::ColorRole::TableText:
        case model::ColorRole::TableBackground:
            return ColorOf(table);
        case model::ColorRole::WindowText:
            return Active(desktop, QPalette::WindowText);
        case model::ColorRole::Window:
            return Active(desktop, QPalette::Window);
        case model::ColorRole::HighlightText:
            return Active(desktop, QPalette::HighlightedText);
        case model::ColorRole::Highlight:
            return Active(desktop, QPalette::Highlight);
        case model::ColorRole::GrayText:
            return DisabledColor(desktop);
        case model::ColorRole::System:
            return QColor();  // invalid: the widget's own palette decides
    }
    return QColor();
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    return model::ContrastRatio(RgbOf(a), RgbOf(b));
}

bool IsHighContrast(const QPalette& desktop) {
    return model::IsHighContrastPair(RgbOf(Active(desktop, QPalette::Window)),
                                     RgbOf(Active(desktop, QPalette::WindowText)));
}

QColor DisabledColor(const QPalette& desktop) {
    return ColorOf(model::ReadableDisabledColor(
        RgbOf(desktop.color(QPalette::Disabled, QPalette::WindowText)),
        RgbOf(Active(desktop, QPalette::Window)), RgbOf(Active(desktop, QPalette::WindowText))));
}

DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast, const QPalette& desktop) {
    const model::ControlColorRoles roles = model::ColorRolesOf(text, highContrast);
    return {ColorOf(roles.text, text, desktop), ColorOf(roles.textBackground, background, desktop),
            ColorOf(roles.fill, background, desktop), ColorOf(roles.disabled, background, desktop)};
}

QColor WindowColor(model::Rgb background, bool highContrast, const QPalette& desktop) {
    return ColorOf(model::WindowColorRole(highContrast), background, desktop);
}

}  // namespace platform::qt
