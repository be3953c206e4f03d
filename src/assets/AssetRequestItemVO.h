#pragma once

#include "src/assets/AssetFileManifestVO.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestError.h"
#include "src/assets/AssetManagerRequestResult.h"

#include <memory>
#include <vector>

// A request in the asset manager's queue with what it has gathered so far.
class AssetRequestItemVO {
public:
    std::shared_ptr<AssetManagerRequest> Request;
    // None until an error is recorded; a later error replaces it.
    std::shared_ptr<AssetManagerRequestError> Error;
    std::shared_ptr<AssetManagerRequestResult> Result;
    // Files this request's downloads stored, so a cancel removes only those.
    std::vector<std::shared_ptr<AssetFileManifestVO>> StoredFiles;
};
