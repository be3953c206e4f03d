#pragma once

#include <cstdint>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Checks on what the asset file manifest and the assets server hand us before
// it names a file of the local store or is stored there.
class AssetFileChecks {
public:
    // One plain folder or file name: not empty, not "." or "..", no separator or NUL.
    static bool IsSafeName(std::string_view aName);
    // A content hash as the store names files: hex digits only.
    static bool IsHexHash(std::string_view aHash);
    // The manifest's file path as one store folder name: one leading "/"
    // dropped, every other "/" replaced by "_". None when a part of the path
    // is not a safe name, so that no path can climb out of its folder on the
    // server or in the store.
    static std::optional<std::string> FlattenFilePath(std::string_view aFilePath);
    // Lower-case hex SHA-256.
    static std::string Sha256Hex(std::string_view aBytes);
    // A downloaded body may differ from the manifest size by at most this.
    static constexpr int SIZE_TOLERANCE = 2;
    static bool IsSizeAccepted(std::size_t aLength, std::int64_t aManifestSize);
    // The body is the file the manifest describes: accepted size and same hash.
    static bool IsSameFile(std::string_view aBytes, std::int64_t aManifestSize, std::string_view aHash);
};
