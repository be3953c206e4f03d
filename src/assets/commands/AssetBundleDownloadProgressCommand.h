#pragma once

#include "src/assets/AssetManagerDownloadProgress.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Command.h"
#include "platform/render/Color.h"

#include <memory>
#include <string>

class AssetManagerProxy;

// Shows download progress: the download-progress popup with a cancel button
// for bike and scene bundles, the loading indicator for image bundles.
class AssetBundleDownloadProgressCommand : public Mvc::Command<std::shared_ptr<AssetManagerDownloadProgress>> {
public:
    static constexpr double CLOSE_DELAY_SECONDS = 0.5;
    static constexpr const char* IMAGES_TYPE = "images";

    void Execute(const std::shared_ptr<AssetManagerDownloadProgress>& aParams) override;

    AssetManagerProxy* GetAssetManager();
    // The popup's cancel button.
    void OnCancelDownload();
    // The colour theme of the bundle's segment; white without one.
    Render::Color GetColorOfBundleName(const std::string& aBundleName);

private:
    void HandleDownloadStarted(const std::shared_ptr<AssetManagerDownloadProgress>& aParams);
    void HandleDownloadProgress(const std::shared_ptr<AssetManagerDownloadProgress>& aParams);
    void HandleDownloadFinished(const std::shared_ptr<AssetManagerDownloadProgress>& aParams);
    std::string GetStatusText(const std::string& aBundleName);
    // Takes its own command object, which the routine keeps alive.
    static Engine::Routine DelayedProgressClose(std::shared_ptr<AssetBundleDownloadProgressCommand> aSelf);

    AssetManagerProxy* _AssetManagerProxy = nullptr;
};
