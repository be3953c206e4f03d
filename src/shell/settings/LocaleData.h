#pragma once

#include <optional>
#include <string>

namespace Bikeloft {

// One language of a publication.
struct LocaleData {
    // Localisation key of the language's display name (LANGUAGE_DE); none
    // when the document names none.
    std::optional<std::string> Name;
    // Language code naming the locale feed (de).
    std::string Locale;
};

} // namespace Bikeloft
