#include "src/app/StateReport.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationStateProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/menu/audio/AudioContainerBehavior.h"
#include "src/menu/audio/AudioMediator.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/worldmap/WorldMapReport.h"

#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json StateJson(const std::shared_ptr<Bikeloft::AppStateVO>& aState)
{
    if (!aState) {
        return nullptr;
    }
    return {{"state", aState->State}, {"subState", aState->SubState}};
}

} // namespace

std::string StateReport::ToJson(const Mvc::Facade& aFacade)
{
    nlohmann::json report;
    const auto* proxy = aFacade.Retrieve<Bikeloft::ApplicationStateProxy>();
    if (proxy) {
        report["state"] = StateJson(proxy->GetState());
        report["previousState"] = StateJson(proxy->GetState()->PreviousState);
        report["menuState"] = MenuStates::Name(proxy->GetMenuState());
        report["ApplicationStarted"] = proxy->GetApplicationStarted();
    } else {
        report["state"] = nullptr;
    }
    const auto* catalogue = aFacade.Retrieve<ProductDataProxy>();
    const auto segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    report["segment"] = segment ? nlohmann::json(segment->Name) : nlohmann::json(nullptr);
    const auto* texts = aFacade.Retrieve<LocalizationProxy>();
    report["country"] = texts ? nlohmann::json(texts->GetCurrentCountryID()) : nlohmann::json(nullptr);
    report["language"] = texts ? nlohmann::json(texts->GetCurrentLocaleID()) : nlohmann::json(nullptr);
    // A sample price in the price format in force.
    report["price"] = FormatUtil::PriceToString(1234.5f);
    const auto* audio = aFacade.RetrieveMediator<AudioMediator>(AudioMediator::NAME);
    report["audio"] = audio && audio->GetView() ? audio->GetView()->Describe() : nlohmann::json(nullptr);
    report["worldmap"] = WorldMapReport::Describe(aFacade);
    report["registrations"] = {{"commands", aFacade.GetCommandNames()},
                               {"proxies", aFacade.GetProxyNames()},
                               {"mediators", aFacade.GetMediatorNames()}};
    return report.dump(2) + "\n";
}

std::string StateReport::CurrentState(const Mvc::Facade& aFacade)
{
    const auto* proxy = aFacade.Retrieve<Bikeloft::ApplicationStateProxy>();
    if (!proxy) {
        return "none";
    }
    return proxy->GetState()->State + "/" + proxy->GetState()->SubState;
}
