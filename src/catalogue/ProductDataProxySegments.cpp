#include "src/catalogue/ProductDataProxy.h"

#include "platform/engine/JsonLimited.h"
#include "platform/engine/JsonTape.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Hex.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/JsonRead.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

using json = nlohmann::json;
using Value = Engine::JsonTape::Value;
using Type = simdjson::dom::element_type;

bool Is(Value aValue, Type aType)
{
    return aValue.type() == aType;
}

bool IsNumber(Value aValue)
{
    return Is(aValue, Type::INT64) || Is(aValue, Type::UINT64) || Is(aValue, Type::DOUBLE);
}

std::optional<Value> Member(Value aObject, std::string_view aKey)
{
    Value found;
    return Engine::Member(aObject, aKey, found) ? std::optional<Value>(found) : std::nullopt;
}

// A list member; a missing member or one of another kind reads as empty.
simdjson::dom::array ListMember(Value aObject, std::string_view aKey)
{
    const auto value = Member(aObject, aKey);
    return simdjson::dom::array(value && Is(*value, Type::ARRAY) ? *value : Engine::EmptyJsonList());
}

std::string_view TextOf(Value aValue)
{
    return std::string_view(aValue);
}

bool ReadString(Value aObject, std::string_view aKey, std::string& aTarget)
{
    const auto value = Member(aObject, aKey);
    if (!value || !Is(*value, Type::STRING)) {
        return false;
    }
    aTarget.assign(TextOf(*value));
    return true;
}

bool ReadBool(Value aObject, std::string_view aKey, bool& aTarget)
{
    const auto value = Member(aObject, aKey);
    if (!value || !Is(*value, Type::BOOL)) {
        return false;
    }
    aTarget = bool(*value);
    return true;
}

float FloatOf(Value aNumber)
{
    switch (aNumber.type()) {
    case Type::INT64:
        return static_cast<float>(std::int64_t(aNumber));
    case Type::UINT64:
        return static_cast<float>(std::uint64_t(aNumber));
    default:
        return static_cast<float>(double(aNumber));
    }
}

bool ReadFloat(Value aObject, std::string_view aKey, float& aTarget)
{
    const auto value = Member(aObject, aKey);
    if (!value || !IsNumber(*value)) {
        return false;
    }
    aTarget = FloatOf(*value);
    return true;
}

// A whole number as the record readers take one (JsonRead::IntValue).
bool ReadIntValue(Value aValue, int& aTarget)
{
    if (Is(aValue, Type::OBJECT) || Is(aValue, Type::ARRAY)) {
        return false;
    }
    return JsonRead::IntValue(Engine::ToJson(aValue), aTarget);
}

std::string AsText(Value aValue)
{
    if (Is(aValue, Type::STRING)) {
        return std::string(TextOf(aValue));
    }
    return Is(aValue, Type::NULL_VALUE) ? std::string() : Engine::ToJson(aValue).dump();
}

std::string TextMember(Value aObject, std::string_view aKey)
{
    const auto value = Member(aObject, aKey);
    return value ? AsText(*value) : std::string();
}

// "Assets"."Images"[0]."url" of an entry, or nothing.
std::optional<Value> FirstImageUrl(Value aEntry)
{
    const auto assets = Member(aEntry, "Assets");
    if (!assets) {
        return std::nullopt;
    }
    const auto images = ListMember(*assets, "Images");
    if (images.begin() == images.end()) {
        return std::nullopt;
    }
    return Member(*images.begin(), "url");
}

// The feed's price reader: a price present with some text, else none (0).
float PriceMember(Value aObject, std::string_view aKey)
{
    const auto value = Member(aObject, aKey);
    if (!value || (Is(*value, Type::STRING) && TextOf(*value).empty())) {
        return 0.0f;
    }
    if (IsNumber(*value)) {
        return FloatOf(*value);
    }
    return FormatUtil::PriceParse(Engine::ToJson(*value));
}

