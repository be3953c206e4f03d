#pragma once

#include "platform/mvc/Command.h"

#include <string>

namespace ReviewTool {

// Sets the shared price format from the culture of the announced country.
class UpdateCultureInfo : public Mvc::Command<std::string> {
public:
    // The one culture whose currency symbol the review tool sets itself.
    static constexpr const char* EURO_CULTURE = "sl-SI";
    static constexpr const char* EURO = "\xE2\x82\xAC";

protected:
    void Execute(const std::string& aCountryId) override;

private:
    void SetCultureInfo(const std::string& aCountryId, std::string aCurrencySymbol);
};

} // namespace ReviewTool
