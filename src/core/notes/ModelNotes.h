#pragma once

namespace Mvc {
class Facade;
}

// Notifications about the current segment and model, loading bikes and
// downloading or deleting their bundles.
class ModelNotes {
public:
    static constexpr const char* NAME = "ModelNotes.";

    static constexpr const char* SEGMENT_UPDATED = "ModelNotes.SegmentUpdated";
    static constexpr const char* MODEL_UPDATED = "ModelNotes.ModelUpdated";
    static constexpr const char* REQUEST_LOAD_MODEL = "ModelNotes.RequestLoadModel";
    static constexpr const char* REQUEST_LOAD_MODEL_BY_CONFIG = "ModelNotes.RequestLoadModelByConfig";
    static constexpr const char* REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT =
        "ModelNotes.RequestLoadModelByConfigForScreenshot";
    static constexpr const char* REQUEST_CLEAR_MODEL_ASSETS = "ModelNotes.RequestClearModelAssets";
    static constexpr const char* REQUEST_DOWLOAD_MODELS = "ModelNotes.RequestDownloadModels";
    static constexpr const char* REQUEST_DOWLOAD_MODELS_UPDATE = "ModelNotes.RequestDownloadModelsUpdate";
    static constexpr const char* REQUEST_SHOW_DOWNLOAD_MODELS_VIEW = "ModelNotes.RequestShowDownloadModelsView";
    static constexpr const char* REQUEST_DELETE_MODELS = "ModelNotes.RequestDeleteModels";
    static constexpr const char* DOWNLOAD_DELETE_MODELS_RESULT = "ModelNotes.DownloadDeleteModelsResult";
    static constexpr const char* UPDATED_MODELS_RESULT = "ModelNotes.UpdatedModelsResult";
    static constexpr const char* MODEL_BUNDLE_RESULT = "ModelNotes.ModelAssetBundleResult";
    static constexpr const char* MODEL_BUNDLE_RESULT_SCREENSHOT = "ModelNotes.ModelAssetBundleResultScreenshot";
    static constexpr const char* MODEL_LOAD_FAILED = "ModelNotes.ModelLoadFailed";
    static constexpr const char* MODEL_LOADED = "ModelNotes.ModelLoaded";
    static constexpr const char* MODEL_LOADED_FOR_SCREENSHOT = "ModelNotes.ModelLoadedForScreenshot";
    static constexpr const char* MODEL_ASSETS_UPDATED = "ModelNotes.ModelAssetsUpdated";
    static constexpr const char* REQUEST_UPDATE_ASSETS = "ModelNotes.RequestUpdateAssets";
    static constexpr const char* REQUEST_FORCE_UPDATE_ASSETS = "ModelNotes.RequestForceUpdateAssets";
    static constexpr const char* REQUEST_CACHE_ASSET_BUNDLES = "ModelNotes.RequestAssetBundles";
    static constexpr const char* ASSET_BUNDLES_CACHED = "ModelNotes.AssetBundlesCached";
    static constexpr const char* REQUEST_UPDATE_CONFIGURATION = "ModelNotes.UpdateMConfiguration";

    static void Register(Mvc::Facade& aFacade);
};
