/*
 * Runs both steps for one notification; SetApplicationStateCommand maps LOCALE_UPDATED to
 * CHECK_LOGIN, and UpdateCultureInfo follows.
 */
#include "src/reviewtool/locale/LocaleUpdatedCommand.h"

#include "src/reviewtool/commands/SetApplicationStateCommand.h"
#include "src/reviewtool/locale/UpdateCultureInfo.h"

namespace ReviewTool {

void LocaleUpdatedCommand::InitializeMacroCommand()
{
    AddSubCommand<SetApplicationStateCommand>();
    AddSubCommand<UpdateCultureInfo>();
}

} // namespace ReviewTool
