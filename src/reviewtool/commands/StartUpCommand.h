#pragma once

#include "platform/mvc/MacroCommand.h"

namespace ReviewTool {

// The review tool's start-up once the shared core is prepared: bindings,
// proxies, mediators, then the start command.
class StartUpCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace ReviewTool
