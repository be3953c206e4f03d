#pragma once

#include <cstdint>
#include <string>

// One file of the asset file manifest: a bundle file on the assets server for
// this platform. Empty strings stand for keys the manifest leaves out.
class AssetFileManifestVO {
public:
    // Below the structure-version folder on the server, with a leading "/".
    std::string FilePath;
    // FilePath flattened into one folder name of the local store.
    std::string StoredFilePath;
    std::string AssetBundleName;
    // Lower-case hex SHA-256 of the file; the stored copy's file name.
    std::string Hash;
    // "manifest" for the bundle holding the dependency manifest, "images" for image bundles.
    std::string Type;
    int Version = 0;
    int LastModDate = 0;
    // Bytes; past 2 GiB in sums, so 64-bit everywhere.
    std::int64_t Size = 0;

    std::string ToString() const { return AssetBundleName; }
};
