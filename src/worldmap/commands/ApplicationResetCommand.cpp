/*
 * Requests the default environment by notification, taking its name from DataProxy or, without
 * that proxy, from the class constant.
 */
#include "src/worldmap/commands/ApplicationResetCommand.h"

#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

void ApplicationResetCommand::Execute()
{
    auto* data = Retrieve<DataProxy>();
    SendNotification(WorldMapView::Note::LOAD_ENVIRONMENT,
                     data ? data->GetDefaultEnvironment() : std::string(DataProxy::DEFAULT_ENVIRONMENT));
}
