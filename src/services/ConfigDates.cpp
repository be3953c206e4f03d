/*
 * Turns a date text into a definite DateTime, with FormatUtil as the fallback after
 * ConfigDateText.
 */
#include "src/services/ConfigDates.h"

#include "src/services/ConfigDateText.h"
#include "src/utilities/formatting/FormatUtil.h"

DateTime ConfigDates::Parse(const std::string& aText)
{
    if (auto date = ConfigDateText::TryParse(aText)) {
        return *date;
    }
    return FormatUtil::DateStringToDate(aText);
}
