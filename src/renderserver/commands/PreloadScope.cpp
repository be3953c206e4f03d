/*
 * Works out which bike, scene and bundles a one-shot run has to load, from the run's settings, the
 * catalogue and the bike mapping. The result is either a complete scope or nothing, and it is not
 * stored: the preload and the ready check each compute it afresh, so both rely on getting the same
 * answer.
 */
#include "src/renderserver/commands/PreloadScope.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/renderserver/flow/RenderFlow.h"

#include "platform/mvc/Facade.h"

namespace Server {

std::optional<PreloadScope> PreloadScope::Of(Mvc::Facade& aFacade)
{
    auto* application = dynamic_cast<ApplicationFacade*>(&aFacade);
    const RenderServerSettings& settings =
        BikeloftServerBehaviour::GetSettingsOf(application ? application->GetAppBehavior() : nullptr);
    auto* data = aFacade.Retrieve<ProductDataProxy>();
    if (settings.OnlyBikeId.empty() || !data) {
        return std::nullopt;
    }
    int year = 0;
    std::string code;
    RenderFlow::ReadBikeId(settings.OnlyBikeId, year, code);
    PreloadScope scope;
    scope.Model = data->GetModelByCode(code, year);
    if (!scope.Model) {
        return std::nullopt;
    }
    auto* mapping = aFacade.Retrieve<AssetMappingProxy>();
    // A model without details is looked up under year 0, the same fallback the ready check uses.
    const int modelYear = scope.Model->ModelDetails ? scope.Model->ModelDetails->ProductModelYear : 0;
    const auto map = mapping ? mapping->GetAssetMapOfBike(scope.Model->Code, modelYear) : nullptr;
    if (!map || map->AssetBundles.empty()) {
        return std::nullopt;
    }
    scope.Bundles = map->AssetBundles;
    // The same choice as the render flow's.
    if (!settings.OnlyEnvironmentId.empty()) {
        scope.Segment = data->GetSegmentByKey(settings.OnlyEnvironmentId);
    }
    // Also reached when the catalogue does not know the environment id that was set.
    if (!scope.Segment) {
        scope.Segment = data->GetSegmentByEnum(scope.Model->SegmentID);
    }
    if (scope.Segment && scope.Segment->SegmentID == Segments::NONE) {
        scope.Segment.reset();
    }
    return scope;
}

} // namespace Server
