/*
 * Connects the model notes to two command classes: ModelLoadCommand takes loading, clearing and
 * caching, DownloadDeleteAssetsCommand takes downloading, deleting and updating models.
 */
#include "src/core/notes/ModelNotes.h"

#include "src/assets/ModelLoadCommand.h"
#include "src/assets/commands/DownloadDeleteAssetsCommand.h"

#include "platform/mvc/Facade.h"

void ModelNotes::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand(REQUEST_LOAD_MODEL, &ModelLoadCommand::LoadByCode);
    aFacade.RegisterCommand(REQUEST_LOAD_MODEL_BY_CONFIG, &ModelLoadCommand::RequestLoadByConfig);
    // Loads for a screenshot have a request note and a result note of their own, so their bundles
    // reach OnScreenshotBundleResult and not the handler of ordinary loads.
    aFacade.RegisterCommand(REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT,
                            &ModelLoadCommand::RequestLoadByConfigForScreenshot);
    aFacade.RegisterCommand(MODEL_BUNDLE_RESULT, &ModelLoadCommand::OnModelBundleResult);
    aFacade.RegisterCommand(MODEL_BUNDLE_RESULT_SCREENSHOT, &ModelLoadCommand::OnScreenshotBundleResult);
    aFacade.RegisterCommand(REQUEST_CLEAR_MODEL_ASSETS, &ModelLoadCommand::ClearModelAssets);
    aFacade.RegisterCommand(REQUEST_CACHE_ASSET_BUNDLES, &ModelLoadCommand::RequestAssetBundles);

    // Requests and their results are separate notes: downloads and deletions share one result
    // handler, while updates have their own.
    aFacade.RegisterCommand(REQUEST_DOWLOAD_MODELS, &DownloadDeleteAssetsCommand::DownloadModels);
    aFacade.RegisterCommand(REQUEST_DELETE_MODELS, &DownloadDeleteAssetsCommand::DeleteModels);
    aFacade.RegisterCommand(DOWNLOAD_DELETE_MODELS_RESULT, &DownloadDeleteAssetsCommand::OnDownloadDeleteResult);
    aFacade.RegisterCommand(REQUEST_DOWLOAD_MODELS_UPDATE, &DownloadDeleteAssetsCommand::UpdateModels);
    aFacade.RegisterCommand(UPDATED_MODELS_RESULT, &DownloadDeleteAssetsCommand::OnUpdatedResult);
}
