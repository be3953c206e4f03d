/*
 * Passes its trigger on as one APPLICATION_READY notification without a body.
 */
#include "src/worldmap/commands/ApplicationReadyCommand.h"

#include "src/shell/worldmap/notes/WorldMapViewNote.h"

void ApplicationReadyCommand::Execute()
{
    SendNotification(WorldMapView::Note::APPLICATION_READY);
}
