#pragma once

#include <nlohmann/json.hpp>

namespace Mvc {
class Facade;
}

// The garage's part of the consumer app's dumps: the current segment's stored
// configurations in slot order (slot, id, name, flags, date) and the number
// of requests waiting in the offline queue.
class GarageReport {
public:
    static nlohmann::json Describe(const Mvc::Facade& aFacade);
};
