/*
 * Turns the camera preset feed into an in-memory list and answers which camera target fits a view,
 * part type, category type, preset id or photo mode. A lookup collects matching presets in order,
 * narrows them to the current segment of the product data proxy, and then prefers one that names
 * the wanted model. Feed keys are lowercased while reading and query keys before comparing, so
 * matching ignores ASCII case. Loading replaces the list as a whole or not at all. The targets
 * handed out are the presets' own shared objects, so a caller that changes one changes what later
 * lookups return.
 */
#include "src/catalogue/CameraDataProxy.h"

#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/JsonRead.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

using json = nlohmann::json;

// Thrown by the readers below and caught in OnDataLoaded, where its text ends up in the warning.
class PresetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Being noreturn lets the readers dereference a pointer right after the check that calls this,
// with no else branch.
[[noreturn]] void Fail(const std::string& aWhat)
{
    throw PresetFormatError(aWhat);
}

// Compares exactly, so the caller has to pass a lowercased key; the lists were lowercased by Keys.
bool Contains(const std::vector<std::string>& aList, const std::string& aKey)
{
    return std::find(aList.begin(), aList.end(), aKey) != aList.end();
}

// Integers pass as well as fractions; aKey serves only the error text.
float Number(const json& aValue, const char* aKey)
{
    if (!aValue.is_number()) {
        Fail(std::string("\"") + aKey + "\" holds " + Engine::DescribeJson(aValue) + ", not a number");
    }
    return aValue.get<float>();
}

float RequiredNumber(const json& aObject, const char* aKey)
{
    const json* value = JsonRead::Member(aObject, aKey);
    if (!value) {
        Fail(std::string("\"") + aKey + "\" is missing");
    }
    return Number(*value, aKey);
}

// Accepts only a JSON boolean: 0, 1 or "true" in quotes rejects the feed.
bool RequiredBool(const json& aObject, const char* aKey)
{
    const json* value = JsonRead::Member(aObject, aKey);
    if (!value || !value->is_boolean()) {
        Fail(std::string("\"") + aKey + "\" is required as true or false");
    }
    return value->get<bool>();
}

// The numbers of an optional list; nothing when it is missing or has another
// length than aCount (the value then keeps its default).
std::vector<float> Numbers(const json& aObject, const char* aKey, std::size_t aCount)
{
    const json* value = JsonRead::Member(aObject, aKey);
    if (!value) {
        return {};
    }
    // A wrong type is an error that rejects the whole feed, while a wrong length only leaves the
    // default in place.
    if (!value->is_array()) {
        Fail(std::string("\"") + aKey + "\" is not a list");
    }
    std::vector<float> numbers;
    for (const json& entry : *value) {
        numbers.push_back(Number(entry, aKey));
    }
    // The length is checked after the conversion, so with a count of 3, [1, 2] gives an empty
    // result but [1, "x"] still fails.
    return numbers.size() == aCount ? numbers : std::vector<float>{};
}

// An empty result can only mean "keep the default" here, because the requested count is never
// zero.
void ReadVector(const json& aObject, const char* aKey, glm::vec3& aTarget)
{
    if (const auto numbers = Numbers(aObject, aKey, 3); !numbers.empty()) {
        aTarget = {numbers[0], numbers[1], numbers[2]};
    }
}

void ReadVector(const json& aObject, const char* aKey, glm::vec2& aTarget)
{
    if (const auto numbers = Numbers(aObject, aKey, 2); !numbers.empty()) {
        aTarget = {numbers[0], numbers[1]};
    }
}

// Reads a list of keys in lower case, dropping nulls and empty strings: ["Top", null, ""] becomes
// ["top"]. Duplicates stay. A missing list comes back empty, which for "segments" means the preset
// suits every segment.
std::vector<std::string> Keys(const json& aObject, const char* aKey)
{
    std::vector<std::string> keys;
    const json* value = JsonRead::Member(aObject, aKey);
    if (!value) {
        return keys;
    }
    if (!value->is_array()) {
        Fail(std::string("\"") + aKey + "\" is not a list");
    }
    for (const json& entry : *value) {
        if (entry.is_null()) {
            continue;
        }
        if (!entry.is_string()) {
            Fail(std::string("\"") + aKey + "\" holds " + Engine::DescribeJson(entry) + ", not a string");
        }
        if (!entry.get_ref<const std::string&>().empty()) {
            keys.push_back(Text::ToLowerAscii(entry.get<std::string>()));
        }
    }
    return keys;
}

