#pragma once

#include <string>

namespace Text {

// A number rounded to a count of decimals, as digits.
//
// The rule for every price and number we show: round half away from zero on
// the decimal value as written, that is the shortest decimal form that reads
// back as the same double. 1.005 -> "1.01", 2.675 -> "2.68", -0.125 -> "-0.13",
// as a buyer reads a price, even though the nearest doubles lie just below.
struct RoundedDecimal {
    bool Negative = false; // only when a digit is not zero: -0.001 is "0.00"
    std::string Whole;     // at least one digit, no leading zeros
    std::string Fraction;  // exactly the asked count of decimals

    // "-1234.50" style: '-' and '.' only, no grouping.
    std::string ToString() const;
};

// aValue must be finite; a negative count of decimals counts as 0.
RoundedDecimal RoundDecimal(double aValue, int aDecimals);

// The double of a float's shortest decimal form, so that a price read into a
// float rounds as written: 1.005f gives 1.005, not 1.00499999523...
double WrittenValue(float aValue);

} // namespace Text
