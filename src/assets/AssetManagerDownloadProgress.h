#pragma once

#include <string>

// Body of the download started, progress and finished notifications.
class AssetManagerDownloadProgress {
public:
    // This download step, 0 to 1.
    float CurrentProgress = 0.0f;
    // The whole request, 0 to 1.
    float TotalProgress = 0.0f;
    int CurrentRequestIndex = 0;
    int TotalRequests = 0;
    // The requested bundle, and the manifest type of the file being fetched.
    std::string CurrentAssetBundleName;
    std::string CurrentAssetBundleType;

    std::string ToString() const;
};
