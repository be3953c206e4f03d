/*
 * Writes asset files into one folder per bundle as they arrive and remembers their names, from
 * which Finish builds each folder's bundles.json. A bundle has to be added before an asset can go
 * into it, because Write looks it up and refuses unknown names. Finish belongs at the end: it
 * lists what was recorded up to then, in the order the bundles were added.
 */
#include "tools/democontent/SourceTree.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace DemoContent {

void SourceTree::AddBundle(const std::string& aName, const std::string& aType, std::vector<std::string> aDependencies)
{
    // The first registration wins: a repeated name keeps its type, dependencies and recorded
    // assets, and enters _order only once.
    if (_bundles.count(aName) != 0)
        return;
    _bundles[aName] = Bundle{aType, std::move(aDependencies), {}};
    _order.push_back(aName);
}

bool SourceTree::HasAsset(const std::string& aBundle, const std::string& aAsset) const
{
    auto it = _bundles.find(aBundle);
    return it != _bundles.end() && it->second.Assets.count(aAsset) != 0;
}

bool SourceTree::Write(const std::string& aBundle, const std::string& aAsset, const char* aData, std::size_t aSize,
                       const std::string& aKind)
{
    auto it = _bundles.find(aBundle);
    if (it == _bundles.end()) {
        _error = "no bundle " + aBundle + " for " + aAsset;
        return false;
    }
    const fs::path file = _root / aBundle / aAsset;
    std::error_code error;
    // The error code is not read: if the folder cannot be made, the open fails and the stream
    // check after close reports it.
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(aData, static_cast<std::streamsize>(aSize));
    // Closing flushes the buffer, so a late disk error is already in the stream's state when it is
    // tested.
    out.close();
    if (!out) {
        _error = "cannot write " + file.string();
        return false;
    }
    // Recorded only after a good write, so a failed first write leaves no entry. Writing the same
    // asset again replaces its kind instead of listing it twice.
    it->second.Assets[aAsset] = aKind;
    return true;
}

bool SourceTree::WriteBytes(const std::string& aBundle, const std::string& aAsset,
                            const std::vector<std::uint8_t>& aBytes, const std::string& aKind)
{
    return Write(aBundle, aAsset, reinterpret_cast<const char*>(aBytes.data()), aBytes.size(), aKind);
}

bool SourceTree::WriteJson(const std::string& aBundle, const std::string& aAsset, const nlohmann::json& aDocument)
{
    const std::string text = aDocument.dump(1) + "\n";
    return Write(aBundle, aAsset, text.data(), text.size(), "");
}

bool SourceTree::Finish(std::string& aError)
{
    for (const std::string& name : _order) {
        const Bundle& bundle = _bundles[name];
        nlohmann::json assets = nlohmann::json::array();
        for (const auto& [asset, kind] : bundle.Assets) {
            // An asset without an override is listed as a bare string, one with kind "sprite" as
            // an object holding path and kind.
            if (kind.empty())
                assets.push_back(asset);
            else
                assets.push_back({{"path", asset}, {"kind", kind}});
        }
        nlohmann::json entry = {{"name", name}, {"type", bundle.Type}, {"assets", assets}};
        if (!bundle.Dependencies.empty())
            entry["dependencies"] = bundle.Dependencies;
        const nlohmann::json doc = {{"bundles", nlohmann::json::array({entry})}};
        const fs::path file = _root / name / "bundles.json";
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        std::ofstream out(file, std::ios::trunc);
        out << doc.dump(1) << "\n";
        if (!out) {
            aError = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
