/*
 * Checks two rules of the integer input box, both as pure functions: the text that is left once
 * typed text is normalised, and which typed characters the box lets in at all.
 */
#include "ui/integer_input.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(IntegerInput, NormalizesOnFocusLoss) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Zero in any spelling becomes empty text. Values beyond the 32-bit signed range clamp to its
    // ends, so 2147483648 gives 2147483647. Reading stops at the first non-digit after the number,
    // so "12-3" gives 12, while a sign followed by no digit, as in " - 5", gives nothing.
    const Case cases[] = {
        {"007", "7"},
        {"0", ""},
        {"-0", ""},
        {"-", ""},
        {"", ""},
        {"99999999999", "2147483647"},
        {"2147483648", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"-99999999999999999999999999", "-2147483648"},
        {"  42", "42"},
        {"+15", "15"},
        {"12-3", "12"},
        {"--5", ""},
        {"5 6", "5"},
        {" - 5", ""},
        {"123", "123"},
        {"-17", "-17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NormalizeIntegerInput(c.typed), c.shown);
    }
}

TEST(IntegerInput, AcceptsDigitsMinusAndControlCharacters) {
    for (uint32_t ch = 0; ch < 0x80; ++ch) {
        SCOPED_TRACE(ch);
        // Every code below 0x20, and 0x7F, is expected to be accepted along with '-' and the ten
        // ASCII digits; all other ASCII is refused.
        const bool expected = ch < 0x20 || ch == 0x7F || ch == '-' || (ch >= '0' && ch <= '9');
        EXPECT_EQ(IntegerInputAccepts(ch), expected);
    }
    EXPECT_FALSE(IntegerInputAccepts(0x4E00));  // a CJK character
    EXPECT_FALSE(IntegerInputAccepts(0xFF11));  // full-width digit one
}

}  // namespace
}  // namespace ui
