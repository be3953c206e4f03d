#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Server {

// The render server's start-up, run once the shared core is prepared: its
// bindings of shared notifications, its proxies, then the start command.
class StartUpCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Server
