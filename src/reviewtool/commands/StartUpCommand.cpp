/*
 * Lists the start-up steps in the order they depend on: StartApplicationCommand comes last because
 * it retrieves proxies and sends a notification that needs its binding in place.
 */
#include "src/reviewtool/commands/StartUpCommand.h"

#include "src/reviewtool/commands/PrepareControllerCommand.h"
#include "src/reviewtool/commands/PrepareModelCommand.h"
#include "src/reviewtool/commands/PrepareViewCommand.h"
#include "src/reviewtool/commands/StartApplicationCommand.h"

namespace ReviewTool {

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<StartApplicationCommand>();
}

} // namespace ReviewTool
