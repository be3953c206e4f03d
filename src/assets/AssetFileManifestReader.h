#pragma once

#include "src/assets/AssetFileManifestVO.h"

#include <memory>
#include <string>
#include <vector>

// Reads the asset file manifest document into the entries of one platform.
// The whole document is refused when it is not JSON, a key holds a value of
// the wrong type, or an entry of the platform has no file path, a path or hash
// that could name a file outside its store folder, or "info" gives a
// structure version that is no plain folder name.
class AssetFileManifestReader {
public:
    struct Result {
        // Empty when the document was read.
        std::string Error;
        std::vector<std::shared_ptr<AssetFileManifestVO>> Entries;
        std::string StructureVersion;
        std::string ManifestVersion;
    };

    // The versions start from the given ones and follow "info" when present.
    static Result Read(const std::string& aText, const std::string& aPlatform, const std::string& aStructureVersion,
                       const std::string& aManifestVersion);
};