std::shared_ptr<PartColorDetailsVO> ReadPartColor(Value aEntry, const std::string& aPartId)
{
    auto color = std::make_shared<PartColorDetailsVO>();
    ReadString(aEntry, "ID", color->Key);
    ReadString(aEntry, "Name", color->Name);
    if (const auto url = FirstImageUrl(aEntry); url && Is(*url, Type::STRING)) {
        color->Image = std::string(TextOf(*url));
    }
    ReadString(aEntry, "Variant", color->VariationPartCode);
    color->VariationPrice = PriceMember(aEntry, "Price");
    std::string hex;
    ReadString(aEntry, "HEX", hex);
    color->ColorValue = ProductDataProxy::GetColorOfHEX(hex);
    color->IsMainVariation = color->VariationPartCode == aPartId;
    return color;
}

std::shared_ptr<ModelColorDetailsVO> ReadModelColor(Value aEntry)
{
    auto color = std::make_shared<ModelColorDetailsVO>();
    ReadString(aEntry, "ID", color->Key);
    ReadString(aEntry, "Key", color->KeywordId);
    ReadString(aEntry, "Variant", color->Variant);
    ReadString(aEntry, "Name", color->Name);
    std::string hex;
    ReadString(aEntry, "HEX", hex);
    color->ColorValue = ProductDataProxy::GetColorOfHEX(hex);
    color->Price = PriceMember(aEntry, "Price");
    return color;
}

json MemberAsJson(Value aObject, std::string_view aKey)
{
    const auto value = Member(aObject, aKey);
    return value ? Engine::ToJson(*value) : json();
}

// The accessory gallery's view of a part.
json AccessorySummary(Value aEntry, const PartVO& aPart)
{
    json summary = json::object();
    summary["Title"] = TextMember(aEntry, "Title");
    const auto image = FirstImageUrl(aEntry);
    summary["MainImage"] = image ? Engine::ToJson(*image) : json();
    summary["PartCode"] = MemberAsJson(aEntry, "PartCode");
    summary["FormattedPrice"] = aPart.GetPriceString();
    const auto usps = Member(aEntry, "Usps");
    summary["Usps"] = usps && !Is(*usps, Type::NULL_VALUE) ? Engine::ToJson(*usps) : json::array();
    summary["Disclaimer"] = TextMember(aEntry, "Disclaimer");
    summary["Note"] = TextMember(aEntry, "Note");
    const auto price = Member(aEntry, "Price");
    summary["Price"] = price && !Is(*price, Type::NULL_VALUE) ? Engine::ToJson(*price) : json("");
    json colour = json::object();
    for (const Value entry : ListMember(aEntry, "Colors")) {
        if (!Is(entry, Type::NULL_VALUE)) {
            colour["Key"] = MemberAsJson(entry, "Key");
            colour["Name"] = MemberAsJson(entry, "Name");
            break;
        }
    }
    summary["Colour"] = colour;
    return summary;
}

// A part of the global list; null for an entry without "PartCode".
std::shared_ptr<PartVO> ReadPart(Value aEntry)
{
    const auto code = Member(aEntry, "PartCode");
    if (!code) {
        return nullptr;
    }
    // A code that is no text cannot be looked up: the entry is not read.
    if (!Is(*code, Type::STRING)) {
        throw std::runtime_error("\"PartCode\" holds " + Engine::DescribeJson(*code) + ", not a text");
    }
    auto part = std::make_shared<PartVO>();
    part->ID = std::string(TextOf(*code));
    ReadString(aEntry, "ParentCode", part->ParentID);
    ReadString(aEntry, "SKU", part->SKU);
    ReadString(aEntry, "Title", part->Name);
    ReadString(aEntry, "Description", part->Description);
    part->Price = PriceMember(aEntry, "Price");
    if (const auto logic = Member(aEntry, "Logic"); logic && Is(*logic, Type::OBJECT)) {
        part->Logic = std::make_shared<const json>(Engine::ToJson(*logic));
    }
    bool visible = false;
    if (ReadBool(aEntry, "Visible", visible)) {
        part->VisibilityType = visible ? PartVO::PartVisibilityType::VISIBLE : PartVO::PartVisibilityType::NOT_VISIBLE;
    }
    for (const Value color : ListMember(aEntry, "Colors")) {
        if (Is(color, Type::OBJECT)) {
            part->Colors.push_back(ReadPartColor(color, part->ID));
        }
    }
    return part;
}

