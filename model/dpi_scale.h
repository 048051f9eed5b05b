#pragma once

#include <cstdint>

#include "model/window_description.h"

namespace model {

// The display scale the window tables are written for.
constexpr int32_t kBaseDpi = 96;

// A length of `value` pixels at 96 DPI in pixels at `dpi` (> 0): value * dpi / 96 rounded to the
// nearest whole pixel, halves away from zero, as Win32's MulDiv rounds. Negative values (a place
// left of the parent, a font's character height) scale the same way.
int32_t ScaleToDpi(int32_t value, int32_t dpi);
// Every field of `rect` scaled on its own: place and size each round as one length.
Rect ScaleToDpi(const Rect& rect, int32_t dpi);

}  // namespace model
