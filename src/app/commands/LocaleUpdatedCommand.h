#pragma once

#include "platform/mvc/MacroCommand.h"

namespace Bikeloft {

// "LocalizationNotes.LocaleUpdated": first the state step ("LoadData" during
// start-up), then the price format of the new country. Registered before the
// view mediators, so views re-render prices in the new format.
class LocaleUpdatedCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace Bikeloft
