#include "src/catalogue/ProductDataLoadedCommand.h"

#include "platform/mvc/Facade.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/ConfiguratorAccess.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

void ProductDataLoadedCommand::Execute()
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    auto* mapping = Retrieve<AssetMappingProxy>();
    if (!catalogue || !mapping || !catalogue->IsComplete()) {
        AppLogger::LogError(START_FAILED_MESSAGE);
        return;
    }

    auto& segments = catalogue->GetSegments();
    std::erase_if(segments, [catalogue](const std::shared_ptr<SegmentVO>& aSegment) {
        if (!aSegment->Models.empty() || catalogue->IsSegmentParent(aSegment->SegmentID)) {
            return false;
        }
        AppLogger::LogWarning("Removing Segment as it has no Models: {0}", aSegment->Name);
        return true;
    });

    const ProductDataProxy::ModelList models = catalogue->GetModels(true);
    catalogue->DoSupersededMapping();
    catalogue->DoKeyFeatureMapping();

    ProductDataProxy::ModelList unmapped;
    for (const auto& model : models) {
        if (!PrepareModel(*mapping, model)) {
            unmapped.push_back(model);
        }
        catalogue->MakeModelAccessoryTree(model);
    }
    catalogue->RemoveModels(unmapped);
    catalogue->isProductDataComplete = true;

    RebuildCurrentConfig(*catalogue);
    SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
}

bool ProductDataLoadedCommand::PrepareModel(const AssetMappingProxy& aMapping, const std::shared_ptr<ModelVO>& aModel)
{
    const int year = aModel->ModelDetails ? aModel->ModelDetails->ProductModelYear : 0;
    const auto map = aMapping.GetAssetMapOfBike(aModel->Code, year);
    if (!map) {
        return false;
    }

    if (aModel->DefaultModelColor.empty()) {
        aModel->DefaultModelColor = map->DefaultColor.value_or("");
    } else if (map->DefaultColor != aModel->DefaultModelColor && !aModel->OutOfStock) {
        const bool found = std::any_of(map->ConfigParts.begin(), map->ConfigParts.end(), [&aModel](const auto& aPart) {
            return aPart->ModelColor == aModel->DefaultModelColor;
        });
        // The feed wins over the mapping where the mapping knows the colour.
        if (found) {
            map->DefaultColor = aModel->DefaultModelColor;
        }
        AppLogger::LogWarning("Overriding default color from feed for model: {0} - with color: {1} - color found: {2}",
                              std::to_string(year) + "-" + aModel->Code, aModel->DefaultModelColor, found);
    }
    if (!aModel->GetModelColorOfKey(aModel->DefaultModelColor) && !aModel->ColorDetails.empty()) {
        aModel->DefaultModelColor = aModel->ColorDetails.front()->Key;
    }

    std::unordered_set<std::string_view> templates;
    for (const auto& entry : map->ConfigParts) {
        if (entry->ID) {
            templates.insert(*entry->ID);
        }
    }
    for (const auto& part : aModel->Parts) {
        const std::string& key = part->DefaultPart ? part->PartCategory : part->ID;
        const auto sound = aMapping.GetAudioAssetMapOfBike(aModel->Code, year, key);
        part->AudioFile = sound ? sound->File : "";
        if (part->DefaultPart) {
            continue;
        }
        if (!templates.contains(part->ID)) {
            part->NonVisiblePart = true;
        }
    }
    return true;
}

void ProductDataLoadedCommand::RebuildCurrentConfig(ProductDataProxy& aCatalogue)
{
    Mvc::Facade* facade = GetFacade();
    auto* configurator =
        facade ? dynamic_cast<ConfiguratorAccess*>(facade->RetrieveProxy(ConfiguratorAccess::PROXY_NAME).get())
               : nullptr;
    if (!configurator || !aCatalogue.GetCurrentSegment() || !configurator->GetCurrentModelData()) {
        return;
    }
    const std::shared_ptr<ModelConfigVO> previous = configurator->GetCurrentConfig();
    const std::string code = configurator->GetCurrentModelData()->Code;

    auto config = std::make_shared<ModelConfigVO>();
    config->Segment = aCatalogue.GetCurrentSegment()->Title;
    config->ModelData = aCatalogue.GetModelByCode(code, 0);
    config->ModelId = code;
    config->ModelCode = previous->ModelCode;
    config->ModelColor = previous->ModelColor;
    config->IsABSModel = previous->IsABSModel;
    config->IsScreenshot = previous->IsScreenshot;
    config->IsDealerConfig = previous->IsDealerConfig;
    config->IsUserConfig = previous->IsUserConfig;
    config->IsFavorite = previous->IsFavorite;
    config->IsPopulated = previous->IsPopulated;
    config->TransferId = previous->TransferId;
    // What ties the configuration to its garage slot, its service record, its
    // name and its customer or dealer goes along, so that a later save updates
    // the configuration instead of making a second one.
    config->index = previous->index;
    config->Id = previous->Id;
    config->ModelName = previous->ModelName;
    config->ModelProductId = previous->ModelProductId;
    config->SetCreateDate(previous->GetCreateDate());
    config->LastModDate = previous->LastModDate;
    config->AccessoryCount = previous->AccessoryCount;
    config->UserInfo = previous->UserInfo;
    config->DealerInfo = previous->DealerInfo;
    if (previous->Bundle && config->ModelData) {
        for (const auto& bundle : config->ModelData->Bundles) {
            if (bundle->ID == previous->Bundle->ID) {
                config->Bundle = bundle;
            }
        }
    }

    // The new configuration holds copies of the new model's parts (the global
    // part where the model lacks it), each in the colour the user chose.
    std::vector<std::shared_ptr<PartVO>> parts;
    for (const auto& old : previous->Parts) {
        if (!old) {
            continue;
        }
        if (old->PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE) {
            if (config->Bundle && config->Bundle->ID == old->ID) {
                parts.push_back(config->Bundle->GetBundlePart());
            }
            continue;
        }
        const auto global = aCatalogue.GetPartById(old->ID);
        if (!global) {
            continue;
        }
        std::shared_ptr<PartVO> source = global;
        if (config->ModelData) {
            for (const auto& own : config->ModelData->Parts) {
                if (own->ID == old->ID) {
                    source = own;
                    break;
                }
            }
        }
        auto part = source->Clone();
        const bool colourExists = std::any_of(part->Colors.begin(), part->Colors.end(), [&old](const auto& aColor) {
            return aColor && aColor->Key == old->SelectedColorKey;
        });
        part->SelectedColorKey = colourExists ? old->SelectedColorKey : "";
        part->UsedAsRequiredPart = old->UsedAsRequiredPart;
        parts.push_back(part);
    }

    configurator->SetCurrentConfig(config);
    configurator->SetCurrentModelData(config->ModelData);
    configurator->AddParts(parts);
    config->IsSaved = previous->IsSaved;
    config->IsChanged = previous->IsChanged;
    AppLogger::LogWarning("Updated current config with modelData {1} and {0} parts", static_cast<int>(parts.size()),
                          config->ModelCode);
}