// A list member of the nlohmann form; a missing member or one of another kind reads as empty.
const json& JsonListMember(const json& aObject, const char* aKey)
{
    static const json empty = json::array();
    const json* value = JsonRead::Member(aObject, aKey);
    return value && value->is_array() ? *value : empty;
}

void AddUnique(std::vector<std::shared_ptr<PartVO>>& aList, const std::shared_ptr<PartVO>& aPart)
{
    if (std::find(aList.begin(), aList.end(), aPart) == aList.end()) {
        aList.push_back(aPart);
    }
}

// The logic lists of a model's part, against the model's own parts.
void ResolveLogic(PartVO& aPart, const ModelVO& aModel)
{
    aPart.Conflicting.clear();
    aPart.Required.clear();
    aPart.Optionals.clear();
    aPart.StreetLegal.clear();
    if (!aPart.Logic || !aPart.Logic->is_object()) {
        return;
    }
    auto partsOf = [&](const char* aKey, auto&& aUse) {
        for (const json& id : JsonListMember(*aPart.Logic, aKey)) {
            if (!id.is_string()) {
                continue;
            }
            if (auto found = aModel.GetPartOfId(id.get<std::string>())) {
                aUse(found);
            }
        }
    };
    partsOf("conflicting", [&](const std::shared_ptr<PartVO>& aFound) {
        if (std::find(aPart.Conflicting.begin(), aPart.Conflicting.end(), aFound->ID) == aPart.Conflicting.end()) {
            aPart.Conflicting.push_back(aFound->ID);
        }
    });
    partsOf("required", [&](const std::shared_ptr<PartVO>& aFound) { AddUnique(aPart.Required, aFound); });
    partsOf("optional", [&](const std::shared_ptr<PartVO>& aFound) { AddUnique(aPart.Optionals, aFound); });
    partsOf("streetLegal", [&](const std::shared_ptr<PartVO>& aFound) { AddUnique(aPart.StreetLegal, aFound); });
}

// An accessory bundle of a model: its parts are the model's own parts.
std::shared_ptr<ModelAccessoryBundleVO> ReadBundle(Value aEntry, const ModelVO& aModel)
{
    auto bundle = std::make_shared<ModelAccessoryBundleVO>();
    if (!ReadString(aEntry, "BundleCode", bundle->ID) || bundle->ID.empty()) {
        return nullptr;
    }
    ReadString(aEntry, "Title", bundle->Name);
    ReadString(aEntry, "Description", bundle->Description);
    bundle->Price = PriceMember(aEntry, "Price");
    ReadBool(aEntry, "Default", bundle->DefaultPart);
    for (const Value id : ListMember(aEntry, "Parts")) {
        if (!Is(id, Type::STRING)) {
            continue;
        }
        const std::string_view code = TextOf(id);
        for (const auto& part : aModel.Parts) {
            if (part->ID == code) {
                bundle->PartIDs.emplace_back(code);
                bundle->Parts.push_back(part);
                break;
            }
        }
    }
    return bundle;
}

// Characters aAt and aAt + 1 as a byte; 0 where they are missing or no hex digits.
std::uint8_t HexByte(const std::string& aText, std::size_t aAt)
{
    if (aText.size() < aAt + 2) {
        return 0;
    }
    const int high = Text::HexValue(aText[aAt]);
    const int low = Text::HexValue(aText[aAt + 1]);
    return high < 0 || low < 0 ? 0 : static_cast<std::uint8_t>(high * 16 + low);
}

int YearOf(const ModelVO& aModel)
{
    return aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
}

