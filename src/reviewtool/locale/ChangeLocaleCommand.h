#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>

struct LocaleVO;

namespace ReviewTool {

// The three steps of a locale change on the shared localisation service: the
// request, the first load and a reload. An empty or missing id is the default country.
class ChangeLocaleCommand : public Mvc::SimpleCommand {
public:
    void HandleLocaleUpdate(const std::shared_ptr<LocaleVO>& aLocale);
    void HandleLocaleLoaded(const std::shared_ptr<LocaleVO>& aLocale);
    void HandleLocaleReLoaded(const std::shared_ptr<LocaleVO>& aLocale);

    static std::string CountryIdOf(const std::shared_ptr<LocaleVO>& aLocale);
};

} // namespace ReviewTool
