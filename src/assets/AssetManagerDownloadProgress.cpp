/*
 * Formats a progress state as one line of text, such as "0.500/0.250 1/4 " followed by bundle name
 * and type.
 */
#include "src/assets/AssetManagerDownloadProgress.h"

#include <cstdio>

std::string AssetManagerDownloadProgress::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.3f/%.3f %d/%d ", CurrentProgress, TotalProgress, CurrentRequestIndex,
                  TotalRequests);
    return text + CurrentAssetBundleName + " " + CurrentAssetBundleType;
}