// GetSegmentModelByCode over one model list, by key: the position of the
// first model each look-up would meet.
class ModelListIndex {
public:
    void Add(const ModelVO& aModel, std::size_t aAt)
    {
        _byCode.try_emplace(aModel.Code, aAt);
        if (YearOf(aModel) > 0) {
            _byProductCodeAndYear.try_emplace({aModel.ModelDetails->ProductModelCode, YearOf(aModel)}, aAt);
        } else {
            _byCodeWithoutYear.try_emplace(aModel.Code, aAt);
        }
    }
    std::optional<std::size_t> Find(const std::string& aCode, int aYear) const
    {
        if (aYear == 0) {
            return At(_byCode, aCode);
        }
        const auto withYear = At(_byProductCodeAndYear, std::pair<std::string, int>(aCode, aYear));
        const auto withoutYear = At(_byCodeWithoutYear, aCode);
        if (withYear && withoutYear) {
            return std::min(*withYear, *withoutYear);
        }
        return withYear ? withYear : withoutYear;
    }

private:
    template <class Map, class Key>
    static std::optional<std::size_t> At(const Map& aMap, const Key& aKey)
    {
        const auto found = aMap.find(aKey);
        return found == aMap.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }

    std::unordered_map<std::string, std::size_t> _byCode;
    std::unordered_map<std::string, std::size_t> _byCodeWithoutYear;
    std::map<std::pair<std::string, int>, std::size_t> _byProductCodeAndYear;
};

} // namespace

// Reads one segments feed into the proxy's records. What the reading looks up
// (parts by id, models by code) is kept in maps built once for the feed, as
// the models come in, and answers as the proxy's linear look-ups do.
class SegmentsFeedReader {
public:
    explicit SegmentsFeedReader(ProductDataProxy& aProxy) : _proxy(aProxy)
    {
        for (const auto& part : _proxy._parts) {
            AddPart(part);
        }
        for (const auto& segment : _proxy._segments) {
            if (!segment) {
                continue;
            }
            auto& lists = _models[segment.get()];
            for (std::size_t at = 0; at < segment->Models.size(); ++at) {
                if (segment->Models[at]) {
                    lists.InStock.Add(*segment->Models[at], at);
                }
            }
            for (std::size_t at = 0; at < segment->OutOfStockModels.size(); ++at) {
                if (segment->OutOfStockModels[at]) {
                    lists.OutOfStock.Add(*segment->OutOfStockModels[at], at);
                }
            }
        }
    }

    void Read(Value aDocument)
    {
        std::vector<json> summaries;
        for (const Value entry : ListMember(aDocument, "Parts")) {
            if (!Is(entry, Type::OBJECT)) {
                continue;
            }
            try {
                if (auto part = ReadPart(entry)) {
                    summaries.push_back(AccessorySummary(entry, *part));
                    _proxy._parts.push_back(part);
                    AddPart(part);
                }
            } catch (const std::exception& aError) {
                AppLogger::LogWarning("Error Parsing PartVO! {0} - {1}", aError.what(), Engine::DescribeJson(entry));
            }
        }
        auto& accessories = _proxy._accessoryData;
        accessories.insert(accessories.end(), std::make_move_iterator(summaries.begin()),
                           std::make_move_iterator(summaries.end()));

        for (const Value entry : ListMember(aDocument, "Segment")) {
            std::string key;
            if (!ReadString(entry, "Key", key)) {
                continue;
            }
            const auto segment = _proxy.GetSegmentByKey(key);
            if (!segment) {
                continue;
            }
            ReadSegmentEntry(entry, *segment);
        }
        _proxy.ApplyModelFilters();
    }

private:
    struct SegmentModels {
        ModelListIndex InStock;
        ModelListIndex OutOfStock;
    };

    void AddPart(const std::shared_ptr<PartVO>& aPart)
    {
        if (aPart) {
            _partsById.try_emplace(aPart->ID, aPart);
        }
    }

    std::shared_ptr<PartVO> PartById(std::string_view aId) const
    {
        const auto found = _partsById.find(std::string(aId));
        return found == _partsById.end() ? nullptr : found->second;
    }

