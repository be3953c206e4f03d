#include "src/renderserver/commands/PrepareCoreNotesCommand.h"

#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/renderserver/commands/DestroyControllerCommand.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/ProductDataCompleteCommand.h"
#include "src/renderserver/commands/RenderServerReadyCommand.h"
#include "src/renderserver/commands/RetryManifestsCommand.h"
#include "src/renderserver/commands/StartPreloadCommand.h"
#include "src/renderserver/commands/UpdateAssetsCommand.h"
#include "src/renderserver/flow/RenderRequestFlowCommand.h"

#include "platform/mvc/Facade.h"

void PrepareCoreNotesCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RegisterCommand<Server::UpdateAssetsCommand>(ModelNotes::REQUEST_UPDATE_ASSETS);
    facade->RegisterCommand<Server::UpdateAssetsCommand>(AssetManagerNotes::MANIFEST_RELOADED);
    facade->RegisterCommand<ProductDataCompleteCommand>(CoreNotes::PRODUCT_DATA_COMPLETE);
    facade->RegisterCommand<RenderServerReadyCommand>(ModelNotes::ASSET_BUNDLES_CACHED);
    facade->RegisterCommand(ModelNotes::MODEL_LOADED_FOR_SCREENSHOT,
                            &RenderRequestFlowCommand::OnModelLoadedForScreenshot);
    facade->RegisterCommand<DestroyControllerCommand>(CoreNotes::CORE_APPLICATION_DESTROYED);

    // The preload needs the manifests and the stored bundles: it waits for the
    // end of the update check, which ends in one of these.
    facade->RegisterCommand<Server::StartPreloadCommand>(AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED);
    facade->RegisterCommand<Server::StartPreloadCommand>(ModelNotes::MODEL_ASSETS_UPDATED);
    facade->RegisterCommand<Server::StartPreloadCommand>(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR);
    // One bad model bundle leaves the others usable.
    facade->RegisterCommand<Server::ModelBundleProbeCommand>(Server::ModelBundleProbeCommand::PROBE_DOWNLOADED);
    facade->RegisterCommand<Server::ModelBundleProbeCommand>(Server::ModelBundleProbeCommand::PROBE_RESULT);
    // A content network that is down at start is tried again until the manifests are in.
    facade->RegisterCommand<Server::RetryManifestsCommand>(AssetManagerNotes::MANIFEST_LOADING_FAILED);
    // A failed bike load ends its render at once instead of waiting for the watchdog.
    facade->RegisterCommand(ModelNotes::MODEL_LOAD_FAILED, &RenderRequestFlowCommand::HandleModelLoadFailed);
}
