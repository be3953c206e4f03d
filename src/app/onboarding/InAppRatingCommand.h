#pragma once

#include "platform/mvc/Command.h"

#include <string>

class ProductDataProxy;

namespace Bikeloft {

// "Bikeloft.RateApp" counts a rating request and asks the user once per
// installation (the first count only, whatever the answer was);
// "Bikeloft.RateOpenGooglePlay", the prompt's yes, opens the app's store page.
class InAppRatingCommand : public Mvc::Command<> {
public:
    static constexpr const char* STORE_PATH = "/store/apps/details";

    // "https://<store host>/store/apps/details?id=<app id>"; "" when the
    // built-in store settings are missing or not a plain host and id.
    static std::string StorePageUrl(const ProductDataProxy* aCatalogue);

protected:
    void Execute() override;

private:
    void RateApp();
    void OpenStorePage();
};

} // namespace Bikeloft
