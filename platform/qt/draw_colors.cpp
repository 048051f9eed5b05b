// The colours the windows and controls are drawn in: the tables' own, or the desktop's in high contrast.
#include "platform/qt/draw_colors.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {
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

QColor Blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

constexpr double kLeastContrast = 3.0;    // what a disabled text or an edge must reach
constexpr double kBlendedContrast = 4.5;  // what a blended disabled colour is made to reach

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

bool IsHighContrast(const QPalette& desktop) {
    return ContrastRatio(desktop.color(QPalette::Active, QPalette::Window),
                         desktop.color(QPalette::Active, QPalette::WindowText)) >= 19.0;
}

QColor DisabledColor(const QPalette& desktop) {
    const QColor window = desktop.color(QPalette::Active, QPalette::Window);
    const QColor given = desktop.color(QPalette::Disabled, QPalette::WindowText);
    if (ContrastRatio(given, window) >= kLeastContrast) return given;
    const QColor text = desktop.color(QPalette::Active, QPalette::WindowText);
    // The contrast grows with the share of the text colour: the least share that reaches it.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(Blend(window, text, middle), window) >= kBlendedContrast ? high : low) = middle;
    }
    return Blend(window, text, high);
}

DrawColors ControlColors(model::Rgb text, model::Rgb background, bool highContrast, const QPalette& desktop) {
    if (!highContrast) return {ColorOf(text), ColorOf(background), ColorOf(background), QColor()};
    const QColor window = desktop.color(QPalette::Active, QPalette::Window);
    if (text == model::kBlack)
        return {desktop.color(QPalette::Active, QPalette::WindowText), window, window,
                DisabledColor(desktop)};
    return {desktop.color(QPalette::Active, QPalette::HighlightedText),
            desktop.color(QPalette::Active, QPalette::Highlight), window, DisabledColor(desktop)};
}

QColor WindowColor(model::Rgb background, bool highContrast, const QPalette& desktop) {
    return highContrast ? desktop.color(QPalette::Active, QPalette::Window) : ColorOf(background);
}

}  // namespace platform::qt
