/*
 * Turns the manifest text into entries for one platform, or into an error. Read parses the text,
 * takes the versions from "info", then walks "assets", where ReadEntry fills an entry through
 * ReadString and ReadNumber. The first problem ends the walk and leaves a message in Error, so
 * callers must check that before using Entries, which may already hold the items read up to there.
 */
#include "src/assets/AssetFileManifestReader.h"

#include "platform/engine/JsonLimited.h"
#include "src/assets/AssetFileChecks.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// A missing string key reads as empty; another value type refuses the document.
bool ReadString(const Json& aObject, const char* aKey, std::string& aOut, std::string& aError)
{
    // A null counts as missing: aOut keeps the value it had, and only a wrong type returns false.
    const auto found = aObject.find(aKey);
    if (found == aObject.end() || found->is_null()) {
        return true;
    }
    if (!found->is_string()) {
        aError = std::string("\"") + aKey + "\" is not a string";
        return false;
    }
    aOut = found->get<std::string>();
    return true;
}

// int or std::int64_t (file sizes pass 2 GiB in sums).
template <class Number>
bool ReadNumber(const Json& aObject, const char* aKey, Number& aOut, std::string& aError)
{
    const auto found = aObject.find(aKey);
    if (found == aObject.end() || found->is_null()) {
        return true;
    }
    if (!found->is_number()) {
        aError = std::string("\"") + aKey + "\" is not a number";
        return false;
    }
    // A fraction is cut off toward zero, so 12.9 reads as 12.
    aOut = found->is_number_float() ? static_cast<Number>(found->get<double>()) : found->get<Number>();
    return true;
}

bool ReadEntry(const Json& aAsset, AssetFileManifestVO& aEntry, std::string& aError)
{
    // The chain stops at the first bad key, so aError names that one.
    return ReadString(aAsset, "filePath", aEntry.FilePath, aError) &&
           ReadString(aAsset, "bundleName", aEntry.AssetBundleName, aError) &&
           ReadString(aAsset, "hash", aEntry.Hash, aError) && ReadString(aAsset, "type", aEntry.Type, aError) &&
           ReadNumber(aAsset, "size", aEntry.Size, aError) &&
           ReadNumber(aAsset, "lastModDate", aEntry.LastModDate, aError) &&
           ReadNumber(aAsset, "version", aEntry.Version, aError);
}

} // namespace

AssetFileManifestReader::Result AssetFileManifestReader::Read(const std::string& aText, const std::string& aPlatform,
                                                              const std::string& aStructureVersion,
                                                              const std::string& aManifestVersion)
{
    Result result;
    result.StructureVersion = aStructureVersion;
    result.ManifestVersion = aManifestVersion;

    const Json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Feed, "", &result.Error);
    if (document.is_discarded()) {
        return result;
    }
    if (!document.is_object()) {
        result.Error = "not a JSON object";
        return result;
    }

    if (const auto info = document.find("info"); info != document.end()) {
        if (!info->is_object()) {
            result.Error = "\"info\" is not an object";
            return result;
        }
        std::string version;
        std::string manifestVersion;
        if (!ReadString(*info, "version", version, result.Error) ||
            !ReadString(*info, "manifestVersion", manifestVersion, result.Error)) {
            return result;
        }
        // contains is also true for a null, so a "version" that is null or empty fails the name
        // check, while a missing one keeps the caller's version. The check matters because the
        // version becomes a folder name in the store.
        if (info->contains("version")) {
            if (!AssetFileChecks::IsSafeName(version)) {
                result.Error = "structure version \"" + version + "\" is no plain folder name";
                return result;
            }
            result.StructureVersion = version;
        }
        // With "info" present, a missing "manifestVersion" takes the structure version, not the
        // caller's: an "info" with just "version" set to "v1.3" sets both to "v1.3".
        result.ManifestVersion = info->contains("manifestVersion") ? manifestVersion : result.StructureVersion;
    }

    const auto assets = document.find("assets");
    if (assets == document.end() || !assets->is_array()) {
        result.Error = "no \"assets\" list";
        return result;
    }
    for (const Json& asset : *assets) {
        if (!asset.is_object()) {
            result.Error = "an asset is not an object";
            return result;
        }
        std::string platform;
        auto entry = std::make_shared<AssetFileManifestVO>();
        // Runs before the platform filter, so a wrongly typed key in another platform's asset
        // refuses the document as well; the path and hash checks below apply to this platform's
        // assets only.
        if (!ReadString(asset, "platform", platform, result.Error) || !ReadEntry(asset, *entry, result.Error)) {
            return result;
        }
        if (platform != aPlatform) {
            continue;
        }
        if (entry->FilePath.empty()) {
            result.Error = "an asset has no \"filePath\"";
            return result;
        }
        std::optional<std::string> flat = AssetFileChecks::FlattenFilePath(entry->FilePath);
        if (!flat) {
            result.Error = "unsafe file path \"" + entry->FilePath + "\"";
            return result;
        }
        // An empty hash passes: the entry stays listed, but it has no file name in the store.
        if (!entry->Hash.empty() && !AssetFileChecks::IsHexHash(entry->Hash)) {
            result.Error = "hash of \"" + entry->FilePath + "\" is not hexadecimal";
            return result;
        }
        entry->StoredFilePath = *flat;
        result.Entries.push_back(std::move(entry));
    }
    return result;
}
