/*
 * Chains four start-up commands; PrepareApplicationCommand comes last, as it looks up a proxy that
 * has to be registered by then for it to announce anything.
 */
#include "src/core/commands/StartUpCommand.h"

#include "src/core/commands/PrepareApplicationCommand.h"
#include "src/core/commands/PrepareControllerCommand.h"
#include "src/core/commands/PrepareModelCommand.h"
#include "src/core/commands/PrepareViewCommand.h"

namespace Core {

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<PrepareApplicationCommand>();
}

} // namespace Core
