#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetManagerRequestResult;
class ModelConfigVO;
class ModelLoaderProxy;
class ModelVO;

// Puts a bike on screen for all three applications: asks the asset manager
// for the model's bundles, caches their templates on the result, assembles
// the bike in the configuration's colour and parts and announces it. A load is
// two notifications apart (the request and the bundle result); what connects
// them travels in the request's Data as a ModelLoadParams.
class ModelLoadCommand : public Mvc::SimpleCommand {
public:
    // The loading indicator's caller tag.
    static constexpr const char* LOADER_TAG = "ModelLoadCommand";

    class ModelLoadParams {
    public:
        // A configuration that carries its model wins over aModel.
        ModelLoadParams(std::shared_ptr<ModelConfigVO> aConfig, std::shared_ptr<::ModelVO> aModel);

        std::shared_ptr<ModelConfigVO> ConfigVO;
        std::shared_ptr<::ModelVO> ModelVO;
    };

    // The handlers of the notes ModelNotes::Register maps to this command.
    void LoadByCode(const std::string& aCode);
    void RequestLoadByConfig(const std::shared_ptr<ModelConfigVO>& aConfig) { LoadByConfig(aConfig, false); }
    void RequestLoadByConfigForScreenshot(const std::shared_ptr<ModelConfigVO>& aConfig)
    {
        LoadByConfig(aConfig, true);
    }
    void OnModelBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
    {
        OnBundleResult(aResult, false);
    }
    void OnScreenshotBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
    {
        OnBundleResult(aResult, true);
    }
    void ClearModelAssets() { ReleasePreviousBundles(std::nullopt); }
    void RequestAssetBundles(const std::vector<std::string>& aBundleNames);

    // Looked up on first use; null when not registered.
    ModelLoaderProxy* GetModelProxy();

private:
    void LoadByConfig(const std::shared_ptr<ModelConfigVO>& aConfig, bool aScreenshot);
    void RequestModel(const std::shared_ptr<::ModelVO>& aModel, const std::shared_ptr<ModelConfigVO>& aConfig,
                      bool aScreenshot);
    void OnBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult, bool aScreenshot);
    void ReleasePreviousBundles(const std::optional<std::string>& aNewModel);
    void AssembleBike(const std::shared_ptr<::ModelVO>& aModel, std::shared_ptr<ModelConfigVO> aConfig,
                      bool aScreenshot);
    void FailLoad();

    ModelLoaderProxy* _ModelProxy = nullptr;
};
