/*
 * Gathers the bundle names of the catalogue's models through the bike mapping and sends them in a
 * single caching request. CollectModelBundles reads only the two proxies it is given and sends
 * nothing; LoadAllModels finds those proxies and passes the list on.
 */
#include "src/assets/preload/ModelBundlePreloader.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Notifier.h"

#include <algorithm>

std::vector<std::string> ModelBundlePreloader::CollectModelBundles(const ProductDataProxy& aData,
                                                                   const AssetMappingProxy& aMapping)
{
    std::vector<std::string> bundles;
    for (const auto& segment : aData.GetSegments()) {
        if (!segment) {
            continue;
        }
        for (const auto& model : segment->Models) {
            if (!model) {
                AppLogger::LogWarning("ModelVO data is unknown!");
                break;
            }
            // A model without details is still looked up, with 0 as its year.
            const int year = model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
            const auto map = aMapping.GetAssetMapOfBike(model->Code, year);
            if (!map) {
                AppLogger::Log("# No Bike mapping data for model: {0} - {1}", model->Code, year);
                continue;
            }
            for (const std::string& bundle : map->AssetBundles) {
                // Models can share bundles: lists a, b and b, c give a, b, c, in the order of
                // first use.
                if (std::find(bundles.begin(), bundles.end(), bundle) == bundles.end()) {
                    bundles.push_back(bundle);
                }
            }
        }
    }
    return bundles;
}

void ModelBundlePreloader::LoadAllModels(Mvc::Notifier& aNotifier)
{
    Mvc::Facade* facade = aNotifier.GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    auto* mapping = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr;
    // Nothing is sent in these cases, so no answer follows. A catalogue whose models all lack a
    // mapping still sends the request, with an empty list.
    if (!data || !mapping || data->GetSegments().empty()) {
        return;
    }
    aNotifier.SendNotification(ModelNotes::REQUEST_CACHE_ASSET_BUNDLES, CollectModelBundles(*data, *mapping));
}
