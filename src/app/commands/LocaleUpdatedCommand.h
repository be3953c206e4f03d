#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Bikeloft {

// "LocalizationNotes.LocaleUpdated": first the state step ("LoadData" during
// start-up). The culture update that follows it comes with the locale choice.
class LocaleUpdatedCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Bikeloft
