/*
 * Turns on file logging and registers a command for the prepared notification, then runs the core
 * start-up, which can send that notification once the command is in place.
 */
#include "apps/bikeloft-headless/HeadlessBehaviour.h"

#include "apps/bikeloft-headless/HeadlessPreparedCommand.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"

HeadlessBehaviour::HeadlessBehaviour()
{
    WriteLogsToFile = true;
}

void HeadlessBehaviour::InitializeApplication()
{
    if (ApplicationFacade* facade = GetFacade()) {
        facade->RegisterCommand<HeadlessPreparedCommand>(CoreNotes::CORE_APPLICATION_PREPARED);
    }
    CoreBehaviour::InitializeApplication();
}
