/*
 * Lists the start-up steps as sub-commands: model first, then view and controller, with the ready
 * command last so that it follows all three preparations.
 */
#include "src/worldmap/ApplicationStartCommand.h"

#include "src/worldmap/commands/ApplicationReadyCommand.h"
#include "src/worldmap/commands/PrepareControllerCommand.h"
#include "src/worldmap/commands/PrepareModelCommand.h"
#include "src/worldmap/commands/PrepareViewCommand.h"

void ApplicationStartCommand::InitializeMacroCommand()
{
    AddSubCommand<WorldMapView::PrepareModelCommand>();
    AddSubCommand<WorldMapView::PrepareViewCommand>();
    AddSubCommand<WorldMapView::PrepareControllerCommand>();
    AddSubCommand<ApplicationReadyCommand>();
}
