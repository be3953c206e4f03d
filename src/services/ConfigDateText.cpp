/*
 * Reads stored date texts by trying fixed patterns in turn, and formats the result for display.
 */
#include "src/services/ConfigDateText.h"

#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/formatting/FormatUtil.h"

std::optional<DateTime> ConfigDateText::TryParse(const std::string& aText)
{
    if (aText.empty()) {
        return std::nullopt;
    }
    const DateTimeFormatInfo invariant;
    for (const char* pattern : {"yyyy'-'MM'-'dd'T'HH':'mm':'ss", "yyyy'-'MM'-'dd' 'HH':'mm':'ss"}) {
        // The first 19 characters end at the seconds: "2024-03-05T10:20:30.123Z" is read as
        // "2024-03-05T10:20:30".
        if (auto date = DateTimePattern::ParseExact(aText.substr(0, 19), pattern, invariant)) {
            return date;
        }
    }
    const DateTimeFormatInfo& culture = CultureInfo::CurrentCulture().DateTimeFormat;
    // Tried before the invariant form, so the culture decides texts that fit both: with a
    // day-first short date, 03/04/2024 is 3 April.
    if (auto date =
            DateTimePattern::ParseExact(aText, culture.ShortDatePattern + " " + culture.LongTimePattern, culture)) {
        return date;
    }
    return DateTimePattern::ParseExact(aText, FormatUtil::DATE_FORMAT, invariant);
}

std::string ConfigDateText::DisplayDate(const std::string& aText)
{
    const std::optional<DateTime> date = TryParse(aText);
    if (!date) {
        return "";
    }
    return DateTimePattern::Format(*date, "d MMMM yyyy", CultureInfo::CurrentCulture().DateTimeFormat).value_or("");
}
