#pragma once

#include "platform/mvc/Command.h"

#include <string>

namespace Bikeloft {

// The number format of every price: the country's culture with the
// country's currency symbol when it has one. An unknown culture gives
// nl-NL's format with the country's symbol or "€". The thread's own culture
// is left as it is.
class UpdateCultureInfo : public Mvc::Command<std::string> {
public:
    static constexpr const char* FALLBACK_CULTURE = "nl-NL";
    static constexpr const char* FALLBACK_CURRENCY_SYMBOL = "\xE2\x82\xAC";

protected:
    void Execute(const std::string& aCountryID) override;
};

} // namespace Bikeloft