// Builds one preset; any error leaves through the exception and so discards the whole feed, not
// just this entry.
std::shared_ptr<CameraMapVO> ReadPreset(const json& aEntry)
{
    if (!aEntry.is_object()) {
        Fail("a preset is not an object but " + Engine::DescribeJson(aEntry));
    }
    auto preset = std::make_shared<CameraMapVO>();
    preset->Views = Keys(aEntry, "views");
    preset->PartTypes = Keys(aEntry, "partTypes");
    preset->CategoryTypes = Keys(aEntry, "catTypes");
    preset->Models = Keys(aEntry, "models");
    preset->Segments = Keys(aEntry, "segments");
    preset->Presets = Keys(aEntry, "presets");
    // Needs a new CameraMapVO to hold a CameraData object already. Values are written straight
    // into it, so whatever the feed omits keeps its default.
    CameraTargetVO& target = *preset->CameraData;
    // The block itself is optional, but once present it must carry "zoom" and "locked"; the
    // vectors may be left out.
    if (const json* data = JsonRead::Member(aEntry, "data")) {
        if (!data->is_object()) {
            Fail("\"data\" is not an object");
        }
        ReadVector(*data, "position", target.CameraPosition);
        ReadVector(*data, "attitude", target.Attitude);
        ReadVector(*data, "rotXLimits", target.RotXLimits);
        ReadVector(*data, "rotYLimits", target.RotYLimits);
        ReadVector(*data, "zoomLimits", target.ZoomLimits);
        target.Zoom = RequiredNumber(*data, "zoom");
        target.IsLocked = RequiredBool(*data, "locked");
    }
    // Same rule as for "data": optional as a block, with "spacing" and "orientation" required
    // inside it.
    if (const json* carousel = JsonRead::Member(aEntry, "carousel")) {
        if (!carousel->is_object()) {
            Fail("\"carousel\" is not an object");
        }
        target.spacing = RequiredNumber(*carousel, "spacing");
        target.orientation = RequiredNumber(*carousel, "orientation");
        ReadVector(*carousel, "swipeAreaMin", target.swipeAreaMin);
        ReadVector(*carousel, "swipeAreaMax", target.swipeAreaMax);
        ReadVector(*carousel, "centerOffset", target.centerOffset);
    }
    // Required in every preset, even one without "data" or "carousel".
    preset->IsDefault = RequiredBool(aEntry, CameraDataProxy::DEFAULT_CAMERA_DATA_SET);
    return preset;
}

} // namespace

CameraDataProxy::CameraDataProxy() : Mvc::Proxy(NAME)
{}

void CameraDataProxy::OnDataLoaded(FeedTypes, const std::string& aText)
{
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    const json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Feed, "camera presets", &error, &refusal);
    if (document.is_discarded()) {
        // A text that is no JSON at all is ignored quietly; one over the limits is reported.
        if (refusal != Engine::JsonRefusal::NotJson) {
            AppLogger::LogWarning("CameraDataProxy: {0}; the previous presets stay", error);
        }
        return;
    }
    try {
        if (!document.is_array()) {
            Fail("the feed is not a list of presets");
        }
        CameraMapList presets;
        for (const json& entry : document) {
            presets.push_back(ReadPreset(entry));
        }
        // Reached only after every entry was read, so an error in the third of ten presets leaves
        // the old list untouched. An empty feed list is valid and clears the presets.
        _CameraData = std::move(presets);
    } catch (const std::exception& aError) {
        AppLogger::LogWarning("CameraDataProxy: camera presets not read, the previous ones stay: {0}", aError.what());
    }
}

// Only logs; presets loaded earlier stay in use.
void CameraDataProxy::OnDataLoadingFailed(const std::string& aMessage)
{
    AppLogger::Log(aMessage);
}

