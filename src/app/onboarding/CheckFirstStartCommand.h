#pragma once

#include "platform/mvc/Command.h"

namespace Bikeloft {

// Runs when the world map starts loading: takes the migration rule of this
// start's app-settings document into the user settings, shows the migration
// notice when it is due, and otherwise opens the onboarding while the first
// start is pending. A stored rule also shows its notice on an offline start.
class CheckFirstStartCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace Bikeloft
