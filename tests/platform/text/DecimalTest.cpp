/*
 * Checks decimal rounding on the digits a number is written with instead of its binary value, and
 * the split into sign, whole part and fraction.
 */
#include "platform/text/Decimal.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalTest, RoundsHalfAwayFromZeroOnTheWrittenValue)
{
    struct Case {
        double Value;
        int Decimals;
        const char* Text;
    };
    // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00. A result of zero loses its minus sign, and a negative number of decimals counts as
    // none.
    const std::vector<Case> cases = {
        {1.005, 2, "1.01"},
        {2.675, 2, "2.68"},
        {1.004999, 2, "1.00"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {-2.675, 2, "-2.68"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.49, 0, "0"},
        {9.995, 2, "10.00"},
        {999.5, 0, "1000"},
        {-0.001, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {0.0, 0, "0"},
        {12345.678, 1, "12345.7"},
        {1e-7, 3, "0.000"},
        {0.0005, 3, "0.001"},
        {1e21, 0, "1000000000000000000000"},
        {1234.5, 3, "1234.500"},
        {7.0, -1, "7"},
        {0.1 + 0.2, 2, "0.30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::RoundDecimal(c.Value, c.Decimals).ToString(), c.Text) << c.Value << " to " << c.Decimals;
    }
}

TEST(DecimalTest, SplitsSignWholeAndFraction)
{
    // The sign is kept apart, so Whole holds digits only.
    const Text::RoundedDecimal rounded = Text::RoundDecimal(-1234.565, 2);
    EXPECT_TRUE(rounded.Negative);
    EXPECT_EQ(rounded.Whole, "1234");
    EXPECT_EQ(rounded.Fraction, "57");
}

} // namespace
