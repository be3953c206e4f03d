/*
 * Turns three JSON feeds into the tables that link catalogue parts to templates, sounds and
 * successor codes, and answers look-ups on them. Each loading handler runs its text through
 * ReadFeed with two callbacks: one reads an entry into a local container, the other moves that
 * container into the member and rebuilds the index that belongs to it, if there is one. The
 * reading helpers check types as they go and throw on a broken entry, which ReadFeed catches. The
 * indexes hold positions in the vectors, so vector and index have to change together.
 * DoSupersededMapping joins two of the feeds and needs both loaded first.
 */
#include "src/catalogue/AssetMappingProxy.h"

#include "platform/engine/JsonLimited.h"
#include "src/catalogue/JsonRead.h"
#include "src/catalogue/PartVO.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/text/Ascii.h"
#include "platform/text/Trim.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace {

using json = nlohmann::json;

// A mapping entry that breaks the feed's structure; ends the reading.
class MappingFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message names the key, so the warning that ReadFeed logs can show which member was wrong.
// Because this never returns, callers such as List go on after their check as if the type were
// right.
[[noreturn]] void Fail(const char* aKey, const std::string& aWhat)
{
    throw MappingFormatError(std::string("\"") + aKey + "\" " + aWhat);
}

// The result can be a null pointer or point to a JSON null, so callers test the pointer first and
// is_null after it.
const json* Find(const json& aObject, const char* aKey)
{
    return JsonRead::Member(aObject, aKey);
}

// A string member: unset when missing or null, an error for any other type.
std::optional<std::string> OptionalText(const json& aObject, const char* aKey)
{
    const json* value = Find(aObject, aKey);
    if (!value || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Fail(aKey, "is not a string");
    }
    return value->get<std::string>();
}

// Folds missing, null and empty into "". Where the rules tell unset from empty, OptionalText has
// to be used instead.
std::string StringField(const json& aObject, const char* aKey)
{
    return OptionalText(aObject, aKey).value_or("");
}

// Fails for whatever JsonRead::IntValue turns down, so the 0 set here is not handed back for a bad
// value.
int WholeNumber(const json& aValue, const char* aKey)
{
    int number = 0;
    if (!JsonRead::IntValue(aValue, number)) {
        Fail(aKey, "holds " + Engine::DescribeJson(aValue) + ", not a whole number");
    }
    return number;
}

// A list member: empty when missing or null, an error when it is no array.
const json& List(const json& aObject, const char* aKey)
{
    // Static because the function returns a reference: a local empty array would be gone before
    // the caller's loop starts. The other result points into aObject, which therefore has to
    // outlive the loop.
    static const json empty = json::array();
    const json* value = Find(aObject, aKey);
    if (!value || value->is_null()) {
        return empty;
    }
    if (!value->is_array()) {
        Fail(aKey, "is not a list");
    }
    return *value;
}

