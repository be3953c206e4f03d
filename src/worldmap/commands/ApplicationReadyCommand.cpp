#include "src/worldmap/commands/ApplicationReadyCommand.h"

#include "src/worldmap/notes/WorldMapViewNote.h"

void ApplicationReadyCommand::Execute()
{
    SendNotification(WorldMapView::Note::APPLICATION_READY);
}
