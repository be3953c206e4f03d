/*
 * Declares typed notes, each pairing a text with the type of its body, so that sender and receiver
 * agree on the payload at compile time. Requests go out under one note and their outcome comes
 * back under another, such as REQUEST_LOAD_MODEL and later MODEL_LOADED or MODEL_LOAD_FAILED.
 * Register binds part of them to commands; the others have no command bound there.
 */
#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough because the bodies hold these types through pointers or
// references; code that reads a body must include the class itself.
class AssetManagerRequestResult;
class ModelConfigVO;
class ModelVO;
class SegmentVO;
namespace Engine {
class GameObject;
}

namespace Mvc {
class Facade;
}

// Notifications about the current segment and model, loading bikes and
// downloading or deleting their bundles.
class ModelNotes {
public:
    static constexpr const char* NAME = "ModelNotes.";

    static constexpr Mvc::Note<std::shared_ptr<SegmentVO>> SEGMENT_UPDATED{"ModelNotes.SegmentUpdated"};
    static constexpr Mvc::Note<std::shared_ptr<ModelVO>> MODEL_UPDATED{"ModelNotes.ModelUpdated"};
    static constexpr Mvc::Note<std::string> REQUEST_LOAD_MODEL{"ModelNotes.RequestLoadModel"};
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> REQUEST_LOAD_MODEL_BY_CONFIG{
        "ModelNotes.RequestLoadModelByConfig"};
    // Has its own result notes, MODEL_BUNDLE_RESULT_SCREENSHOT and MODEL_LOADED_FOR_SCREENSHOT,
    // which keep a screenshot load apart from the ordinary one.
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> REQUEST_LOAD_MODEL_BY_CONFIG_FOR_SCREENSHOT{
        "ModelNotes.RequestLoadModelByConfigForScreenshot"};
    static constexpr Mvc::Note<> REQUEST_CLEAR_MODEL_ASSETS{"ModelNotes.RequestClearModelAssets"};
    static constexpr Mvc::Note<std::vector<std::string>> REQUEST_DOWLOAD_MODELS{"ModelNotes.RequestDownloadModels"};
    static constexpr Mvc::Note<std::vector<std::string>> REQUEST_DOWLOAD_MODELS_UPDATE{
        "ModelNotes.RequestDownloadModelsUpdate"};
    static constexpr Mvc::Note<std::string> REQUEST_SHOW_DOWNLOAD_MODELS_VIEW{
        "ModelNotes.RequestShowDownloadModelsView"};
    static constexpr Mvc::Note<std::vector<std::string>> REQUEST_DELETE_MODELS{"ModelNotes.RequestDeleteModels"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> DOWNLOAD_DELETE_MODELS_RESULT{
        "ModelNotes.DownloadDeleteModelsResult"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> UPDATED_MODELS_RESULT{
        "ModelNotes.UpdatedModelsResult"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> MODEL_BUNDLE_RESULT{
        "ModelNotes.ModelAssetBundleResult"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> MODEL_BUNDLE_RESULT_SCREENSHOT{
        "ModelNotes.ModelAssetBundleResultScreenshot"};
    // Carries no body, so a receiver learns that a load failed but not which one or why.
    static constexpr Mvc::Note<> MODEL_LOAD_FAILED{"ModelNotes.ModelLoadFailed"};
    // The optional body may be empty, so a receiver must test it before using the object.
    static constexpr Mvc::Note<std::optional<Engine::Ref<Engine::GameObject>>> MODEL_LOADED{"ModelNotes.ModelLoaded"};
    static constexpr Mvc::Note<std::optional<Engine::Ref<Engine::GameObject>>> MODEL_LOADED_FOR_SCREENSHOT{
        "ModelNotes.ModelLoadedForScreenshot"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> MODEL_ASSETS_UPDATED{
        "ModelNotes.ModelAssetsUpdated"};
    static constexpr Mvc::Note<> REQUEST_UPDATE_ASSETS{"ModelNotes.RequestUpdateAssets"};
    static constexpr Mvc::Note<> REQUEST_FORCE_UPDATE_ASSETS{"ModelNotes.RequestForceUpdateAssets"};
    // The text differs from the constant's name, so a search for one does not find the other.
    static constexpr Mvc::Note<std::vector<std::string>> REQUEST_CACHE_ASSET_BUNDLES{"ModelNotes.RequestAssetBundles"};
    static constexpr Mvc::Note<> ASSET_BUNDLES_CACHED{"ModelNotes.AssetBundlesCached"};
    static constexpr Mvc::Note<std::shared_ptr<ModelConfigVO>> REQUEST_UPDATE_CONFIGURATION{
        "ModelNotes.UpdateMConfiguration"};

    // The command bindings; defined by the start-up (src/startup/notes), which
    // hands them to every ApplicationFacade.
    static void Register(Mvc::Facade& aFacade);
};
