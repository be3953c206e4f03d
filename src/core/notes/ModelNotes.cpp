/*
 * Binds model notes to two commands: ModelLoadCommand takes the load, clear and cache requests,
 * DownloadDeleteAssetsCommand the download, delete and update ones.
 */
#include "src/core/notes/ModelNotes.h"

#include "src/assets/ModelLoadCommand.h"
#include "src/assets/commands/DownloadDeleteAssetsCommand.h"

#include "platform/mvc/Facade.h"

void ModelNotes::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand<ModelLoadCommand>(REQUEST_LOAD_MODEL);
    aFacade.RegisterCommand<ModelLoadCommand>(REQUEST_LOAD_MODEL_BY_CONFIG);
    aFacade.RegisterCommand<ModelLoadCommand>(REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT);
    // The two bundle results go to the same command class as the load requests, so both halves of
    // a load are handled in one place.
    aFacade.RegisterCommand<ModelLoadCommand>(MODEL_BUNDLE_RESULT);
    aFacade.RegisterCommand<ModelLoadCommand>(MODEL_BUNDLE_RESULT_SCREENSHOT);
    aFacade.RegisterCommand<ModelLoadCommand>(REQUEST_CLEAR_MODEL_ASSETS);
    aFacade.RegisterCommand<ModelLoadCommand>(REQUEST_CACHE_ASSET_BUNDLES);

    aFacade.RegisterCommand<DownloadDeleteAssetsCommand>(REQUEST_DOWLOAD_MODELS);
    aFacade.RegisterCommand<DownloadDeleteAssetsCommand>(REQUEST_DELETE_MODELS);
    // Results are bound beside their requests here too.
    aFacade.RegisterCommand<DownloadDeleteAssetsCommand>(DOWNLOAD_DELETE_MODELS_RESULT);
    aFacade.RegisterCommand<DownloadDeleteAssetsCommand>(REQUEST_DOWLOAD_MODELS_UPDATE);
    aFacade.RegisterCommand<DownloadDeleteAssetsCommand>(UPDATED_MODELS_RESULT);
}
