/*
 * Converts a configuration to its JSON document and back. Writing is one call; reading runs Parse,
 * then ReadFields, then ResolveItems, and aConfig.ModelData must be set before the last step or no
 * parts are added. Between those steps an item carries just its id, type and colour, so the names
 * and prices written for items are not read back; they come from the catalogue model instead.
 */
#include "src/catalogue/ModelConfigJson.h"

#include "platform/engine/JsonLimited.h"

#include "src/catalogue/JsonRead.h"
#include "platform/text/Ascii.h"

namespace {

nlohmann::json ColorToJson(const PartColorDetailsVO& aColor)
{
    return {
        {"code", aColor.Key},
        {"image", aColor.Image},
        {"keywordId", aColor.KeywordId},
        {"mainVariation", aColor.IsMainVariation},
        {"name", aColor.Name},
        {"variationPartcode", aColor.VariationPartCode},
        {"variationPrice", aColor.VariationPrice},
    };
}

// Writes one part as an "items" entry. The type goes out in lower case, so "BUNDLE" is stored as
// "bundle", which ResolveItems allows for by lowering the type again when it compares.
nlohmann::json PartToJson(const PartVO& aPart)
{
    nlohmann::json colors = nlohmann::json::array();
    for (const auto& color : aPart.Colors) {
        if (color) {
            colors.push_back(ColorToJson(*color));
        }
    }
    // Falls back from the chosen colour to the part's first one: with no selection and colours "A"
    // and "B", "A" is written. It stays JSON null when the part has no colours or the first entry
    // is null.
    nlohmann::json selected = nullptr;
    if (!aPart.SelectedColorKey.empty()) {
        selected = aPart.SelectedColorKey;
    } else if (!aPart.Colors.empty() && aPart.Colors.front()) {
        selected = aPart.Colors.front()->Key;
    }
    return {
        {"id", aPart.ID},
        {"type", Text::ToLowerAscii(aPart.PartType)},
        {"category", aPart.PartCategory},
        {"componentId", aPart.ComponentID},
        {"name", aPart.Name},
        {"description", aPart.Description},
        {"price", aPart.Price},
        {"qty", "1"},
        {"colors", colors},
        {"color", selected},
    };
}

} // namespace

nlohmann::json ModelConfigJson::Parse(std::string_view aText, std::string* aError)
{
    return Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "configuration document", aError);
}

nlohmann::json ModelConfigJson::ToJson(ModelConfigVO& aConfig, bool aLocalFormat)
{
    const auto& model = aConfig.ModelData;
    const auto details = model ? model->ModelDetails : nullptr;
    // An empty colour key counts as no choice here, so the default colour is written in its place.
    // The same key then finds the keyword id below.
    const std::string color =
        aConfig.ModelColor && !aConfig.ModelColor->empty() ? *aConfig.ModelColor : aConfig.GetDefaultModelColor();
    std::string colorKeywordId;
    if (model) {
        if (auto modelColor = model->GetModelColorOfKey(color)) {
            colorKeywordId = modelColor->KeywordId;
        }
    }
    // Without model details the code stands alone and is looked up by Code.
    std::string modelCode = aConfig.ModelId;
    if (details) {
        modelCode = details->ProductModelCode;
    } else if (model) {
        modelCode = model->Code;
    }

    nlohmann::json items = nlohmann::json::array();
    for (const auto& part : aConfig.Parts) {
        // Standard parts are left out, so reading the document back does not bring them in through
        // the items.
        if (part && !part->DefaultPart) {
            items.push_back(PartToJson(*part));
        }
    }

    // nlohmann turns a list of pairs that each start with a string into an object, so the doubled
    // braces under "transferredFrom" and "dealer" make nested objects. Without a model "ProductId"
    // is "", and without details "year" is 0.
    nlohmann::json document = {
        {"id", aConfig.Id},
        {"ProductId", model ? model->ID : ""},
        {"segment", aConfig.Segment},
        {"modelName", aConfig.ModelName},
        {"model", modelCode},
        {"year", details ? details->ProductModelYear : 0},
        {"color", color},
        {"isABSModel", aConfig.IsABSModel},
        {"isFavourite", aConfig.IsFavorite},
        {"transferId", aConfig.TransferId},
        {"transferredFrom",
         {
             {"id", aConfig.UserInfo.Id},
             {"prefix", aConfig.UserInfo.Prefix},
             {"firstName", aConfig.UserInfo.FirstName},
             {"lastName", aConfig.UserInfo.LastName},
             {"username", aConfig.UserInfo.EmailAddress},
         }},
        {"dealer",
         {
             {"id", aConfig.DealerInfo.Id},
             {"name", aConfig.DealerInfo.Name},
             {"number", aConfig.DealerInfo.Number},
             {"vicinityId", aConfig.DealerInfo.VicinityId},
             {"inStore", aConfig.DealerInfo.InStore},
         }},
        {"colorKeywordId", colorKeywordId},
        {"items", items},
    };
    // GetCreateDate is not const, which is why ToJson takes aConfig by mutable reference.
    if (aLocalFormat) {
        document["isChanged"] = aConfig.IsChanged;
        document["lastModDate"] = aConfig.LastModDate;
        document["createDate"] = aConfig.GetCreateDate();
        document["isPopulated"] = aConfig.IsPopulated;
        document["accessoriesCount"] = aConfig.AccessoryCount;
        document["index"] = aConfig.index;
    }
    return document;
}

