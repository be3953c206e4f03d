#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Bikeloft {

// The consumer start-up on "CoreNotes.CoreApplicationPrepared": commands,
// proxies and view mediators in their fixed order, the state "Prepared", then
// the world map's start-up.
class StartUpCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Bikeloft
