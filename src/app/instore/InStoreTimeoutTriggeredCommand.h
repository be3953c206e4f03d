#pragma once

#include "platform/mvc/Command.h"

namespace Bikeloft {

// An idle kiosk sends its queued service requests: true starts the offline
// queue unforced (it waits while the last run is under a minute old), false
// stops it.
class InStoreTimeoutTriggeredCommand : public Mvc::Command<bool> {
public:
    void Execute(const bool& aAttractMode) override;
};

} // namespace Bikeloft
