#include "src/catalogue/ProductDataProxy.h"

#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Hex.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/JsonRead.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <algorithm>
#include <exception>

namespace {

using json = nlohmann::json;

const json& EmptyList()
{
    static const json empty = json::array();
    return empty;
}

// A list member; a missing member or one of another kind reads as empty.
const json& ListMember(const json& aObject, const char* aKey)
{
    const json* value = JsonRead::Member(aObject, aKey);
    return value && value->is_array() ? *value : EmptyList();
}

std::string AsText(const json& aValue)
{
    if (aValue.is_string()) {
        return aValue.get<std::string>();
    }
    return aValue.is_null() ? std::string() : aValue.dump();
}

std::string TextMember(const json& aObject, const char* aKey)
{
    const json* value = JsonRead::Member(aObject, aKey);
    return value ? AsText(*value) : std::string();
}

// "Assets"."Images"[0]."url" of an entry, or null.
const json* FirstImageUrl(const json& aEntry)
{
    const json* assets = JsonRead::Member(aEntry, "Assets");
    if (!assets) {
        return nullptr;
    }
    const json& images = ListMember(*assets, "Images");
    if (images.empty()) {
        return nullptr;
    }
    return JsonRead::Member(images[0], "url");
}

// The feed's price reader: a price present with some text, else none (0).
float PriceMember(const json& aObject, const char* aKey)
{
    const json* value = JsonRead::Member(aObject, aKey);
    if (!value || (value->is_string() && value->get_ref<const std::string&>().empty())) {
        return 0.0f;
    }
    return FormatUtil::PriceParse(*value);
}

std::shared_ptr<PartColorDetailsVO> ReadPartColor(const json& aEntry, const std::string& aPartId)
{
    auto color = std::make_shared<PartColorDetailsVO>();
    JsonRead::String(aEntry, "ID", color->Key);
    JsonRead::String(aEntry, "Name", color->Name);
    if (const json* url = FirstImageUrl(aEntry); url && url->is_string()) {
        color->Image = url->get<std::string>();
    }
    JsonRead::String(aEntry, "Variant", color->VariationPartCode);
    color->VariationPrice = PriceMember(aEntry, "Price");
    std::string hex;
    JsonRead::String(aEntry, "HEX", hex);
    color->ColorValue = ProductDataProxy::GetColorOfHEX(hex);
    color->IsMainVariation = color->VariationPartCode == aPartId;
    return color;
}

std::shared_ptr<ModelColorDetailsVO> ReadModelColor(const json& aEntry)
{
    auto color = std::make_shared<ModelColorDetailsVO>();
    JsonRead::String(aEntry, "ID", color->Key);
    JsonRead::String(aEntry, "Key", color->KeywordId);
    JsonRead::String(aEntry, "Variant", color->Variant);
    JsonRead::String(aEntry, "Name", color->Name);
    std::string hex;
    JsonRead::String(aEntry, "HEX", hex);
    color->ColorValue = ProductDataProxy::GetColorOfHEX(hex);
    color->Price = PriceMember(aEntry, "Price");
    return color;
}

// The accessory gallery's view of a part.
json AccessorySummary(const json& aEntry, const PartVO& aPart)
{
    json summary = json::object();
    summary["Title"] = TextMember(aEntry, "Title");
    const json* image = FirstImageUrl(aEntry);
    summary["MainImage"] = image ? *image : json();
    summary["PartCode"] = aEntry.at("PartCode");
    summary["FormattedPrice"] = aPart.GetPriceString();
    const json* usps = JsonRead::Member(aEntry, "Usps");
    summary["Usps"] = usps && !usps->is_null() ? *usps : json::array();
    summary["Disclaimer"] = TextMember(aEntry, "Disclaimer");
    summary["Note"] = TextMember(aEntry, "Note");
    const json* price = JsonRead::Member(aEntry, "Price");
    summary["Price"] = price && !price->is_null() ? *price : json("");
    json colour = json::object();
    for (const json& entry : ListMember(aEntry, "Colors")) {
        if (!entry.is_null()) {
            const json* key = JsonRead::Member(entry, "Key");
            const json* name = JsonRead::Member(entry, "Name");
            colour["Key"] = key ? *key : json();
            colour["Name"] = name ? *name : json();
            break;
        }
    }
    summary["Colour"] = colour;
    return summary;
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
        for (const json& id : ListMember(*aPart.Logic, aKey)) {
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
std::shared_ptr<ModelAccessoryBundleVO> ReadBundle(const json& aEntry, const ModelVO& aModel)
{
    auto bundle = std::make_shared<ModelAccessoryBundleVO>();
    if (!JsonRead::String(aEntry, "BundleCode", bundle->ID) || bundle->ID.empty()) {
        return nullptr;
    }
    JsonRead::String(aEntry, "Title", bundle->Name);
    JsonRead::String(aEntry, "Description", bundle->Description);
    bundle->Price = PriceMember(aEntry, "Price");
    JsonRead::Bool(aEntry, "Default", bundle->DefaultPart);
    for (const json& id : ListMember(aEntry, "Parts")) {
        if (!id.is_string()) {
            continue;
        }
        const std::string code = id.get<std::string>();
        for (const auto& part : aModel.Parts) {
            if (part->ID == code) {
                bundle->PartIDs.push_back(code);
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

} // namespace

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
    if (!aEntry.is_object() || !aEntry.contains("PartCode")) {
        return nullptr;
    }
    auto part = std::make_shared<PartVO>();
    // A code that is no text cannot be looked up: the entry is not read.
    part->ID = aEntry.at("PartCode").get<std::string>();
    JsonRead::String(aEntry, "ParentCode", part->ParentID);
    JsonRead::String(aEntry, "SKU", part->SKU);
    JsonRead::String(aEntry, "Title", part->Name);
    JsonRead::String(aEntry, "Description", part->Description);
    part->Price = PriceMember(aEntry, "Price");
    if (const json* logic = JsonRead::Member(aEntry, "Logic"); logic && logic->is_object()) {
        part->Logic = std::make_shared<const json>(*logic);
    }
    bool visible = false;
    if (JsonRead::Bool(aEntry, "Visible", visible)) {
        part->VisibilityType = visible ? PartVO::PartVisibilityType::VISIBLE : PartVO::PartVisibilityType::NOT_VISIBLE;
    }
    for (const json& color : ListMember(aEntry, "Colors")) {
        if (color.is_object()) {
            part->Colors.push_back(ReadPartColor(color, part->ID));
        }
    }
    return part;
}

void ProductDataProxy::OnSegmentDataLoaded(const std::string&, FeedTypes, const std::string& aObj)
{
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    const json document = Engine::ReadJsonLimited(aObj, Engine::JsonKind::Feed, "segments feed", &error, &refusal);
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        AppLogger::LogWarning("{0}; its models and parts are not read", error);
    } else if (document.is_object()) {
        ReadSegmentsFeed(document);
        SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::ASSETS);
        SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::SPECIFICATIONS);
        SendNotification(CoreNotes::ADDITIONAL_DATA_LOADED, FeedTypes::KEY_FEATURES);
    }
    CountCompletedFeed();
}

void ProductDataProxy::ReadSegmentsFeed(const json& aDocument)
{
    std::vector<json> summaries;
    for (const json& entry : ListMember(aDocument, "Parts")) {
        try {
            if (auto part = ParsePartVO(entry)) {
                summaries.push_back(AccessorySummary(entry, *part));
                _parts.push_back(part);
            }
        } catch (const std::exception& aError) {
            AppLogger::LogWarning("Error Parsing PartVO! {0} - {1}", aError.what(), Engine::DescribeJson(entry));
        }
    }
    _accessoryData.insert(_accessoryData.end(), summaries.begin(), summaries.end());

    for (const json& entry : ListMember(aDocument, "Segment")) {
        std::string key;
        if (!JsonRead::String(entry, "Key", key)) {
            continue;
        }
        const auto segment = GetSegmentByKey(key);
        if (!segment) {
            continue;
        }
        ReadSegmentEntry(entry, *segment);
    }
    ApplyModelFilters();
}

void ProductDataProxy::ReadSegmentEntry(const json& aEntry, SegmentVO& aSegment)
{
    JsonRead::String(aEntry, "ID", aSegment.ID);
    if (JsonRead::String(aEntry, "Title", aSegment.Title) && aSegment.OverrideTitle) {
        aSegment.CityMapTitle = aSegment.Title;
    }
    for (const json& entry : ListMember(aEntry, "Models")) {
        std::shared_ptr<ModelVO> model;
        try {
            model = ReadModel(entry, aSegment);
        } catch (const std::exception& aError) {
            // One broken model must not cost the rest of the range.
            AppLogger::LogWarning("Error Parsing ModelVO! {0} - {1}", aError.what(), Engine::DescribeJson(entry));
        }
        if (model) {
            (model->OutOfStock ? aSegment.OutOfStockModels : aSegment.Models).push_back(model);
        }
    }

    aSegment.Bundles.clear();
    for (const auto* list : {&aSegment.Models, &aSegment.OutOfStockModels}) {
        for (const auto& model : *list) {
            for (const auto& bundle : model->Bundles) {
                const bool known = std::any_of(aSegment.Bundles.begin(), aSegment.Bundles.end(),
                                               [&bundle](const auto& aKnown) { return aKnown->ID == bundle->ID; });
                if (!known) {
                    aSegment.Bundles.push_back(bundle);
                }
            }
        }
    }
    for (const auto& model : aSegment.Models) {
        for (const auto& code : model->LicenseCodes) {
            if (std::find(aSegment.LicenseCodes.begin(), aSegment.LicenseCodes.end(), code) ==
                aSegment.LicenseCodes.end()) {
                aSegment.LicenseCodes.push_back(code);
            }
        }
    }

    Mvc::Facade* facade = GetFacade();
    if (auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr) {
        loader->SetCurrentSegmentFolder(aSegment.ServerPath);
    }
    aSegment.IsLoaded = true;
}

std::shared_ptr<ModelVO> ProductDataProxy::ReadModel(const json& aEntry, const SegmentVO& aSegment) const
{
    if (!aEntry.is_object()) {
        AppLogger::LogWarning("Skipping a model entry that is no object: {0}", Engine::DescribeJson(aEntry));
        return nullptr;
    }
    auto model = std::make_shared<ModelVO>();
    auto details = std::make_shared<ModelDetailsVO>();
    model->ModelDetails = details;
    JsonRead::String(aEntry, "ProductModelCode", details->ProductModelCode);
    if (!JsonRead::String(aEntry, "ProductModelID", model->Code)) {
        model->Code = details->ProductModelCode;
    }
    if (model->Code.empty()) {
        AppLogger::LogWarning("Skipping a model without ProductModelID or ProductModelCode: {0}",
                              Engine::DescribeJson(aEntry));
        return nullptr;
    }
    JsonRead::String(aEntry, "ID", model->ID);
    JsonRead::Bool(aEntry, "OutOfStock", model->OutOfStock);
    JsonRead::String(aEntry, "DefaultColor", model->DefaultModelColor);
    if (const json* year = JsonRead::Member(aEntry, "ProductModelYear");
        year && !JsonRead::IntValue(*year, details->ProductModelYear)) {
        AppLogger::LogWarning("Model {0}: ProductModelYear holds {1}, no whole number; read as no year", model->Code,
                              Engine::DescribeJson(*year));
    }
    JsonRead::String(aEntry, "ProductName", details->ProductName);
    JsonRead::String(aEntry, "ProductNameShort", details->ProductNameShort);
    JsonRead::String(aEntry, "ProductType", details->ProductType);
    JsonRead::String(aEntry, "OverviewHeader", details->OverviewHeader);
    JsonRead::String(aEntry, "ShortIntro", details->IntroShort);
    JsonRead::String(aEntry, "ProductStoryHeader", details->ProductStoryHeader);
    JsonRead::String(aEntry, "Disclaimer", details->Disclaimer);
    JsonRead::Float(aEntry, "Power", model->Power);
    JsonRead::Float(aEntry, "EngineSize", model->EngineSize);
    model->SegmentFolder = aSegment.Name;
    model->SegmentID = aSegment.SegmentID;

    if (const auto existing = GetModelByCode(model->Code, details->ProductModelYear);
        existing && existing->OutOfStock == model->OutOfStock && existing->ModelDetails &&
        existing->ModelDetails->ProductModelYear == details->ProductModelYear) {
        AppLogger::LogWarning("Model with Code: {0} already exists; skip parsing.", model->Code);
        return nullptr;
    }

    if (const json* price = JsonRead::Member(aEntry, "Price")) {
        if (price->is_object()) {
            model->PriceDetails = std::make_shared<ModelPriceDetailsVO>();
            model->PriceDetails->FirstCurrencyPrice = PriceMember(*price, "FirstCurrencyPrice");
            JsonRead::String(*price, "ModelDescription", model->PriceDetails->Description);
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
    for (const json& bundle : ListMember(aEntry, "Bundles")) {
        if (auto read = bundle.is_object() ? ReadBundle(bundle, *model) : nullptr) {
            model->Bundles.push_back(read);
        }
    }

    for (const json& color : ListMember(aEntry, "Colors")) {
        if (color.is_object()) {
            model->ColorDetails.push_back(ReadModelColor(color));
        }
    }
    for (const json& feature : ListMember(aEntry, "Features")) {
        if (!feature.is_object()) {
            continue;
        }
        auto item = std::make_shared<ModelKeyFeaturesItemVO>();
        JsonRead::String(feature, "Key", item->ID);
        JsonRead::String(feature, "Title", item->Label);
        JsonRead::String(feature, "Description", item->Description);
        model->KeyFeatures.push_back(item);
    }
    for (const json& code : ListMember(aEntry, "LicenseCodes")) {
        if (code.is_string()) {
            model->LicenseCodes.push_back(code.get<std::string>());
        }
    }

    // Gallery and specifications belong to the model of this entry, also
    // when another model of the range has the same code.
    if (const json* assets = JsonRead::Member(aEntry, "Assets")) {
        for (const json& image : ListMember(*assets, "Images")) {
            std::string url;
            if (JsonRead::String(image, "url", url)) {
                auto asset = std::make_shared<ModelAssetVO>();
                asset->AssetType = ModelAssetVO::ASSET_TYPE::IMAGE;
                asset->URL = url;
                model->Assets.push_back(asset);
            }
        }
        for (const json& video : ListMember(*assets, "Videos")) {
            std::string id;
            if (JsonRead::String(video, "id", id)) {
                auto asset = std::make_shared<ModelAssetVO>();
                asset->AssetType = ModelAssetVO::ASSET_TYPE::VIDEO;
                asset->URL = id;
                model->Assets.push_back(asset);
            }
        }
    }
    for (const json& group : ListMember(aEntry, "TechSpecifications")) {
        auto specs = std::make_shared<ModelSpecsVO>();
        JsonRead::String(group, "Description", specs->Description);
        for (const json& value : ListMember(group, "TechSpecsValues")) {
            auto item = std::make_shared<ModelSpecsItemVO>();
            JsonRead::String(value, "Label", item->Label);
            if (const json* text = JsonRead::Member(value, "Value")) {
                item->Values.push_back(AsText(*text));
            }
            specs->Specs.push_back(item);
        }
        model->Specs.push_back(specs);
    }
    return model;
}

void ProductDataProxy::ReadModelParts(const json& aCategories, ModelVO& aModel) const
{
    for (const json& category : aCategories) {
        const std::string categoryKey = TextMember(category, "Key");
        const std::string categoryTitle = TextMember(category, "Title");
        for (const json& subCategory : ListMember(category, "SubCategories")) {
            const json* ids = JsonRead::Member(subCategory, "Parts");
            if (!ids || !ids->is_array()) {
                continue;
            }
            std::string type = TextMember(subCategory, "Key");
            if (type.empty()) {
                type = TextMember(subCategory, "Title");
            }
            for (const json& id : *ids) {
                const auto global = id.is_string() ? GetPartById(id.get<std::string>()) : nullptr;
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
