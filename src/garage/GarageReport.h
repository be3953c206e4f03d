#pragma once

#include <nlohmann/json.hpp>

namespace Mvc {
class Facade;
}

// The garage's part of the consumer app's dumps: the current segment's stored
// configurations in slot order (slot, id, name, flags, date) and the number
// of requests waiting in the offline queue; the main camera's framing (the
// last view sent, the orbit camera's enabled flag, target, list modes and offset).
class GarageReport {
public:
    static nlohmann::json Describe(const Mvc::Facade& aFacade);
};
