/*
 * Divides a byte count by 1024 until it fits a unit, then writes it in the current culture's
 * number format.
 */
#include "src/utilities/formatting/FormatUtil.h"

#include "src/utilities/formatting/CultureInfo.h"

#include <array>
#include <cmath>

std::string FormatUtil::BytesToString(double byteCount, bool aRoundUp, bool aNotAvailableAtZero)
{
    if (byteCount <= 0.0 && aNotAvailableAtZero) {
        return INVALID_VALUE_FORMAT;
    }
    static constexpr std::array<const char*, 5> Units = {"B", "KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    double value = byteCount;
    // The unit is fixed before rounding: 1536 gives 1.5 KB, or 2 KB rounded up, and 1048575 stays
    // in KB as 1024. The index bound leaves larger sizes in TB.
    while (value >= 1024.0 && unit < Units.size() - 1) {
        value /= 1024.0;
        ++unit;
    }
    const NumberFormatInfo& format = CultureInfo::CurrentCulture().NumberFormat;
    std::string number;
    if (aRoundUp) {
        number = format.FormatFixed(std::ceil(value), 0);
    } else {
        number = format.FormatFixed(value, 2);
        // Zeros go only after a separator, so 10.00 becomes 10 and not 1.
        const auto separator = number.rfind(format.NumberDecimalSeparator);
        if (separator != std::string::npos) {
            while (!number.empty() && number.back() == '0') {
                number.pop_back();
            }
            if (number.size() == separator + format.NumberDecimalSeparator.size()) {
                number.resize(separator);
            }
        }
    }
    return number + " " + Units[unit];
}
