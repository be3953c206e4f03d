#pragma once

#include "platform/mvc/MacroCommand.h"

namespace ReviewTool {

// A locale is in: the state moves on to checkLogin, then the price format
// follows the country's culture.
class LocaleUpdatedCommand : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

} // namespace ReviewTool
