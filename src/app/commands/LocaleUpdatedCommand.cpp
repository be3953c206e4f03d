#include "src/app/commands/LocaleUpdatedCommand.h"

#include "src/app/commands/SetApplicationStateCommand.h"

namespace Bikeloft {

void LocaleUpdatedCommand::InitializeMacroCommand()
{
    AddSubCommand<SetApplicationStateCommand>();
}

} // namespace Bikeloft
