#pragma once

#include <memory>
#include <string>
#include <vector>

class PartVO;

namespace Mvc {
class Facade;
}

// Texts of the configurator's message boxes from the locale feed.
class ConfiguratorTexts {
public:
    // The locale text of aKey; aFallback without one (or without the locale proxy).
    static std::string Get(Mvc::Facade* aFacade, const std::string& aKey, const std::string& aFallback = "NA");
    // The text of aKey with "{0}", "{1}" filled; a placeholder without value stays as written.
    static std::string Format(Mvc::Facade* aFacade, const std::string& aKey, const std::vector<std::string>& aValues,
                              const std::string& aFallback = "NA");
    // The names of the parts, one a line.
    static std::string NameList(const std::vector<std::shared_ptr<PartVO>>& aParts);
};
