#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Core {

// The core start-up: data proxies, application proxies, camera mediator, then
// "CoreNotes.CoreApplicationPrepared" once the catalogue has its built-in data.
class StartUpCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Core
