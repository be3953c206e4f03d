#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Testing {

// A screen size and language the buyer may have, for app runs that check
// every screen in each.
struct Look {
    const char* size;
    const char* language; // the name the test takes
    const char* locale;   // LANG: the app picks country and language from it
};

inline void PrintTo(const Look& aLook, std::ostream* aOut)
{
    *aOut << aLook.size << " " << aLook.language;
}

// Both screen sizes, in English and German.
inline auto EveryLook()
{
    return ::testing::Values(Look{"1280x720", "en", "en_GB.UTF-8"}, Look{"1024x768", "en", "en_GB.UTF-8"},
                             Look{"1280x720", "de", "de_DE.UTF-8"}, Look{"1024x768", "de", "de_DE.UTF-8"});
}

// "1280x720_en": the test's name and its kept screens' folder.
inline std::string LookName(const ::testing::TestParamInfo<Look>& aInfo)
{
    return std::string(aInfo.param.size) + "_" + aInfo.param.language;
}

} // namespace Testing