    // ProductDataProxy::GetSegmentModelByCode.
    std::shared_ptr<ModelVO> SegmentModelByCode(const std::shared_ptr<SegmentVO>& aSegment, const std::string& aCode,
                                                int aYear) const
    {
        const auto lists = aSegment ? _models.find(aSegment.get()) : _models.end();
        if (lists == _models.end()) {
            return nullptr;
        }
        if (const auto at = lists->second.InStock.Find(aCode, aYear)) {
            return aSegment->Models[*at];
        }
        if (const auto at = lists->second.OutOfStock.Find(aCode, aYear)) {
            return aSegment->OutOfStockModels[*at];
        }
        return nullptr;
    }

    // ProductDataProxy::GetModelByCode: the current segment first.
    std::shared_ptr<ModelVO> ModelByCode(const std::string& aCode, int aYear) const
    {
        if (auto model = SegmentModelByCode(_proxy._currentSegment, aCode, aYear)) {
            return model;
        }
        for (const auto& segment : _proxy._segments) {
            if (auto model = SegmentModelByCode(segment, aCode, aYear)) {
                return model;
            }
        }
        return nullptr;
    }

    void ReadSegmentEntry(Value aEntry, SegmentVO& aSegment)
    {
        ReadString(aEntry, "ID", aSegment.ID);
        if (ReadString(aEntry, "Title", aSegment.Title) && aSegment.OverrideTitle) {
            aSegment.CityMapTitle = aSegment.Title;
        }
        auto& index = _models[&aSegment];
        for (const Value entry : ListMember(aEntry, "Models")) {
            std::shared_ptr<ModelVO> model;
            try {
                model = ReadModel(entry, aSegment);
            } catch (const std::exception& aError) {
                // One broken model must not cost the rest of the range.
                AppLogger::LogWarning("Error Parsing ModelVO! {0} - {1}", aError.what(), Engine::DescribeJson(entry));
            }
            if (!model) {
                continue;
            }
            auto& list = model->OutOfStock ? aSegment.OutOfStockModels : aSegment.Models;
            list.push_back(model);
            (model->OutOfStock ? index.OutOfStock : index.InStock).Add(*model, list.size() - 1);
        }

        aSegment.Bundles.clear();
        std::unordered_set<std::string> bundleIds;
        for (const auto* list : {&aSegment.Models, &aSegment.OutOfStockModels}) {
            for (const auto& model : *list) {
                for (const auto& bundle : model->Bundles) {
                    if (bundleIds.insert(bundle->ID).second) {
                        aSegment.Bundles.push_back(bundle);
                    }
                }
            }
        }
        std::unordered_set<std::string> licenseCodes(aSegment.LicenseCodes.begin(), aSegment.LicenseCodes.end());
        for (const auto& model : aSegment.Models) {
            for (const auto& code : model->LicenseCodes) {
                if (licenseCodes.insert(code).second) {
                    aSegment.LicenseCodes.push_back(code);
                }
            }
        }

        Mvc::Facade* facade = _proxy.GetFacade();
        if (auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr) {
            loader->SetCurrentSegmentFolder(aSegment.ServerPath);
        }
        aSegment.IsLoaded = true;
    }

