#pragma once

#include "platform/mvc/Command.h"

// Stops the offline request queue when the app goes to the background and
// restarts it, not forced, when it comes back.
class ApplicationPauseStatusChangedCommand : public Mvc::Command<bool> {
public:
    void Execute(const bool& aPaused) override;
};
