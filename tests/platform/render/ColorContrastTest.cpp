/*
 * Checks the contrast measure and the choice of a label colour. ContrastRatio is pinned first, at
 * its two ends and for symmetry, because the second test then uses it to judge what ReadableOn
 * returns: the colour named in a table row, which must also reach a ratio of 3 against its
 * background.
 */
#include "platform/render/ColorContrast.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorContrastTest, RatiosRunFromTheSameColourToBlackOnWhite)
{
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio the WCAG formula can
    // reach.
    EXPECT_NEAR(Render::ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0, 1e-6);
    EXPECT_NEAR(Render::ContrastRatio({0.5f, 0.2f, 0.1f, 1}, {0.5f, 0.2f, 0.1f, 1}), 1.0, 1e-6);
    // The order of the two colours does not matter.
    EXPECT_DOUBLE_EQ(Render::ContrastRatio({1, 1, 1, 1}, {0.2f, 0.3f, 0.9f, 1}),
                     Render::ContrastRatio({0.2f, 0.3f, 0.9f, 1}, {1, 1, 1, 1}));
}

TEST(ColorContrastTest, ALabelKeepsItsColourWhereItReadsAndTurnsDarkOrLightWhereNot)
{
    struct Case {
        const char* name;
        Render::Color background;
        Render::Color preferred;
        Render::Color expected;
    };
    const Render::Color white{1, 1, 1, 1};
    const Render::Color dark{0.1f, 0.1f, 0.1f, 1};
    const Case cases[] = {
        {"white on cream turns dark", {0.94f, 0.91f, 0.84f, 1}, white, dark},
        {"white on a dark red stays", {0.55f, 0.05f, 0.05f, 1}, white, white},
        {"black on piano black turns white", {0.05f, 0.05f, 0.05f, 1}, {0, 0, 0, 1}, white},
        {"a readable theme colour stays", {0.05f, 0.05f, 0.05f, 1}, {0.9f, 0.7f, 0.2f, 1}, {0.9f, 0.7f, 0.2f, 1}},
        {"the label's alpha is kept", {1, 1, 1, 1}, {1, 1, 1, 0.5f}, {0.1f, 0.1f, 0.1f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Render::Color got = Render::ReadableOn(c.background, c.preferred);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
        // This holds for kept colours too, so a row can't list a colour as staying when it reads
        // badly.
        EXPECT_GE(Render::ContrastRatio(got, c.background), 3.0);
    }
}

} // namespace
