#include "src/renderserver/commands/ProductDataCompleteCommand.h"

#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/renderserver/commands/StartPreloadCommand.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

void ProductDataCompleteCommand::Execute()
{
    AppLogger::Log("APPLICATION_READY");
    if (!skipUpdate) {
        skipUpdate = true;
        SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
    }
    Mvc::Facade* facade = GetFacade();
    if (auto* segmentAssets = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr) {
        segmentAssets->ResetAssetCache();
    }
    SendNotification(CoreNotes::APPLICATION_READY);
    // The preload needs the manifests that the update check is loading; it
    // starts once that check has ended (Server::StartPreloadCommand).
    if (facade) {
        Server::StartPreloadCommand::SetCatalogueComplete(*facade);
    }
}
