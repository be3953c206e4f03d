#include "src/services/ConfigDates.h"

#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <optional>

DateTime ConfigDates::Parse(const std::string& aText)
{
    const DateTimeFormatInfo& culture = CultureInfo::CurrentCulture().DateTimeFormat;
    const std::string general = culture.ShortDatePattern + " " + culture.LongTimePattern;
    const DateTimeFormatInfo invariant;
    for (const char* pattern : {"yyyy'-'MM'-'dd'T'HH':'mm':'ss", "yyyy'-'MM'-'dd' 'HH':'mm':'ss"}) {
        // The service may add fractions of a second or a zone mark; the seconds decide.
        const std::string head = aText.substr(0, 19);
        if (auto date = DateTimePattern::ParseExact(head, pattern, invariant)) {
            return *date;
        }
    }
    if (auto date = DateTimePattern::ParseExact(aText, general, culture)) {
        return *date;
    }
    return FormatUtil::DateStringToDate(aText);
}
