#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <string>
#include <vector>

class AssetManagerProxy;

// Turns the download hub's download and delete notifications into asset
// requests, and announces the changed store once one has completed.
class DownloadDeleteAssetsCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

    AssetManagerProxy* GetAssetManager();

private:
    void HandleRequest(const std::vector<std::string>& aBundleNames, bool aDeleteRequest,
                       const std::string& aCompleteNotification);
    void HandleResult(const Mvc::Body& aBody);

    AssetManagerProxy* _AssetManagerProxy = nullptr;
};
