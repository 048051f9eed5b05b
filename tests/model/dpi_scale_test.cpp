#include "model/dpi_scale.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace model {
namespace {

TEST(DpiScale, LengthsRoundToTheNearestPixelHalvesAwayFromZero) {
    struct Case {
        int32_t value, dpi, scaled;
    };
    const Case cases[] = {
        // At 96 DPI every length stays as written.
        {357, 96, 357},
        {-16, 96, -16},
        {0, 96, 0},
        {1, 96, 1},
        {-107, 96, -107},
        // 125 %: 1.25 rounds down, 2.5 away from zero.
        {1, 120, 1},
        {2, 120, 3},
        {-2, 120, -3},
        {357, 120, 446},
        {284, 120, 355},
        {-12, 120, -15},
        // 150 %: a half pixel rounds away from zero on both sides.
        {1, 144, 2},
        {-1, 144, -2},
        {75, 144, 113},
        {-107, 144, -161},
        {13, 144, 20},
        {160, 144, 240},
        // 200 %: exact.
        {357, 192, 714},
        {-16, 192, -32},
        {-107, 192, -214},
        // Other scales and a smaller one.
        {99, 168, 173},
        {25, 72, 19},
        {-25, 72, -19},
        {123, 288, 369},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.dpi);
        EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.scaled);
    }
}

TEST(DpiScale, ARectScalesEachFieldOnItsOwn) {
    EXPECT_EQ(ScaleToDpi(Rect{13, 224, 123, 24}, 96), (Rect{13, 224, 123, 24}));
    EXPECT_EQ(ScaleToDpi(Rect{13, 224, 123, 24}, 144), (Rect{20, 336, 185, 36}));
    EXPECT_EQ(ScaleToDpi(Rect{-16, 160, 24, 40}, 120), (Rect{-20, 200, 30, 50}));
    // Place and size round apart: the right edge is not rounded as one length.
    EXPECT_EQ(ScaleToDpi(Rect{1, 0, 1, 0}, 144), (Rect{2, 0, 2, 0}));
}

#ifdef _WIN32
TEST(DpiScale, AgreesWithTheSystemsMulDiv) {
    for (int32_t dpi : {72, 96, 120, 144, 168, 192, 240, 288}) {
        for (int32_t value = -400; value <= 1200; ++value) {
            ASSERT_EQ(ScaleToDpi(value, dpi), MulDiv(value, dpi, kBaseDpi)) << value << " at " << dpi;
        }
    }
}
#endif

}  // namespace
}  // namespace model
