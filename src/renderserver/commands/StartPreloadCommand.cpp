#include "src/renderserver/commands/StartPreloadCommand.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

namespace Server {

void StartPreloadCommand::Execute()
{
    if (!assetsUpdated) {
        AppLogger::Log("StartPreloadCommand -> asset update ended with {0}", GetNotification().GetName());
    }
    assetsUpdated = true;
    if (Mvc::Facade* facade = GetFacade()) {
        TryStart(*facade);
    }
}

void StartPreloadCommand::SetCatalogueComplete(Mvc::Facade& aFacade)
{
    catalogueComplete = true;
    TryStart(aFacade);
}

void StartPreloadCommand::ResetProcessState()
{
    catalogueComplete = false;
    assetsUpdated = false;
    started = false;
}

void StartPreloadCommand::TryStart(Mvc::Facade& aFacade)
{
    if (started || !catalogueComplete || !assetsUpdated) {
        return;
    }
    started = true;
    aFacade.SendNotification(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES);
    aFacade.SendNotification(BikeloftServerNotes::LOAD_ALL_MODELS);
}

} // namespace Server