// An empty string is kept as an entry, so positions stay as in the feed; the materials of a colour
// are listed by renderer slot and depend on that.
std::vector<std::string> TextList(const json& aObject, const char* aKey)
{
    std::vector<std::string> texts;
    for (const json& entry : List(aObject, aKey)) {
        if (!entry.is_string()) {
            Fail(aKey, "holds " + Engine::DescribeJson(entry) + ", not a string");
        }
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

// Hands the same reference back after the check, so that it can wrap an argument. aList only names
// the list in the message.
const json& Entry(const json& aValue, const char* aList)
{
    if (!aValue.is_object()) {
        Fail(aList, "holds " + Engine::DescribeJson(aValue) + ", not an object");
    }
    return aValue;
}

std::shared_ptr<AssetMaterialVO> ReadMaterial(const json& aEntry)
{
    auto material = std::make_shared<AssetMaterialVO>();
    material->ColorKey = OptionalText(aEntry, "id");
    material->Child = OptionalText(aEntry, "child");
    material->Prefab = OptionalText(aEntry, "prefab");
    material->Materials = TextList(aEntry, "materials");
    return material;
}

std::shared_ptr<AssetPartVO> ReadConfigPart(const json& aEntry)
{
    auto part = std::make_shared<AssetPartVO>();
    part->ID = OptionalText(aEntry, "id");
    part->Replaces = TextList(aEntry, "replaces");
    part->ModelColor = OptionalText(aEntry, "modelColor");
    part->ShowIf = OptionalText(aEntry, "showIf");
    part->HideIf = OptionalText(aEntry, "hideIf");
    part->Parent = OptionalText(aEntry, "parent");
    if (const json* index = Find(aEntry, "bundleIndex"); index && !index->is_null()) {
        part->BundleIndex = WholeNumber(*index, "bundleIndex");
    }
    part->Prefab = OptionalText(aEntry, "prefab");
    // The one member a part must have: when it is missing, null or no boolean, the reading of the
    // feed ends at this bike entry. The other members have a default or stay unset.
    const json* isDefault = Find(aEntry, "default");
    if (!isDefault || !isDefault->is_boolean()) {
        Fail("default", "is required as true or false");
    }
    part->IsDefault = isDefault->get<bool>();
    // Keeps a missing or null list apart from an empty one: without "colors" the optional stays
    // unset, with an empty list it is set and holds nothing. The emplace has to come before the
    // loop, which writes through the optional.
    if (const json* colors = Find(aEntry, "colors"); colors && !colors->is_null()) {
        part->Colors.emplace();
        for (const json& color : List(aEntry, "colors")) {
            part->Colors->push_back(ReadMaterial(Entry(color, "colors")));
        }
    }
    return part;
}

std::shared_ptr<AssetMapVO> ReadBikeMap(const json& aEntry)
{
    auto map = std::make_shared<AssetMapVO>();
    map->Model = OptionalText(aEntry, "modelCode");
    map->ModelReference = StringField(aEntry, "modelReference");
    if (map->ModelReference.empty()) {
        map->ModelReference = map->Model.value_or("");
    }
    map->Prefab = OptionalText(aEntry, "prefab");
    map->DefaultColor = OptionalText(aEntry, "defaultColor");
    for (const json& year : List(aEntry, "modelYears")) {
        map->ModelYears.push_back(WholeNumber(year, "modelYears"));
    }
    map->AssetBundles = TextList(aEntry, "assetBundles");
    // A malformed part throws through here, so its bike entry is dropped as a whole and not kept
    // with only some of its parts.
    for (const json& part : List(aEntry, "configurableParts")) {
        map->ConfigParts.push_back(ReadConfigPart(Entry(part, "configurableParts")));
    }
    return map;
}

std::shared_ptr<AssetAudioMapVO> ReadAudioRow(const json& aEntry)
{
    auto row = std::make_shared<AssetAudioMapVO>();
    // Missing or null means false here, unlike "default" of a configurable part, which is
    // required.
    if (const json* isDefault = Find(aEntry, "defaultPart"); isDefault && !isDefault->is_null()) {
        if (!isDefault->is_boolean()) {
            Fail("defaultPart", "is not true or false");
        }
        row->DefaultPart = isDefault->get<bool>();
    }
    row->ModelCode = StringField(aEntry, "modelCode");
    // Without a year the row keeps 0, and OnAudioDataLoaded files it under year 0.
    if (const json* year = Find(aEntry, "modelYear"); year && !year->is_null()) {
        row->ModelYear = WholeNumber(*year, "modelYear");
    }
    row->PartNumber = StringField(aEntry, "partNumber");
    row->PartCategory = StringField(aEntry, "partCategory");
    row->File = StringField(aEntry, "file");
    return row;
}

bool IsBlank(const std::string& aText)
{
    return Text::TrimView(aText).empty();
}

// Parses aText and reads its top-level list entry by entry with aRead. Nothing
// happens when the text is no JSON list; a malformed entry stops the reading
// with a warning, and what was read before it is handed to aKeep.
template <class Read, class Keep>
void ReadFeed(const char* aFeed, const std::string& aText, Read aRead, Keep aKeep)
{
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    const json document =
        Engine::ReadJsonLimited(aText, Engine::JsonKind::Feed, std::string(aFeed) + " feed", &error, &refusal);
    if (document.is_discarded()) {
        // A text that is no JSON at all records nothing quietly; one over the limits is reported.
        if (refusal != Engine::JsonRefusal::NotJson) {
            AppLogger::LogWarning("{0}; nothing of it is read", error);
        }
        return;
    }
    // JSON that is no list returns before aKeep, so the tables of the last reading stay as they
    // are.
    if (!document.is_array()) {
        return;
    }
    // Declared outside the try so that the warning can name the failed entry, counted from 0. With
    // entry 2 of 5 malformed, entries 0 and 1 are kept and entries 2, 3 and 4 are not.
    std::size_t index = 0;
    try {
        for (; index < document.size(); ++index) {
            aRead(Entry(document[index], aFeed));
        }
    } catch (const std::exception& aError) {
        AppLogger::LogWarning("{0} feed: entry {1} is malformed ({2}); the entries after it are not read", aFeed,
                              static_cast<int>(index), aError.what());
    }
    // Runs after a malformed entry too, and for an empty list, which then replaces the earlier
    // data with nothing.
    aKeep();
}

} // namespace

AssetMappingProxy::AssetMappingProxy() : Mvc::Proxy(NAME)
{}

void AssetMappingProxy::OnDataLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    // Filled apart from the member, so look-ups see the old data until the second callback runs.
    // Capturing it by reference works because ReadFeed calls both callbacks before it returns.
    std::vector<std::shared_ptr<AssetMapVO>> maps;
    ReadFeed(
        "bikemapping", aObj, [&maps](const json& aEntry) { maps.push_back(ReadBikeMap(aEntry)); },
        [this, &maps] {
            _AssetMaps = std::move(maps);
            // Positions from the last reading do not fit the new vector, so the index is emptied
            // before it is filled again.
            _mapsByModel.clear();
            for (std::size_t at = 0; at < _AssetMaps.size(); ++at) {
                // An entry without a model code stays in GetAssetMaps, but GetAssetMapOfBike
                // cannot find it.
                if (_AssetMaps[at]->Model) {
                    _mapsByModel[*_AssetMaps[at]->Model].push_back(at);
                }
            }
        });
}

