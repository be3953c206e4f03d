/*
 * Registers the built-in catalogue command before the base initialises, so a
 * CORE_APPLICATION_PREPARED sent during that start-up already finds it.
 */
#include "src/startup/OfflineToolBehaviour.h"

#include "src/catalogue/LoadBuiltInCatalogueCommand.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"

void OfflineToolBehaviour::InitializeApplication()
{
    if (ApplicationFacade* facade = GetFacade()) {
        facade->RegisterCommand<LoadBuiltInCatalogueCommand>(CoreNotes::CORE_APPLICATION_PREPARED);
    }
    CoreBehaviour::InitializeApplication();
}