    // The model of one entry, or null when the entry is skipped.
    std::shared_ptr<ModelVO> ReadModel(Value aEntry, const SegmentVO& aSegment) const
    {
        if (!Is(aEntry, Type::OBJECT)) {
            AppLogger::LogWarning("Skipping a model entry that is no object: {0}", Engine::DescribeJson(aEntry));
            return nullptr;
        }
        auto model = std::make_shared<ModelVO>();
        auto details = std::make_shared<ModelDetailsVO>();
        model->ModelDetails = details;
        ReadString(aEntry, "ProductModelCode", details->ProductModelCode);
        if (!ReadString(aEntry, "ProductModelID", model->Code)) {
            model->Code = details->ProductModelCode;
        }
        if (model->Code.empty()) {
            AppLogger::LogWarning("Skipping a model without ProductModelID or ProductModelCode: {0}",
                                  Engine::DescribeJson(aEntry));
            return nullptr;
        }
        ReadString(aEntry, "ID", model->ID);
        ReadBool(aEntry, "OutOfStock", model->OutOfStock);
        ReadString(aEntry, "DefaultColor", model->DefaultModelColor);
        if (const auto year = Member(aEntry, "ProductModelYear");
            year && !ReadIntValue(*year, details->ProductModelYear)) {
            AppLogger::LogWarning("Model {0}: ProductModelYear holds {1}, no whole number; read as no year",
                                  model->Code, Engine::DescribeJson(*year));
        }
        ReadString(aEntry, "ProductName", details->ProductName);
        ReadString(aEntry, "ProductNameShort", details->ProductNameShort);
        ReadString(aEntry, "ProductType", details->ProductType);
        ReadString(aEntry, "OverviewHeader", details->OverviewHeader);
        ReadString(aEntry, "ShortIntro", details->IntroShort);
        ReadString(aEntry, "ProductStoryHeader", details->ProductStoryHeader);
        ReadString(aEntry, "Disclaimer", details->Disclaimer);
        ReadFloat(aEntry, "Power", model->Power);
        ReadFloat(aEntry, "EngineSize", model->EngineSize);
        model->SegmentFolder = aSegment.Name;
        model->SegmentID = aSegment.SegmentID;

        if (const auto existing = ModelByCode(model->Code, details->ProductModelYear);
            existing && existing->OutOfStock == model->OutOfStock && existing->ModelDetails &&
            existing->ModelDetails->ProductModelYear == details->ProductModelYear) {
            AppLogger::LogWarning("Model with Code: {0} already exists; skip parsing.", model->Code);
            return nullptr;
        }

        if (const auto price = Member(aEntry, "Price")) {
            if (Is(*price, Type::OBJECT)) {
                model->PriceDetails = std::make_shared<ModelPriceDetailsVO>();
                model->PriceDetails->FirstCurrencyPrice = PriceMember(*price, "FirstCurrencyPrice");
                ReadString(*price, "ModelDescription", model->PriceDetails->Description);
            } else {
                AppLogger::LogWarning("Model {0}: Price holds {1}, no price object; read as no price", model->Code,
                                      Engine::DescribeJson(*price));
            }
        }
        ReadModelParts(ListMember(aEntry, "PartCategories"), *model);
        model->PremiereBike = model->Parts.empty();
        for (const auto& part : model->Parts) {
            ResolveLogic(*part, *model);
        }
        for (const Value bundle : ListMember(aEntry, "Bundles")) {
            if (auto read = Is(bundle, Type::OBJECT) ? ReadBundle(bundle, *model) : nullptr) {
                model->Bundles.push_back(read);
            }
        }

        for (const Value color : ListMember(aEntry, "Colors")) {
            if (Is(color, Type::OBJECT)) {
                model->ColorDetails.push_back(ReadModelColor(color));
            }
        }
        for (const Value feature : ListMember(aEntry, "Features")) {
            if (!Is(feature, Type::OBJECT)) {
                continue;
            }
            auto item = std::make_shared<ModelKeyFeaturesItemVO>();
            ReadString(feature, "Key", item->ID);
            ReadString(feature, "Title", item->Label);
            ReadString(feature, "Description", item->Description);
            model->KeyFeatures.push_back(item);
        }
        for (const Value code : ListMember(aEntry, "LicenseCodes")) {
            if (Is(code, Type::STRING)) {
                model->LicenseCodes.emplace_back(TextOf(code));
            }
        }

        // Gallery and specifications belong to the model of this entry, also
        // when another model of the range has the same code.
        if (const auto assets = Member(aEntry, "Assets")) {
            for (const Value image : ListMember(*assets, "Images")) {
                std::string url;
                if (ReadString(image, "url", url)) {
                    auto asset = std::make_shared<ModelAssetVO>();
                    asset->AssetType = ModelAssetVO::ASSET_TYPE::IMAGE;
                    asset->URL = std::move(url);
                    model->Assets.push_back(asset);
                }
            }
            for (const Value video : ListMember(*assets, "Videos")) {
                std::string id;
                if (ReadString(video, "id", id)) {
                    auto asset = std::make_shared<ModelAssetVO>();
                    asset->AssetType = ModelAssetVO::ASSET_TYPE::VIDEO;
                    asset->URL = std::move(id);
                    model->Assets.push_back(asset);
                }
            }
        }
        for (const Value group : ListMember(aEntry, "TechSpecifications")) {
            auto specs = std::make_shared<ModelSpecsVO>();
            ReadString(group, "Description", specs->Description);
            for (const Value value : ListMember(group, "TechSpecsValues")) {
                auto item = std::make_shared<ModelSpecsItemVO>();
                ReadString(value, "Label", item->Label);
                if (const auto text = Member(value, "Value")) {
                    item->Values.push_back(AsText(*text));
                }
                specs->Specs.push_back(item);
            }
            model->Specs.push_back(specs);
        }
        return model;
    }

