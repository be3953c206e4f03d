#pragma once

#include <nlohmann/json.hpp>

namespace Mvc {
class Facade;
}

// The handover popups' part of the consumer app's dumps: for each popup
// whether it is shown and the texts it shows (null when it is not open).
class HandoverReport {
public:
    static nlohmann::json Describe(const Mvc::Facade& aFacade);
};
