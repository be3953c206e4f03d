/*
 * Holds a three-part version as text, "0" in each part until set.
 */
#pragma once

#include <string>

struct VersionInfoVO {
    std::string Major = "0";
    std::string Minor = "0";
    std::string Build = "0";
};