// Looks the proxy up through the facade on first use and again once the weak reference has
// expired. The weak reference keeps this class from prolonging the other proxy's life, so use the
// returned pointer at once and don't store it. Null without a facade, or when the proxy found is
// of another type.
ProductDataProxy* CameraDataProxy::GetDataProxy() const
{
    auto proxy = _ProductDataProxy.lock();
    if (!proxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            proxy = facade->RetrieveProxy(ProductDataProxy::NAME);
            _ProductDataProxy = proxy;
        }
    }
    return dynamic_cast<ProductDataProxy*>(proxy.get());
}

std::string CameraDataProxy::CurrentSegmentShortName() const
{
    const ProductDataProxy* catalogue = GetDataProxy();
    if (!catalogue || !catalogue->GetCurrentSegment()) {
        return {};
    }
    return Text::ToLowerAscii(catalogue->GetCurrentSegment()->ShortName);
}

// The default target is used only when nothing matched at all. FilterBySegment never empties a
// non-empty list, so a match made for another segment still wins over the default.
std::shared_ptr<CameraTargetVO> CameraDataProxy::ChooseTarget(const CameraMapList& aCandidates,
                                                              const std::string& aModelCode) const
{
    if (aCandidates.empty()) {
        return GetDefaultCameraTarget();
    }
    return GetTargetOfModel(FilterBySegment(aCandidates), aModelCode);
}

// aList selects which key list of the preset is searched. Results are ordered by aTypes first and
// by feed order second, so for {"b", "a"} the presets with "b" come before those with "a". A
// preset matching both appears twice, which doesn't alter the choice, since the first suitable one
// is taken.
CameraDataProxy::CameraMapList CameraDataProxy::CandidatesOfTypes(const std::vector<std::string>& aTypes,
                                                                  std::vector<std::string> CameraMapVO::*aList) const
{
    CameraMapList candidates;
    for (const auto& type : aTypes) {
        const std::string key = Text::ToLowerAscii(type);
        for (const auto& preset : _CameraData) {
            if (Contains((*preset).*aList, key)) {
                candidates.push_back(preset);
            }
        }
    }
    return candidates;
}

// An empty view gives null, whereas an unknown one gives the default target.
std::shared_ptr<CameraTargetVO> CameraDataProxy::GetTargetByView(const std::string& aView,
                                                                 const std::string& aModelCode) const
{
    if (aView.empty()) {
        return nullptr;
    }
    return ChooseTarget(CandidatesOfTypes({aView}, &CameraMapVO::Views), aModelCode);
}

// The order of aPartTypes acts as a priority, but only among presets that the segment and model
// rules leave equal.
std::shared_ptr<CameraTargetVO> CameraDataProxy::GetTargetByPartType(const std::vector<std::string>& aPartTypes,
                                                                     const std::string& aModelCode) const
{
    if (aPartTypes.empty()) {
        return nullptr;
    }
    return ChooseTarget(CandidatesOfTypes(aPartTypes, &CameraMapVO::PartTypes), aModelCode);
}

std::shared_ptr<CameraTargetVO> CameraDataProxy::GetTargetByCategoryType(const std::vector<std::string>& aCategoryTypes,
                                                                         const std::string& aModelCode) const
{
    if (aCategoryTypes.empty()) {
        return nullptr;
    }
    return ChooseTarget(CandidatesOfTypes(aCategoryTypes, &CameraMapVO::CategoryTypes), aModelCode);
}

std::shared_ptr<CameraTargetVO> CameraDataProxy::GetTargetByPresetID(const std::string& aPresetID,
                                                                     const std::string& aModelCode) const
{
    if (aPresetID.empty()) {
        return nullptr;
    }
    // A preset listing the id twice is a candidate twice.
    const std::string key = Text::ToLowerAscii(aPresetID);
    CameraMapList candidates;
    for (const auto& preset : _CameraData) {
        for (const auto& id : preset->Presets) {
            if (id == key) {
                candidates.push_back(preset);
            }
        }
    }
    return ChooseTarget(candidates, aModelCode);
}

