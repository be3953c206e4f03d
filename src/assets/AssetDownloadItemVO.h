#pragma once

#include "src/assets/AssetFileManifestVO.h"

#include <memory>
#include <string>

// One file to fetch in the current download step.
class AssetDownloadItemVO {
public:
    std::shared_ptr<AssetFileManifestVO> AssetFileManifest;
    // The requested bundle on whose behalf the file is fetched (also for its dependencies).
    std::string AssetBundleName;
    // Position of that name in the head request, and the request's number of names.
    int Index = 0;
    int TotalDownloads = 0;
};
