/*
 * Completes a loaded catalogue by joining data from different feeds: superseded parts are mapped
 * over the global part list, key features receive their camera preset and parts, and a model's
 * parts are grouped by type and category. These steps need the segments feed's parts and models,
 * and the key-feature step also needs KeyFeatureMapping to be filled.
 */
#include "src/catalogue/ProductDataProxy.h"

#include "platform/mvc/Facade.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <vector>

void ProductDataProxy::DoSupersededMapping()
{
    Mvc::Facade* facade = GetFacade();
    if (auto* mapping = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr) {
        mapping->DoSupersededMapping(_parts);
    }
}

void ProductDataProxy::DoKeyFeatureMapping()
{
    for (const auto& model : GetModels(true)) {
        for (const auto& feature : model->KeyFeatures) {
            const auto found = KeyFeatureMapping.find(feature->ID);
            if (found == KeyFeatureMapping.end()) {
                // A feature without a mapping keeps its own preset and parts. IDs must match
                // exactly, including case.
                continue;
            }
            feature->CameraPresetID = found->second->CameraPresetID;
            feature->Parts = found->second->Parts;
        }
    }
}

void ProductDataProxy::MakeModelAccessoryTree(const std::shared_ptr<ModelVO>& aModel) const
{
    if (!aModel) {
        return;
    }
    // Both trees are rebuilt from nothing, so a second call does not double the lists or counts.
    aModel->PartsTree.clear();
    aModel->CategoryTree.clear();
    // Each part's category in lower case, taken once.
    std::vector<std::string> categories;
    categories.reserve(aModel->Parts.size());
    for (const auto& part : aModel->Parts) {
        categories.push_back(Text::ToLowerAscii(part->PartCategory));
    }
    for (std::size_t at = 0; at < aModel->Parts.size(); ++at) {
        const auto& part = aModel->Parts[at];
        auto& list = aModel->PartsTree[Text::ToLowerAscii(part->PartType)];
        if (!list) {
            list = std::make_shared<ModelVO::PartListVO>();
        }
        list->parts.push_back(part);
        if (part->PartCategory.empty()) {
            continue;
        }
        auto& entry = aModel->CategoryTree[categories[at]];
        if (!entry) {
            entry = std::make_shared<ModelVO::CategoryListVO>();
        }
        // Categories differing only in case share one entry, and the last such part sets its key
        // and title.
        entry->key = part->PartCategory;
        entry->title = part->PartCategoryTranslated;
    }
    // Per category: the parts other than standard ones (GetPartCountOfCategory)
    // and the distinct part types in order (GetPartTypesOfCategory).
    for (std::size_t at = 0; at < aModel->Parts.size(); ++at) {
        // Parts without a category were never entered above, so they are skipped here.
        const auto found = aModel->CategoryTree.find(categories[at]);
        if (found == aModel->CategoryTree.end()) {
            continue;
        }
        const auto& part = aModel->Parts[at];
        auto& entry = *found->second;
        // For example, a default part in "Exhaust" and another part in "exhaust" give one entry
        // with a partCount of 1.
        if (!part->DefaultPart) {
            ++entry.partCount;
        }
        if (std::find(entry.partTypes.begin(), entry.partTypes.end(), part->PartType) == entry.partTypes.end()) {
            entry.partTypes.push_back(part->PartType);
        }
    }
}
