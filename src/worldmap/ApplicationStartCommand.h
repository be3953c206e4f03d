#pragma once

#include "platform/mvc/MacroCommand.h"

// The world map's start-up, the last step of the consumer app's start-up:
// its proxies, its nine mediators, its commands, then "applicationReady".
class ApplicationStartCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};