std::optional<ModelConfigJson::Document> ModelConfigJson::ReadFields(const nlohmann::json& aDocument,
                                                                     ModelConfigVO& aConfig, int aIndex)
{
    if (!aDocument.is_object()) {
        return std::nullopt;
    }
    Document result;
    JsonRead::Int(aDocument, "year", result.Year);

    // The caller's slot wins over the stored one: with aIndex 3 and a stored "index" of 7 the
    // result is 3, with aIndex -1 it is 7. If the key is missing too, the index stays -1.
    aConfig.index = aIndex;
    if (aIndex == -1) {
        JsonRead::Int(aDocument, "index", aConfig.index);
    }
    JsonRead::String(aDocument, "segment", aConfig.Segment);
    JsonRead::String(aDocument, "model", aConfig.ModelId);
    JsonRead::String(aDocument, "modelName", aConfig.ModelName);
    // Read through a local so that ModelColor keeps having no value when the key is missing, which
    // means the default colour, and is set only when a string was read.
    std::string color;
    if (JsonRead::String(aDocument, "color", color)) {
        aConfig.ModelColor = color;
    }
    JsonRead::Bool(aDocument, "isABSModel", aConfig.IsABSModel);
    JsonRead::String(aDocument, "lastModDate", aConfig.LastModDate);
    // When the key is missing, the date the constructor took from the clock stays.
    std::string createDate;
    if (JsonRead::String(aDocument, "createDate", createDate)) {
        aConfig.SetCreateDate(createDate);
    }
    JsonRead::Bool(aDocument, "isChanged", aConfig.IsChanged);
    JsonRead::Bool(aDocument, "isPopulated", aConfig.IsPopulated);
    JsonRead::Int(aDocument, "accessoriesCount", aConfig.AccessoryCount);

    // The constructor leaves Id at 0, so it is reset first to make a missing "id" read as -1.
    aConfig.Id = -1;
    JsonRead::Int(aDocument, "id", aConfig.Id);
    JsonRead::Bool(aDocument, "isFavourite", aConfig.IsFavorite);
    JsonRead::Int(aDocument, "transferId", aConfig.TransferId);

    // An id of -1 means nobody transferred the configuration. ToJson writes the "transferredFrom"
    // object even then, so its presence alone says nothing and the id decides; "dealer" below
    // follows the same rule.
    aConfig.IsUserConfig = false;
    if (const auto* user = JsonRead::Member(aDocument, "transferredFrom"); user && user->is_object()) {
        JsonRead::Int(*user, "id", aConfig.UserInfo.Id);
        JsonRead::String(*user, "prefix", aConfig.UserInfo.Prefix);
        JsonRead::String(*user, "firstName", aConfig.UserInfo.FirstName);
        JsonRead::String(*user, "lastName", aConfig.UserInfo.LastName);
        JsonRead::String(*user, "username", aConfig.UserInfo.EmailAddress);
        aConfig.IsUserConfig = aConfig.UserInfo.Id != -1;
    }
    aConfig.IsDealerConfig = false;
    if (const auto* dealer = JsonRead::Member(aDocument, "dealer"); dealer && dealer->is_object()) {
        JsonRead::Int(*dealer, "id", aConfig.DealerInfo.Id);
        JsonRead::String(*dealer, "name", aConfig.DealerInfo.Name);
        JsonRead::Int(*dealer, "number", aConfig.DealerInfo.Number);
        JsonRead::String(*dealer, "vicinityId", aConfig.DealerInfo.VicinityId);
        JsonRead::Bool(*dealer, "inStore", aConfig.DealerInfo.InStore);
        aConfig.IsDealerConfig = aConfig.DealerInfo.Id != -1;
    }

    if (const auto* items = JsonRead::Member(aDocument, "items"); items && items->is_array()) {
        for (const auto& entry : *items) {
            Item item;
            // An entry without an id cannot be matched to a part and is skipped. A missing type
            // stays empty, so the entry is treated as an ordinary part.
            if (!JsonRead::String(entry, "id", item.Id)) {
                continue;
            }
            JsonRead::String(entry, "type", item.Type);
            std::string itemColor;
            if (JsonRead::String(entry, "color", itemColor)) {
                item.Color = itemColor;
            }
            result.Items.push_back(std::move(item));
        }
    }
    return result;
}

