#include "src/core/notes/ModelNotes.h"

#include "platform/mvc/Facade.h"

void ModelNotes::Register(Mvc::Facade& aFacade)
{
    (void)aFacade;

    // ModelLoadCommand (model load flow) is mapped here, in this order:
    //   REQUEST_LOAD_MODEL, REQUEST_LOAD_MODEL_BY_CONFIG,
    //   REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT, MODEL_BUNDLE_RESULT,
    //   MODEL_BUNDLE_RESULT_SCREENSHOT, REQUEST_CLEAR_MODEL_ASSETS,
    //   REQUEST_CACHE_ASSET_BUNDLES

    // DownloadDeleteAssetsCommand (asset commands) is mapped here, in this order:
    //   REQUEST_DOWLOAD_MODELS, REQUEST_DELETE_MODELS, DOWNLOAD_DELETE_MODELS_RESULT,
    //   REQUEST_DOWLOAD_MODELS_UPDATE, UPDATED_MODELS_RESULT
}
