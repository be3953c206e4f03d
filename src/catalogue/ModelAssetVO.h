#pragma once

#include <string>

// An image or a video of a model; URL is the image address or the video id.
struct ModelAssetVO {
    enum class ASSET_TYPE : int {
        VIDEO = 0,
        IMAGE = 1,
    };

    int ID = 0;
    int Position = 0;
    std::string ColorKey;
    ASSET_TYPE AssetType = ASSET_TYPE::VIDEO;
    std::string URL;
};