    void ReadModelParts(simdjson::dom::array aCategories, ModelVO& aModel) const
    {
        for (const Value category : aCategories) {
            const std::string categoryKey = TextMember(category, "Key");
            const std::string categoryTitle = TextMember(category, "Title");
            for (const Value subCategory : ListMember(category, "SubCategories")) {
                const auto ids = Member(subCategory, "Parts");
                if (!ids || !Is(*ids, Type::ARRAY)) {
                    continue;
                }
                std::string type = TextMember(subCategory, "Key");
                if (type.empty()) {
                    type = TextMember(subCategory, "Title");
                }
                for (const Value id : simdjson::dom::array(*ids)) {
                    const auto global = Is(id, Type::STRING) ? PartById(TextOf(id)) : nullptr;
                    if (!global) {
                        continue;
                    }
                    auto part = std::make_shared<PartVO>(*global);
                    part->PartCategory = categoryKey;
                    part->PartCategoryTranslated = categoryTitle;
                    part->PartType = type;
                    aModel.Parts.push_back(part);
                }
            }
        }
    }

    ProductDataProxy& _proxy;
    std::unordered_map<std::string, std::shared_ptr<PartVO>> _partsById;
    std::unordered_map<const SegmentVO*, SegmentModels> _models;
};

Render::Color32 ProductDataProxy::GetColorOfHEX(const std::string& aHexColor)
{
    if (aHexColor.empty()) {
        return {0, 0, 0, 255};
    }
    std::string rest = aHexColor;
    if (rest.starts_with("#")) {
        rest.erase(0, 1);
    }
    if (rest.starts_with("0x")) {
        rest.erase(0, 2);
    }
    if (rest.size() != 6) {
        AppLogger::LogWarning("AddColorToMapping -> Color value is invalid: {0}", rest);
    }
    return {HexByte(rest, 0), HexByte(rest, 2), HexByte(rest, 4), 255};
}

std::shared_ptr<PartVO> ProductDataProxy::ParsePartVO(const json& aEntry)
{
    if (!aEntry.is_object()) {
        return nullptr;
    }
    Engine::JsonTape tape;
    if (!tape.Read(aEntry.dump(), Engine::JsonKind::Feed, "part entry")) {
        return nullptr;
    }
    return ReadPart(tape.Root());
}

void ProductDataProxy::OnSegmentDataLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    Engine::JsonTape tape;
    const bool read = tape.Read(aObj, Engine::JsonKind::Feed, "segments feed", &error, &refusal);
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        AppLogger::LogWarning("{0}; its models and parts are not read", error);
    } else if (read && Is(tape.Root(), Type::OBJECT)) {
        SegmentsFeedReader(*this).Read(tape.Root());
        SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::ASSETS);
        SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::SPECIFICATIONS);
        SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::KEY_FEATURES);
    }
    CountCompletedFeed();
}
