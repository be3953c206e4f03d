#pragma once

#include "src/utilities/formatting/DateTime.h"

#include <string>

// Reads the last-modified date of a stored configuration. The device writes
// the general form of the current culture, the configuration service its ISO
// form; a text in neither reads through FormatUtil::DateStringToDate, whose
// minimum date makes it the oldest.
class ConfigDates {
public:
    static DateTime Parse(const std::string& aText);
};
