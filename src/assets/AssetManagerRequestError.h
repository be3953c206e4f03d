#pragma once

#include "src/assets/AssetManagerRequest.h"

#include <cstdint>
#include <memory>
#include <string>

// Body of a failed completion. Request is empty when another part reports an
// error of its own.
class AssetManagerRequestError {
public:
    enum class ErrorType : std::int32_t {
        NONE = 0,
        MANIFEST_NOT_FOUND = 1,
        ASSET_NOT_FOUND = 2,
        DOWNLOAD_FAILED = 3,
        DOWNLOAD_ABORTED = 4,
        STORAGE_FAILED = 5,
        DELETE_FAILED = 6,
        UPDATE_ASSETS_FAILED = 7,
    };

    AssetManagerRequestError() = default;
    AssetManagerRequestError(std::shared_ptr<AssetManagerRequest> aRequest, ErrorType aError)
        : Request(std::move(aRequest)), Error(aError)
    {}

    std::shared_ptr<AssetManagerRequest> Request;
    ErrorType Error = ErrorType::NONE;

    // "DOWNLOAD_FAILED" and so on.
    static std::string GetErrorName(ErrorType aError);

    std::string ToString() const { return GetErrorName(Error); }
};
