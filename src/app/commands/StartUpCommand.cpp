#include "src/app/commands/StartUpCommand.h"

#include "src/app/commands/PrepareControllerCommand.h"
#include "src/app/commands/PrepareModelCommand.h"
#include "src/app/commands/PrepareViewCommand.h"
#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/app/worldmap/ApplicationStartCommand.h"

namespace Bikeloft {

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<SetApplicationStateCommand>();
    // The start flow with its internet check (Bikeloft::StartApplicationCommand)
    // comes with the start-flow work; until then the ladder waits at "Prepared".
    AddSubCommand<ApplicationStartCommand>();
}

} // namespace Bikeloft
