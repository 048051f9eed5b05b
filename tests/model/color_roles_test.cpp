// The colour rule both editions draw by: the roles of a control's parts and the contrast arithmetic.
#include "model/color_roles.h"

#include <gtest/gtest.h>

namespace {

using model::ColorRole;
using model::Rgb;

TEST(ColorRoles, TableColoursUnlessHighContrastWhereTheSystemsPairsDecide) {
    const struct {
        const char* name;
        Rgb text;
        bool highContrast;
        model::ControlColorRoles roles;
    } cases[] = {
        {"black text, everyday colours",
         model::kBlack,
         false,
         {ColorRole::TableText, ColorRole::TableBackground, ColorRole::TableBackground, ColorRole::System}},
        {"red text, everyday colours",
         model::kRed,
         false,
         {ColorRole::TableText, ColorRole::TableBackground, ColorRole::TableBackground, ColorRole::System}},
        {"black text, high contrast",
         model::kBlack,
         true,
         {ColorRole::WindowText, ColorRole::Window, ColorRole::Window, ColorRole::GrayText}},
        {"red text, high contrast: the highlight pair in a window-coloured control",
         model::kRed,
         true,
         {ColorRole::HighlightText, ColorRole::Highlight, ColorRole::Window, ColorRole::GrayText}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const model::ControlColorRoles roles = model::ColorRolesOf(c.text, c.highContrast);
        EXPECT_EQ(roles.text, c.roles.text);
        EXPECT_EQ(roles.textBackground, c.roles.textBackground);
        EXPECT_EQ(roles.fill, c.roles.fill);
        EXPECT_EQ(roles.disabled, c.roles.disabled);
    }
    EXPECT_EQ(model::WindowColorRole(false), ColorRole::TableBackground);
    EXPECT_EQ(model::WindowColorRole(true), ColorRole::Window);
}

TEST(ColorRoles, ContrastRatiosAndTheHighContrastTest) {
    const struct {
        const char* name;
        Rgb window;
        Rgb text;
        double ratio;
        bool highContrast;
    } cases[] = {
        {"black on white", model::kWhite, model::kBlack, 21.0, true},
        {"white on black", model::kBlack, model::kWhite, 21.0, true},
        {"yellow on black", model::kBlack, {255, 255, 0}, 19.56, true},
        {"Fusion's black on #efefef", {0xEF, 0xEF, 0xEF}, model::kBlack, 18.26, false},
        {"one colour on itself", {0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}, 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(model::ContrastRatio(c.window, c.text), c.ratio, 0.05);
        EXPECT_EQ(model::ContrastRatio(c.text, c.window), model::ContrastRatio(c.window, c.text));
        EXPECT_EQ(model::IsHighContrastPair(c.window, c.text), c.highContrast);
    }
}

TEST(ColorRoles, DisabledColourKeepsTheSystemsWhereReadableElseABlendThatReachesFourAndAHalf) {
    const struct {
        const char* name;
        Rgb given;
        Rgb window;
        Rgb text;
        bool kept;
    } cases[] = {
        {"grey on black, readable", {0x80, 0x80, 0x80}, model::kBlack, model::kWhite, true},
        {"green on black", {0x3F, 0xF2, 0x3F}, model::kBlack, {0xFF, 0xFF, 0x00}, true},
        {"black on black", model::kBlack, model::kBlack, model::kWhite, false},
        {"white on white", model::kWhite, model::kWhite, model::kBlack, false},
        {"dark grey on black, just short", {0x50, 0x50, 0x50}, model::kBlack, model::kWhite, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rgb disabled = model::ReadableDisabledColor(c.given, c.window, c.text);
        if (c.kept) {
            EXPECT_EQ(disabled, c.given);
            continue;
        }
        const double ratio = model::ContrastRatio(disabled, c.window);
        EXPECT_GE(ratio, model::kBlendedDisabledContrast);
        // The least blend that reaches it: unlike enabled text.
        EXPECT_LT(ratio, model::kBlendedDisabledContrast + 0.5);
        EXPECT_LT(ratio, model::ContrastRatio(c.text, c.window) / 2);
    }
}

}  // namespace
