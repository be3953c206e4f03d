/*
 * Binds the world map's notifications to command classes on the facade, so that sending one runs
 * its command. A class bound to several notifications tells them apart by name in its Execute.
 */
#include "src/worldmap/commands/PrepareControllerCommand.h"

#include "src/worldmap/commands/ApplicationResetCommand.h"
#include "src/worldmap/commands/BlackoutLayerCommand.h"
#include "src/worldmap/commands/LoadEnvironmentCommand.h"
#include "src/worldmap/commands/LoadUICommand.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "platform/mvc/Facade.h"

namespace WorldMapView {

void PrepareControllerCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RegisterCommand<BlackoutLayerCommand>(Note::SHOW_BLACKOUT);
    facade->RegisterCommand<BlackoutLayerCommand>(Note::HIDE_BLACKOUT);
    // The first binding brings bundle results back to the class that requested them; without it a
    // segment's load would stop after the request, with the blackout still up.
    facade->RegisterCommand<LoadEnvironmentCommand>(Note::ENVIRONMENT_BUNDLE_LOAD_RESULT);
    facade->RegisterCommand<LoadEnvironmentCommand>(Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
    facade->RegisterCommand<LoadEnvironmentCommand>(Note::LOAD_ENVIRONMENT);
    facade->RegisterCommand<LoadEnvironmentCommand>(Note::UNLOAD_ENVIRONMENT);
    facade->RegisterCommand<LoadUICommand>(Note::LOAD_UI);
    facade->RegisterCommand<ApplicationResetCommand>(Note::APPLICATION_RESET);
}

} // namespace WorldMapView