// With several default presets, the segment filter decides and then feed order. Null when no
// preset is marked as default.
std::shared_ptr<CameraTargetVO> CameraDataProxy::GetDefaultCameraTarget() const
{
    CameraMapList defaults;
    for (const auto& preset : _CameraData) {
        if (preset->IsDefault) {
            defaults.push_back(preset);
        }
    }
    const CameraMapList filtered = FilterBySegment(defaults);
    return filtered.empty() ? nullptr : filtered.front()->CameraData;
}

// Takes the first candidate listing the model, or else simply the first candidate, even if that
// one lists only other models.
std::shared_ptr<CameraTargetVO> CameraDataProxy::GetTargetOfModel(const CameraMapList& aCandidates,
                                                                  const std::string& aModelCode) const
{
    if (aCandidates.empty()) {
        return nullptr;
    }
    if (!aModelCode.empty()) {
        const std::string code = Text::ToLowerAscii(aModelCode);
        for (const auto& preset : aCandidates) {
            if (Contains(preset->Models, code)) {
                return preset->CameraData;
            }
        }
    }
    return aCandidates.front()->CameraData;
}

// Picks one of three tiers: presets naming the current segment, else those naming none, else all
// candidates. With A for "x", B for no segment and C for "y", segment "x" gives A and "z" gives B;
// without B, "z" gives A and C. With no current segment, nothing is filtered.
CameraDataProxy::CameraMapList CameraDataProxy::FilterBySegment(const CameraMapList& aCandidates) const
{
    const ProductDataProxy* catalogue = GetDataProxy();
    if (!catalogue || !catalogue->GetCurrentSegment()) {
        return aCandidates;
    }
    const std::string segment = CurrentSegmentShortName();
    CameraMapList ofSegment;
    CameraMapList forAll;
    for (const auto& preset : aCandidates) {
        if (Contains(preset->Segments, segment)) {
            ofSegment.push_back(preset);
        } else if (preset->Segments.empty()) {
            forAll.push_back(preset);
        }
    }
    if (!ofSegment.empty()) {
        return ofSegment;
    }
    return forAll.empty() ? aCandidates : forAll;
}

CameraDataProxy::CameraMapList CameraDataProxy::GetPhotoTargets() const
{
    CameraMapList candidates;
    for (const auto& preset : _CameraData) {
        for (const auto& view : preset->Views) {
            // The views are lowercased, so PHOTO_MODE_VIEW has to be lower case to match. A preset
            // listing it twice takes two places in the result.
            if (view == PHOTO_MODE_VIEW) {
                candidates.push_back(preset);
            }
        }
    }
    return FilterBySegmentForPhotomode(candidates);
}

// Unlike FilterBySegment, this keeps presets of the current segment and those for all segments
// together, in feed order: with A for "x" and B for no segment, "x" gives both. If none fit, all
// candidates come back.
CameraDataProxy::CameraMapList CameraDataProxy::FilterBySegmentForPhotomode(const CameraMapList& aCandidates) const
{
    const ProductDataProxy* catalogue = GetDataProxy();
    if (!catalogue || !catalogue->GetCurrentSegment()) {
        return aCandidates;
    }
    const std::string segment = CurrentSegmentShortName();
    CameraMapList kept;
    for (const auto& preset : aCandidates) {
        if (preset->Segments.empty() || Contains(preset->Segments, segment)) {
            kept.push_back(preset);
        }
    }
    return kept.empty() ? aCandidates : kept;
}

int CameraDataProxy::GetPhotoTargetsCount() const
{
    return static_cast<int>(GetPhotoTargets().size());
}

// The list is rebuilt on each call, so an index holds only while the presets and the current
// segment stay the same.
std::shared_ptr<CameraTargetVO> CameraDataProxy::GetPhotoTargetByIndex(int aIndex) const
{
    const CameraMapList targets = GetPhotoTargets();
    // Testing for negatives before the cast matters: -1 as size_t would be a huge index.
    if (aIndex < 0 || aIndex >= static_cast<int>(targets.size())) {
        return nullptr;
    }
    return targets[static_cast<std::size_t>(aIndex)]->CameraData;
}
