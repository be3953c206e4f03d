/*
 * Reads and writes the JSON table that lists the assets of a bundle archive. Parse goes from the
 * whole document to the single entries and stops at the first problem, so a caller gets either a
 * complete table or nothing plus one error text. Serialize writes the same fields back, with kinds
 * translated through AssetKindName as Parse translates them through AssetKindFromName.
 */
#include "platform/content/AssetTable.h"

#include "platform/content/AssetNames.h"

#include "platform/engine/JsonLimited.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Engine {

std::optional<AssetTable> AssetTable::Parse(std::string_view aJson, std::string& aError)
{
    std::string error;
    nlohmann::json doc = ReadJsonLimited(aJson, JsonKind::Manifest, "asset table", &error);
    if (doc.is_discarded()) {
        aError = error;
        return std::nullopt;
    }
    if (!doc.is_object()) {
        aError = "asset table is not a JSON object";
        return std::nullopt;
    }
    if (doc.value("format", std::string()) != "bikeloft-bundle") {
        aError = "asset table has no \"format\": \"bikeloft-bundle\"";
        return std::nullopt;
    }
    // The version must be a JSON integer: 1.0 is refused although its value equals 1.
    if (!doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"].get<int>() != kFormatVersion) {
        aError = "asset table version is not " + std::to_string(kFormatVersion);
        return std::nullopt;
    }
    if (!doc.contains("assets") || !doc["assets"].is_array()) {
        aError = "asset table has no \"assets\" list";
        return std::nullopt;
    }
    AssetTable table;
    // The bundle name is optional; a missing or non-text one leaves it empty without an error.
    if (doc.contains("bundle") && doc["bundle"].is_string())
        table._bundleName = doc["bundle"].get<std::string>();
    std::set<std::string> names;
    std::set<std::string> entries;
    for (const auto& item : doc["assets"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("kind") ||
            !item["kind"].is_string() || !item.contains("entry") || !item["entry"].is_string()) {
            aError = "asset table entry without \"name\", \"kind\" and \"entry\" texts";
            return std::nullopt;
        }
        Entry entry;
        entry.Name = item["name"].get<std::string>();
        entry.Entry = item["entry"].get<std::string>();
        auto kind = AssetKindFromName(item["kind"].get<std::string>());
        if (!kind) {
            aError = "asset " + entry.Name + " has an unknown kind \"" + item["kind"].get<std::string>() + "\"";
            return std::nullopt;
        }
        entry.Kind = *kind;
        // Only the archive path must pass the path check; the asset name merely has to be
        // non-empty.
        if (entry.Name.empty() || !AssetNames::IsSafeRelativePath(entry.Entry)) {
            aError = "asset table entry with an empty name or a bad entry path \"" + entry.Entry + "\"";
            return std::nullopt;
        }
        // Names are compared in lower case because lookups ignore ASCII case: "Frame.prefab" and
        // "frame.prefab" would answer to the same query.
        if (!names.insert(Text::ToLowerAscii(entry.Name)).second) {
            aError = "asset " + entry.Name + " is listed twice";
            return std::nullopt;
        }
        // Archive paths are compared exactly, so two that differ only in case count as separate
        // entries.
        if (!entries.insert(entry.Entry).second) {
            aError = "archive entry " + entry.Entry + " is listed twice";
            return std::nullopt;
        }
        table._entries.push_back(std::move(entry));
    }
    return table;
}

std::string AssetTable::Serialize() const
{
    // ordered_json keeps keys in the order they are added, so equal tables give identical text.
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    for (const auto& entry : _entries)
        assets.push_back(
            {{"name", entry.Name}, {"kind", std::string(AssetKindName(entry.Kind))}, {"entry", entry.Entry}});
    nlohmann::ordered_json doc;
    doc["format"] = "bikeloft-bundle";
    doc["version"] = kFormatVersion;
    doc["bundle"] = _bundleName;
    doc["assets"] = assets;
    return doc.dump(2);
}

} // namespace Engine
