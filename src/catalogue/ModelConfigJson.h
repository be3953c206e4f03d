#pragma once

#include "src/catalogue/ModelConfigVO.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The configuration document: the local form of "bike.json" and the service
// form sent to the configuration service (the service form lacks the six
// local keys). Reading is split in two: the plain members come straight from
// the document; the model and its parts need the catalogue, which the reader
// looks up between the two steps.
class ModelConfigJson {
public:
    // One entry of "items" as stored: the part id, its type and chosen colour.
    struct Item {
        std::string Id;
        std::string Type;
        std::optional<std::string> Color;
    };

    struct Document {
        int Year = 0;
        std::vector<Item> Items;
    };

    // The document of aConfig. Writing "createDate" settles an empty creation
    // date to LastModDate, as reading the date does.
    static nlohmann::json ToJson(ModelConfigVO& aConfig, bool aLocalFormat);

    // The document from stored or received text, within the limits of a
    // configuration document; a discarded value with aError set otherwise.
    static nlohmann::json Parse(std::string_view aText, std::string* aError = nullptr);

    // Fills the plain members of aConfig from aDocument (keys that are missing
    // keep the constructor's values; "id" reads -1 when missing) and returns
    // the model year and the items. aIndex is the slot; with -1 the
    // document's own "index" applies. Null when aDocument is no object.
    static std::optional<Document> ReadFields(const nlohmann::json& aDocument, ModelConfigVO& aConfig, int aIndex = -1);

    // Turns the items into copies of aConfig.ModelData's parts with their
    // chosen colours, and picks the bundle whose entry the items hold. Items
    // the model lacks are looked up once more under the code aSupersededOf
    // gives (none when it is empty or returns ""), else dropped.
    static void ResolveItems(ModelConfigVO& aConfig, const Document& aDocument,
                             const std::function<std::string(const std::string&)>& aSupersededOf = {});
};
