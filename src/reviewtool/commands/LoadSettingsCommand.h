#pragma once

#include "platform/mvc/Command.h"

// Loads the app-settings document (state loadSettings).
class LoadSettingsCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};
