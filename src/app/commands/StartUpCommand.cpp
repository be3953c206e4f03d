#include "src/app/commands/StartUpCommand.h"

#include "src/app/commands/PrepareControllerCommand.h"
#include "src/app/commands/PrepareModelCommand.h"
#include "src/app/commands/PrepareViewCommand.h"
#include "src/app/commands/SetApplicationStateCommand.h"
#include "src/app/commands/StartApplicationCommand.h"
#include "src/worldmap/ApplicationStartCommand.h"

namespace Bikeloft {

void StartUpCommand::InitializeMacroCommand()
{
    AddSubCommand<PrepareControllerCommand>();
    AddSubCommand<PrepareModelCommand>();
    AddSubCommand<PrepareViewCommand>();
    AddSubCommand<SetApplicationStateCommand>();
    AddSubCommand<StartApplicationCommand>();
    AddSubCommand<ApplicationStartCommand>();
}

} // namespace Bikeloft
