#pragma once

#include "src/utilities/formatting/DateTime.h"

#include <optional>
#include <string>

// Last-modified dates of stored configurations as the device and the
// configuration service write them: the service's ISO form (fractions and a
// zone mark after the seconds are ignored), the current culture's general
// form, or the invariant "MM/dd/yyyy HH:mm:ss".
class ConfigDateText {
public:
    // None for an empty or unreadable text.
    static std::optional<DateTime> TryParse(const std::string& aText);
    // "d MMMM yyyy" in the current culture; "" for an empty or unreadable text.
    static std::string DisplayDate(const std::string& aText);
};
