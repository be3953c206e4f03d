/*
 * Writes a request as its type number and names, such as 2:a,b for a DOWNLOAD of a and b.
 */
#include "src/assets/AssetManagerRequest.h"

std::string AssetManagerRequest::ToString() const
{
    std::string text = std::to_string(static_cast<int>(Type)) + ":";
    for (std::size_t i = 0; i < AssetBundleNames.size(); ++i) {
        text += (i ? "," : "") + AssetBundleNames[i];
    }
    return text;
}
