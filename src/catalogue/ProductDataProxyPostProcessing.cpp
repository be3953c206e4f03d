#include "src/catalogue/ProductDataProxy.h"

#include "platform/mvc/Facade.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "platform/text/Ascii.h"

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
    aModel->PartsTree.clear();
    aModel->CategoryTree.clear();
    for (const auto& part : aModel->Parts) {
        auto& list = aModel->PartsTree[Text::ToLowerAscii(part->PartType)];
        if (!list) {
            list = std::make_shared<ModelVO::PartListVO>();
        }
        list->parts.push_back(part);
        if (part->PartCategory.empty()) {
            continue;
        }
        const std::string category = Text::ToLowerAscii(part->PartCategory);
        auto& entry = aModel->CategoryTree[category];
        if (!entry) {
            entry = std::make_shared<ModelVO::CategoryListVO>();
        }
        entry->key = part->PartCategory;
        entry->title = part->PartCategoryTranslated;
        entry->partCount = aModel->GetPartCountOfCategory(category);
        entry->partTypes = GetPartTypesOfCategory(aModel, category);
    }
}
