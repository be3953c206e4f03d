#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>
#include <vector>

class AssetManagerProxy;
class AssetManagerRequestResult;

// Turns the download hub's download and delete notifications into asset
// requests, and announces the changed store once one has completed.
class DownloadDeleteAssetsCommand : public Mvc::SimpleCommand {
public:
    // The handlers of the notes ModelNotes::Register maps to this command.
    void DownloadModels(const std::vector<std::string>& aBundleNames);
    void UpdateModels(const std::vector<std::string>& aBundleNames);
    void DeleteModels(const std::vector<std::string>& aBundleNames);
    void OnDownloadDeleteResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void OnUpdatedResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);

    AssetManagerProxy* GetAssetManager();

private:
    void HandleRequest(const std::vector<std::string>& aBundleNames, bool aDeleteRequest,
                       const std::string& aCompleteNotification);
    void HandleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);

    AssetManagerProxy* _AssetManagerProxy = nullptr;
};