void AssetMappingProxy::OnAudioDataLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    std::vector<std::shared_ptr<AssetAudioMapVO>> rows;
    ReadFeed(
        "audiomapping", aObj, [&rows](const json& aEntry) { rows.push_back(ReadAudioRow(aEntry)); },
        [this, &rows] {
            _AssetAudioMaps = std::move(rows);
            _audioRowsByModel.clear();
            for (std::size_t at = 0; at < _AssetAudioMaps.size(); ++at) {
                const auto& row = *_AssetAudioMaps[at];
                // One key per row lets a single look-up serve both kinds of row: a standard part
                // of category "Exhaust" is stored as "exhaust", any other row under its part
                // number.
                _audioRowsByModel[{row.ModelCode, row.ModelYear}].emplace_back(
                    Text::ToLowerAscii(row.DefaultPart ? row.PartCategory : row.PartNumber), at);
            }
        });
}

void AssetMappingProxy::OnSupersededMappingLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    std::map<std::string, std::string> pairs;
    ReadFeed(
        "superseded", aObj,
        [&pairs](const json& aEntry) {
            // A value that is no string ends the reading, while a blank one only skips this pair.
            const std::string oldCode = StringField(aEntry, "old");
            const std::string newCode = StringField(aEntry, "new");
            // The first pair of an old code wins.
            if (!IsBlank(oldCode) && !IsBlank(newCode)) {
                pairs.emplace(oldCode, newCode);
            }
        },
        [this, &pairs] { _AssetSupersededMaps = std::move(pairs); });
}

std::shared_ptr<AssetMapVO> AssetMappingProxy::GetAssetMapOfBike(const std::string& aModel, int aModelYear) const
{
    const auto found = _mapsByModel.find(aModel);
    if (found == _mapsByModel.end()) {
        return nullptr;
    }
    // Positions are in feed order, so the earlier entry wins where years overlap: with 2020 and
    // 2021 in the first and 2021 and 2022 in the second, 2021 gives the first and 2022 the second.
    for (const std::size_t at : found->second) {
        const auto& map = _AssetMaps[at];
        if (std::find(map->ModelYears.begin(), map->ModelYears.end(), aModelYear) != map->ModelYears.end()) {
            return map;
        }
    }
    return nullptr;
}

std::shared_ptr<AssetAudioMapVO> AssetMappingProxy::GetAudioAssetMapOfBike(const std::string& aModelCode,
                                                                           int aModelYear,
                                                                           const std::string& aIdentifier) const
{
    const auto found = _audioRowsByModel.find({aModelCode, aModelYear});
    if (found == _audioRowsByModel.end()) {
        return nullptr;
    }
    // Has to be lowered by the same function as the stored keys, or matches would be lost. The
    // model code is compared with its case.
    const std::string identifier = Text::ToLowerAscii(aIdentifier);
    for (const auto& [key, at] : found->second) {
        if (key == identifier) {
            return _AssetAudioMaps[at];
        }
    }
    return nullptr;
}

// Takes one step only: with A replaced by B and B by C, asking for A gives B.
std::string AssetMappingProxy::GetSupersededMapOfPart(const std::string& aPartID) const
{
    const auto found = _AssetSupersededMaps.find(aPartID);
    return found == _AssetSupersededMaps.end() ? std::string() : found->second;
}

// Changes the parts in place. They are shared with the maps that GetAssetMapOfBike hands out, so
// holders of such a map see the new ids. Reading the bike mapping again brings back the ids of the
// feed, so this has to run again afterwards.
void AssetMappingProxy::DoSupersededMapping(const std::vector<std::shared_ptr<PartVO>>& aParts)
{
    if (_AssetSupersededMaps.empty()) {
        return;
    }
    std::unordered_set<std::string> known;
    for (const auto& part : aParts) {
        if (part) {
            known.insert(part->ID);
        }
    }
    for (const auto& map : _AssetMaps) {
        for (const auto& part : map->ConfigParts) {
            if (!part->ID) {
                continue;
            }
            const auto found = _AssetSupersededMaps.find(*part->ID);
            if (found == _AssetSupersededMaps.end()) {
                continue;
            }
            // Keeps a part from taking an id that aParts does not hold. With A replaced by B and B
            // by C, a part A becomes B when B is known and is not looked up again in this call;
            // when B is unknown it stays A.
            if (known.contains(found->second)) {
                part->ID = found->second;
            }
        }
    }
}
