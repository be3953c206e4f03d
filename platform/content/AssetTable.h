#pragma once

#include "platform/content/AssetKind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The table of contents of a bundle archive, stored in it as the JSON entry
// kEntryName (format in docs/formats/bundles.md).
class AssetTable {
public:
    static constexpr std::string_view kEntryName = "assettable.json";
    static constexpr int kFormatVersion = 1;

    struct Entry {
        std::string Name; // as the source tree names it, e.g. "bike_frame.prefab"
        AssetKind Kind = AssetKind::Text;
        std::string Entry; // archive entry holding the bytes
    };

    // Fills aError and gives nothing for a document that is not a table of
    // this format, or that names an entry twice or outside the archive.
    static std::optional<AssetTable> Parse(std::string_view aJson, std::string& aError);
    std::string Serialize() const;

    const std::string& GetBundleName() const { return _bundleName; }
    void SetBundleName(std::string aName) { _bundleName = std::move(aName); }
    const std::vector<Entry>& GetEntries() const { return _entries; }
    void Add(Entry aEntry) { _entries.push_back(std::move(aEntry)); }

private:
    std::string _bundleName;
    std::vector<Entry> _entries;
};

} // namespace Engine
