/*
 * Builds the lists of bikes to compare. GetAllBikesList starts from GetConfiguredBikes, so one
 * call to it replaces both kept lists.
 */
#include "src/browsing/CompareProxy.h"

#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/UserProfileProxy.h"

namespace Bikeloft {

CompareProxy::CompareProxy() : Mvc::Proxy(NAME)
{}

CompareProxy::ConfigList CompareProxy::GetConfiguredBikes(Segments aSegmentId)
{
    ConfigList bikes;
    if (auto* profile = Retrieve<UserProfileProxy>()) {
        for (int slot = 0; slot < UserProfileProxy::MAX_CONFIGS; ++slot) {
            if (!profile->IsConfiguration(slot, aSegmentId)) {
                continue;
            }
            // An empty file or a model the catalogue lacks reads as none.
            if (auto config = profile->LoadConfigurationFromFile(slot, aSegmentId)) {
                // The entry remembers its slot because empty slots are skipped: with slots 0 and 2
                // filled, list positions 0 and 1 carry index 0 and 2.
                config->index = slot;
                bikes.push_back(std::move(config));
            }
        }
    }
    // Cleared before the copy is kept, so GetLastConfiguredBikes is empty for a dealer too.
    if (ProfileUtility::IsDealerLoggedIn()) {
        bikes.clear();
    }
    configuredBikes = bikes;
    return bikes;
}

CompareProxy::ConfigList CompareProxy::GetAllBikesList(Segments aSegmentId)
{
    ConfigList bikes = GetConfiguredBikes(aSegmentId);
    if (const auto* catalogue = Retrieve<ProductDataProxy>()) {
        for (const std::shared_ptr<ModelVO>& model : catalogue->GetModels(false)) {
            if (model) {
                bikes.push_back(CreateModelConfig(model));
            }
        }
    }
    allBikes = bikes;
    return bikes;
}

// Makes a new entry on each call, so entries are not shared between lists. A null model gives an
// empty ModelId.
std::shared_ptr<ModelConfigVO> CompareProxy::CreateModelConfig(const std::shared_ptr<ModelVO>& aModelData)
{
    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = aModelData;
    config->ModelId = aModelData ? aModelData->Code : "";
    config->index = -1;
    return config;
}

} // namespace Bikeloft
