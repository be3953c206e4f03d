/*
 * Reads the demo catalogue's JSON feeds into plain structs and answers lookups on them. Load joins
 * the feeds: the app data gives the segments, the segments feed adds models and parts to them, and
 * the mapping tells how each model is put together. The small readers at the top turn missing or
 * mistyped fields into empty values, so Load can drop an entry without a code and carry on. The
 * lookups read what Load stored and change nothing.
 */
#include "tools/democontent/DemoCatalogue.h"

#include "tools/democontent/MaterialSpec.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace DemoContent {

namespace {

const char* const kFallback = "Segments/Global/Resources/Data/fallback/v4.0";

fs::path AppData(const fs::path& aContent)
{
    return aContent / "Segments/Global/Resources/Data/appdata.json";
}
fs::path SegmentsFeed(const fs::path& aContent)
{
    return aContent / kFallback / "zor-prod-eu/en/segments/index.json";
}
fs::path AppFeed(const fs::path& aContent, const char* aName)
{
    return aContent / kFallback / "app" / (std::string(aName) + ".json");
}

// Parses with exceptions switched off: bad JSON comes back as a discarded value, which is turned
// into an error naming the file.
bool ReadJson(const fs::path& aPath, nlohmann::json& aOut, std::string& aError)
{
    const std::optional<std::string> text = Os::ReadFile(aPath);
    if (!text) {
        aError = "cannot read " + aPath.string();
        return false;
    }
    aOut = nlohmann::json::parse(*text, nullptr, false);
    if (aOut.is_discarded()) {
        aError = aPath.string() + " is not valid JSON";
        return false;
    }
    return true;
}

// Integers are accepted too, so a code reads the same whether the feed writes 2021 or "2021". A
// missing key, a fraction such as 1.5, or an aObject that is no object gives an empty string.
std::string Text(const nlohmann::json& aObject, const char* aKey)
{
    if (!aObject.is_object())
        return {};
    auto it = aObject.find(aKey);
    if (it == aObject.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return std::to_string(it->get<long long>());
    return {};
}

// Keeps a missing field apart from an empty one: no key gives nullopt, while "" gives an empty
// string. Numbers count as missing here, unlike in Text.
std::optional<std::string> OptionalText(const nlohmann::json& aObject, const char* aKey)
{
    auto it = aObject.find(aKey);
    if (it == aObject.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

double Number(const nlohmann::json& aObject, const char* aKey)
{
    auto it = aObject.find(aKey);
    if (it == aObject.end())
        return 0.0;
    if (it->is_number())
        return it->get<double>();
    // Numbers also come as strings. stod reads the leading number, so "12.5 hp" gives 12.5; it
    // throws on text without one, which becomes 0.
    if (it->is_string()) {
        try {
            return std::stod(it->get<std::string>());
        } catch (...) {
            return 0.0;
        }
    }
    return 0.0;
}

bool HasList(const nlohmann::json& aObject, const char* aKey)
{
    const auto it = aObject.find(aKey);
    return it != aObject.end() && it->is_array();
}

// The list under aKey; an empty one where there is none.
const nlohmann::json& List(const nlohmann::json& aObject, const char* aKey)
{
    // Static, so that the reference handed out for a missing list outlives the call. HasList has
    // to be asked first, because the const operator[] must not be used with an absent key.
    static const nlohmann::json kNone = nlohmann::json::array();
    return HasList(aObject, aKey) ? aObject[aKey] : kNone;
}

std::vector<std::string> Texts(const nlohmann::json& aObject, const char* aKey)
{
    std::vector<std::string> result;
    for (const auto& item : List(aObject, aKey)) {
        if (item.is_string())
            result.push_back(item.get<std::string>());
    }
    return result;
}

std::vector<CatalogueColour> Colours(const nlohmann::json& aObject)
{
    std::vector<CatalogueColour> result;
    for (const auto& item : List(aObject, "Colors")) {
        CatalogueColour colour;
        colour.Key = Text(item, "ID");
        // Either field can name the colour, with ID first; an entry with neither is dropped, as
        // nothing could refer to it.
        if (colour.Key.empty())
            colour.Key = Text(item, "Key");
        colour.Name = Text(item, "Name");
        colour.Colour = ParseHexColour(Text(item, "HEX"));
        colour.Variant = Text(item, "Variant");
        if (!colour.Key.empty())
            result.push_back(colour);
    }
    return result;
}

// A value that is no list, or is shorter than three, gives the whole fallback. Otherwise only the
// entries that are not numbers fall back: [1, null, 3] with fallback (0, 2, 0) gives (1, 2, 3).
glm::vec3 Vector3(const nlohmann::json& aValue, const glm::vec3& aFallback)
{
    if (!aValue.is_array() || aValue.size() < 3)
        return aFallback;
    glm::vec3 result = aFallback;
    for (int i = 0; i < 3; ++i) {
        if (aValue[static_cast<std::size_t>(i)].is_number())
            result[i] = aValue[static_cast<std::size_t>(i)].get<float>();
    }
    return result;
}

} // namespace

// These are the five files that Load reads, so a feed added there belongs in this list as well.
std::vector<fs::path> DemoCatalogue::InputFiles(const fs::path& aContentDir)
{
    return {AppData(aContentDir), SegmentsFeed(aContentDir), AppFeed(aContentDir, "bikemapping"),
            AppFeed(aContentDir, "superseded"), AppFeed(aContentDir, "cameradata")};
}

// The first three feeds are required and their absence ends the load; the superseded codes and the
// cameras are optional. Entries are appended and nothing is cleared, so call it once on a fresh
// catalogue. After a failure part of the data may already be stored.
bool DemoCatalogue::Load(const fs::path& aContentDir, std::string& aError)
{
    nlohmann::json appData;
    nlohmann::json segments;
    nlohmann::json mapping;
    if (!ReadJson(AppData(aContentDir), appData, aError) || !ReadJson(SegmentsFeed(aContentDir), segments, aError) ||
        !ReadJson(AppFeed(aContentDir, "bikemapping"), mapping, aError))
        return false;

    // Has to run before the segments feed is read, since that loop fills in segments found here
    // and adds none of its own.
    for (const auto& item : List(appData, "segments")) {
        CatalogueSegment segment;
        segment.Name = Text(item, "name");
        segment.Key = Text(item, "key");
        segment.Short = Text(item, "short");
        segment.Title = Text(item, "label");
        if (!segment.Name.empty())
            _segments.push_back(segment);
    }
    if (_segments.empty()) {
        aError = AppData(aContentDir).string() + " names no segments";
        return false;
    }

    for (const auto& item : List(segments, "Segment")) {
        const std::string key = Text(item, "Key");
        // The two feeds are joined by Key, and a segment the app data does not know is skipped
        // with its models. The iterator stays valid because _segments does not grow in this loop.
        auto segment = std::find_if(_segments.begin(), _segments.end(),
                                    [&](const CatalogueSegment& aSegment) { return aSegment.Key == key; });
        if (segment == _segments.end())
            continue;
        if (!Text(item, "Title").empty())
            segment->Title = Text(item, "Title");
        // Models out of stock join the same list, after the ones on sale, and are not marked as
        // such.
        for (const char* list : {"Models", "OutOfStockModels"}) {
            for (const auto& modelItem : List(item, list)) {
                CatalogueModel model;
                model.Code = Text(modelItem, "ProductModelCode");
                if (model.Code.empty())
                    continue;
                model.Name = Text(modelItem, "ProductName");
                model.ShortName = Text(modelItem, "ProductNameShort");
                model.Type = Text(modelItem, "ProductType");
                model.DefaultColour = Text(modelItem, "DefaultColor");
                model.Year = static_cast<int>(Number(modelItem, "ProductModelYear"));
                model.EngineSize = static_cast<int>(Number(modelItem, "EngineSize"));
                model.Power = Number(modelItem, "Power");
                model.Colours = Colours(modelItem);
                model.Segment = segment->Name;
                segment->Models.push_back(model.Code);
                // emplace keeps the first entry of a code. A model listed under two segments
                // appears in both Models lists, but its facts and its Segment come from the first.
                _models.emplace(model.Code, model);
            }
        }
    }
    for (const auto& item : List(segments, "Parts")) {
        CataloguePart part;
        part.Code = Text(item, "PartCode");
        part.Title = Text(item, "Title");
        part.Colours = Colours(item);
        if (!part.Code.empty())
            _parts.push_back(part);
    }

    // Checked because a loop over a JSON object would walk its values instead of failing.
    if (!mapping.is_array()) {
        aError = AppFeed(aContentDir, "bikemapping").string() + " is not a list";
        return false;
    }
    for (const auto& item : mapping) {
        MappingEntry entry;
        entry.Model = Text(item, "modelCode");
        if (entry.Model.empty())
            continue;
        entry.DefaultColour = Text(item, "defaultColor");
        entry.Bundles = Texts(item, "assetBundles");
        for (const auto& year : List(item, "modelYears")) {
            if (year.is_number())
                entry.Years.push_back(year.get<int>());
        }
        for (const auto& partItem : List(item, "configurableParts")) {
            MappingPart part;
            part.Id = Text(partItem, "id");
            part.Prefab = Text(partItem, "prefab");
            part.Replaces = Texts(partItem, "replaces");
            part.Parent = Text(partItem, "parent");
            part.ModelColour = OptionalText(partItem, "modelColor");
            part.ShowIf = OptionalText(partItem, "showIf");
            part.HideIf = OptionalText(partItem, "hideIf");
            part.IsDefault = partItem.value("default", false);
            // Tells an empty list from none: "colors": [] sets the flag and leaves Colours empty,
            // while a part without the key has it false.
            part.HasColours = HasList(partItem, "colors");
            for (const auto& colourItem : List(partItem, "colors")) {
                MappingColour colour;
                colour.Key = Text(colourItem, "id");
                colour.Child = Text(colourItem, "child");
                colour.Prefab = Text(colourItem, "prefab");
                colour.Materials = Texts(colourItem, "materials");
                part.Colours.push_back(colour);
            }
            entry.Parts.push_back(part);
        }
        _mapping.push_back(entry);
    }

    // The message goes to a throwaway string, so a missing optional feed leaves aError untouched.
    nlohmann::json superseded;
    std::string ignored;
    if (ReadJson(AppFeed(aContentDir, "superseded"), superseded, ignored) && superseded.is_array()) {
        for (const auto& item : superseded) {
            const std::string from = Text(item, "old");
            const std::string to = Text(item, "new");
            if (!from.empty() && !to.empty())
                _superseded.emplace(from, to); // the first pair of an old code wins
        }
    }
    nlohmann::json cameras;
    if (ReadJson(AppFeed(aContentDir, "cameradata"), cameras, ignored) && cameras.is_array()) {
        for (const auto& item : cameras) {
            // Only presets marked as default and carrying data are kept; an entry without segments
            // among them applies to all.
            if (!item.is_object() || !item.value("default", false) || !item.contains("data"))
                continue;
            const auto& data = item["data"];
            Preset preset;
            preset.Segments = Texts(item, "segments");
            preset.View.Pivot = Vector3(data.value("position", nlohmann::json()), preset.View.Pivot);
            // The third attitude value is no angle here: it is subtracted from the zoom below.
            // Zoom 5 with attitude (200, 12, -1) gives yaw 200, pitch 12 and zoom 6.
            const glm::vec3 attitude =
                Vector3(data.value("attitude", nlohmann::json()), glm::vec3(200.0f, 12.0f, 0.0f));
            preset.View.Attitude = {attitude.x, attitude.y};
            preset.View.Zoom = static_cast<float>(Number(data, "zoom")) - attitude.z;
            if (data.contains("fov") && data["fov"].is_number())
                preset.View.FieldOfView = data["fov"].get<float>();
            // A missing zoom counts as 0, so without a negative third attitude value the result is
            // not positive and this distance replaces it.
            if (preset.View.Zoom <= 0.0f)
                preset.View.Zoom = 4.2f;
            _defaultCameras.push_back(preset);
        }
    }
    return true;
}

// The pointer leads into the catalogue's own storage, so it must not outlive the catalogue. An
// unknown code gives null; the same holds for the two lookups below.
const CatalogueModel* DemoCatalogue::FindModel(const std::string& aCode) const
{
    auto it = _models.find(aCode);
    return it == _models.end() ? nullptr : &it->second;
}

const CataloguePart* DemoCatalogue::FindPart(const std::string& aCode) const
{
    // A linear search, so where a code occurs twice in the feed the first part is returned.
    auto it =
        std::find_if(_parts.begin(), _parts.end(), [&](const CataloguePart& aPart) { return aPart.Code == aCode; });
    return it == _parts.end() ? nullptr : &*it;
}

const CatalogueSegment* DemoCatalogue::FindSegment(const std::string& aName) const
{
    auto it = std::find_if(_segments.begin(), _segments.end(),
                           [&](const CatalogueSegment& aSegment) { return aSegment.Name == aName; });
    return it == _segments.end() ? nullptr : &*it;
}

// Follows one step only: with pairs A to B and B to C, A gives B. A code that was not replaced
// comes back unchanged.
std::string DemoCatalogue::CurrentPartCode(const std::string& aCode) const
{
    auto it = _superseded.find(aCode);
    return it == _superseded.end() ? aCode : it->second;
}

CameraView DemoCatalogue::DefaultCamera(const std::string& aSegmentShort) const
{
    // A preset naming the segment wins over one for all segments.
    const Preset* general = nullptr;
    // The search goes on after a general preset, since a later one may name the segment. With a
    // general preset first and one for X second, X gets the second and other segments the first.
    // Among several general ones the first counts, and with no match at all the CameraView
    // defaults apply.
    for (const Preset& preset : _defaultCameras) {
        if (preset.Segments.empty()) {
            if (!general)
                general = &preset;
        } else if (std::find(preset.Segments.begin(), preset.Segments.end(), aSegmentShort) != preset.Segments.end()) {
            return preset.View;
        }
    }
    return general ? general->View : CameraView{};
}

} // namespace DemoContent
