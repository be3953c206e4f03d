/*
 * Lists the start-up steps in the order they have to run. StartApplicationCommand must stay last:
 * it starts the feed load, and the notes that follow need the bindings and proxies made before it.
 */
#include "src/renderserver/commands/StartUpCommand.h"

#include "src/renderserver/commands/PrepareControllerCommand.h"
#include "src/renderserver/commands/PrepareCoreNotesCommand.h"
#include "src/renderserver/commands/PrepareModelCommand.h"
#include "src/renderserver/commands/PrepareViewCommand.h"
#include "src/renderserver/commands/StartApplicationCommand.h"

namespace Server {

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand<PrepareCoreNotesCommand>();
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<StartApplicationCommand>();
}

} // namespace Server
