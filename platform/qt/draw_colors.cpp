#include "platform/qt/draw_colors.h"

#include <algorithm>
#include <cmath>

namespace platform_qt {
namespace {

QColor ColorOf(model::Rgb color) {
    return QColor(color.r, color.g, color.b);
}

// Relative luminance (WCAG 2).
double Luminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

}  // namespace

bool IsHighContrast(const QPalette& desktop) {
    const double a = Luminance(desktop.color(QPalette::Active, QPalette::Window));
    const double b = Luminance(desktop.color(QPalette::Active, QPalette::WindowText));
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    return ratio >= 19.0;
}

DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast, const QPalette& desktop) {
    if (!highContrast) return {ColorOf(text), ColorOf(background), ColorOf(background)};
    const QColor window = desktop.color(QPalette::Active, QPalette::Window);
    if (text == model::kBlack) return {desktop.color(QPalette::Active, QPalette::WindowText), window, window};
    return {desktop.color(QPalette::Active, QPalette::HighlightedText),
            desktop.color(QPalette::Active, QPalette::Highlight), window};
}

QColor WindowColor(model::Rgb background, bool highContrast, const QPalette& desktop) {
    return highContrast ? desktop.color(QPalette::Active, QPalette::Window) : ColorOf(background);
}

}  // namespace platform_qt