// Appends to aConfig.Parts in item order without clearing it, so a second call on the same
// configuration would add the parts again.
void ModelConfigJson::ResolveItems(ModelConfigVO& aConfig, const Document& aDocument,
                                   const std::function<std::string(const std::string&)>& aSupersededOf)
{
    const auto& model = aConfig.ModelData;
    if (!model) {
        return;
    }
    for (const auto& item : aDocument.Items) {
        std::shared_ptr<PartVO> part = model->GetPartOfId(item.Id);
        // For a bundle item, a matching bundle replaces any part that GetPartOfId found under the
        // same id. If no bundle matches, that part is kept.
        if (Text::ToLowerAscii(item.Type) == "bundle") {
            for (const auto& bundle : model->Bundles) {
                if (bundle && bundle->ID == item.Id) {
                    part = bundle->GetBundlePart();
                }
            }
        }
        // The replacement code is tried only after both lookups failed, and only among the model's
        // parts, not its bundles.
        if (!part && aSupersededOf) {
            const std::string replacement = aSupersededOf(item.Id);
            if (!replacement.empty()) {
                part = model->GetPartOfId(replacement);
            }
        }
        if (!part) {
            continue;
        }
        // The colour is set on a copy because the found part can belong to the model's shared
        // catalogue data; writing to it directly would change the part for other users of that
        // model.
        auto copy = PartVO::CopyOf(part);
        copy->SelectedColorKey = item.Color.value_or("");
        aConfig.Parts.push_back(copy);
    }
    // Finds the bundle through the part entries just added, so it must run after the loop above.
    // It relies on the entry keeping the type and ID that GetBundlePart gave it. With several
    // bundle entries the last match stays in aConfig.Bundle.
    for (const auto& part : aConfig.Parts) {
        if (part->PartType != ModelAccessoryBundleVO::BUNDLE_PART_TYPE) {
            continue;
        }
        for (const auto& bundle : model->Bundles) {
            if (bundle && bundle->ID == part->ID) {
                aConfig.Bundle = bundle;
            }
        }
    }
}
