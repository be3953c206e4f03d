/*
 * Lists the start-up's sub-commands in order; PrepareApplicationCommand comes last because it
 * looks up the ProductDataProxy that PrepareControllerCommand registers.
 */
#include "src/startup/commands/StartUpCommand.h"

#include "src/startup/commands/PrepareApplicationCommand.h"
#include "src/startup/commands/PrepareControllerCommand.h"
#include "src/startup/commands/PrepareModelCommand.h"
#include "src/startup/commands/PrepareViewCommand.h"

namespace Core {

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<PrepareApplicationCommand>();
}

} // namespace Core
