// The contrast arithmetic of the colour rule (model/color_roles.h).
#include "model/color_roles.h"

#include <algorithm>
#include <cmath>

namespace model {
namespace {

// Relative luminance (WCAG 2), 0 to 1.
double Luminance(Rgb color) {
    const auto channel = [](uint8_t byte) {
        const double value = byte / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

// `share` (0 to 1) of the way from `from` to `to`, each channel rounded to the nearest step.
Rgb Blend(Rgb from, Rgb to, double share) {
    const auto mix = [share](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(std::lround(a + (b - a) * share));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

bool IsHighContrastPair(Rgb window, Rgb windowText) {
    return ContrastRatio(window, windowText) >= kHighContrastRatio;
}

Rgb ReadableDisabledColor(Rgb given, Rgb window, Rgb windowText) {
    if (ContrastRatio(given, window) >= kDisabledContrast) return given;
    // The contrast grows with the share of the text colour: the least share that reaches it.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(Blend(window, windowText, middle), window) >= kBlendedDisabledContrast ? high : low) =
            middle;
    }
    return Blend(window, windowText, high);
}

}  // namespace model
