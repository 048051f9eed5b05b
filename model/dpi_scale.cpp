#include "model/dpi_scale.h"

namespace model {

int32_t ScaleToDpi(int32_t value, int32_t dpi) {
    // 64 bits: a length of up to 2^31 pixels at any dpi does not overflow before the division.
    const int64_t product = static_cast<int64_t>(value) * dpi;
    const int64_t half = kBaseDpi / 2;
    return static_cast<int32_t>(product >= 0 ? (product + half) / kBaseDpi : (product - half) / kBaseDpi);
}

Rect ScaleToDpi(const Rect& rect, int32_t dpi) {
    return Rect{ScaleToDpi(rect.left, dpi), ScaleToDpi(rect.top, dpi), ScaleToDpi(rect.width, dpi),
                ScaleToDpi(rect.height, dpi)};
}

}  // namespace model
