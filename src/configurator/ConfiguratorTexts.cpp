/*
 * Looks up the configurator's message texts and joins part names for them. Get asks the locale
 * proxy, Format fills the placeholders of what Get returned, and NameList builds a value that can
 * be passed to Format.
 */
#include "src/configurator/ConfiguratorTexts.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLoggerFormat.h"

#include "platform/mvc/Facade.h"

std::string ConfiguratorTexts::Get(Mvc::Facade* aFacade, const std::string& aKey, const std::string& aFallback)
{
    auto* locale = aFacade ? aFacade->Retrieve<LocalizationProxy>() : nullptr;
    return locale ? locale->GetText(aKey, aFallback) : aFallback;
}

std::string ConfiguratorTexts::Format(Mvc::Facade* aFacade, const std::string& aKey,
                                      const std::vector<std::string>& aValues, const std::string& aFallback)
{
    std::vector<AppLoggerFormat::Argument> arguments;
    arguments.reserve(aValues.size());
    for (const std::string& value : aValues) {
        arguments.emplace_back(value);
    }
    // The fallback goes through the same filling, so it may hold placeholders too.
    return AppLoggerFormat::Format(Get(aFacade, aKey, aFallback), arguments);
}

std::string ConfiguratorTexts::NameList(const std::vector<std::shared_ptr<PartVO>>& aParts)
{
    std::string names;
    for (std::size_t i = 0; i < aParts.size(); ++i) {
        if (i > 0) {
            names += "\n";
        }
        // A null part still takes its line: "A", null, "C" gives "A\n\nC".
        names += aParts[i] ? aParts[i]->Name : std::string();
    }
    return names;
}
