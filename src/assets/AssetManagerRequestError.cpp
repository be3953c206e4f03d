/*
 * Turns an error type into text that matches its enumerator's name.
 */
#include "src/assets/AssetManagerRequestError.h"

std::string AssetManagerRequestError::GetErrorName(ErrorType aError)
{
    switch (aError) {
    case ErrorType::NONE:
        return "NONE";
    case ErrorType::MANIFEST_NOT_FOUND:
        return "MANIFEST_NOT_FOUND";
    case ErrorType::ASSET_NOT_FOUND:
        return "ASSET_NOT_FOUND";
    case ErrorType::DOWNLOAD_FAILED:
        return "DOWNLOAD_FAILED";
    case ErrorType::DOWNLOAD_ABORTED:
        return "DOWNLOAD_ABORTED";
    case ErrorType::STORAGE_FAILED:
        return "STORAGE_FAILED";
    case ErrorType::DELETE_FAILED:
        return "DELETE_FAILED";
    case ErrorType::UPDATE_ASSETS_FAILED:
        return "UPDATE_ASSETS_FAILED";
    }
    // Reached by a value with no case above, such as one cast from an integer; it comes back as
    // its number, so the text is never empty.
    return std::to_string(static_cast<int>(aError));
}
