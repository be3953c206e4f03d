/*
 * Fills the macro command with its steps; the order in which they are added is the order they run
 * in.
 */
#include "src/app/commands/LocaleUpdatedCommand.h"

#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/app/locale/UpdateCultureInfo.h"

namespace Bikeloft {

void LocaleUpdatedCommand::InitializeMacroCommand()
{
    AddSubCommand<SetApplicationStateCommand>();
    AddSubCommand<UpdateCultureInfo>();
}

} // namespace Bikeloft
