/*
 * Takes a snapshot of a running app by looking up proxies and mediators on the facade and asking
 * each for what it holds. Every lookup made here is checked, so a report can also be taken while
 * parts are not registered yet; the gap then shows as null, an empty string or an absent key,
 * depending on the section. Larger areas such as the garage and the world map describe themselves
 * from the same facade. The helpers ahead of ToJson each build one section or one kind of value.
 */
#include "src/app/StateReport.h"

#include "src/shell/campaign/CampaignModeProxy.h"
#include "src/shell/components/FirstLoginWelcomeBehavior.h"
#include "src/shell/components/MigrationBehavior.h"
#include "src/shell/components/OnboardingViewBehavior.h"
#include "src/shell/model/AppStateVO.h"
#include "src/app/onboarding/FirstLoginWelcomeMediator.h"
#include "src/app/onboarding/MigrationMediator.h"
#include "src/app/onboarding/OnboardingViewMediator.h"
#include "src/browsing/BikeSelectViewMediator.h"
#include "src/browsing/BrowsingReport.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/garage/GarageReport.h"
#include "src/garage/photo/PhotoStudioMediator.h"
#include "src/handover/HandoverReport.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/menu/audio/AudioContainerBehavior.h"
#include "src/menu/audio/AudioMediator.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/menu/views/DownloadsReport.h"
#include "src/menu/views/LanguageSelectMediator.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/menu/views/OneModelViewMediator.h"
#include "src/worldmap/WorldMapReport.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

namespace {

// Writes the state and sub-state alone. PreviousState is left to the caller, so the report goes
// one step back and no further.
nlohmann::json StateJson(const std::shared_ptr<Bikeloft::AppStateVO>& aState)
{
    if (!aState) {
        return nullptr;
    }
    return {{"state", aState->State}, {"subState", aState->SubState}};
}

// An unassigned component counts as not shown. Activity is read through the hierarchy, so a button
// that is switched on but sits under an inactive parent gives false.
template <class C>
bool Shown(const C* aComponent)
{
    return aComponent && aComponent->GetGameObject()->IsActiveInHierarchy();
}

nlohmann::json CampaignJson(const Mvc::Facade& aFacade)
{
    const auto* campaign = aFacade.Retrieve<Bikeloft::CampaignModeProxy>();
    if (!campaign) {
        return nullptr;
    }
    const Bikeloft::CampaignModeVO& vo = campaign->GetCampaign();
    const auto* selection =
        aFacade.RetrieveMediator<Bikeloft::BikeSelectViewMediator>(Bikeloft::BikeSelectViewMediator::NAME);
    // The last entry comes from the bike selection's mediator and not from the campaign, so the
    // campaign's bike can be compared with the model selected. An empty string there can mean no
    // mediator or no model.
    return {{"progress", Bikeloft::DeepLinkProgressName(vo.Progress)},
            {"sku", vo.BikeSKU},
            {"bikeCode", vo.BikeCode},
            {"segment", SegmentTables::NameByEnum(vo.Segment)},
            {"showNotification", vo.ShowNotification},
            {"bikeSelectModel", selection ? selection->GetModelToSelect() : ""}};
}

// What the first-start overlays show: the onboarding or welcome slides, the
// migration notice, the first-login welcome.
nlohmann::json OverlaysJson(const Mvc::Facade& aFacade)
{
    // Starts as an empty object and not as null, so the section prints as {} while no overlay has
    // a view. An overlay's key is added only once its mediator and view both exist; an absent key
    // therefore says something else than "showing": false.
    nlohmann::json overlays = nlohmann::json::object();
    using Bikeloft::OnboardingViewMediator;
    const auto* onboarding = aFacade.RetrieveMediator<OnboardingViewMediator>(OnboardingViewMediator::NAME);
    if (const Bikeloft::OnboardingViewBehavior* view = onboarding ? onboarding->GetView() : nullptr) {
        nlohmann::json slides = nlohmann::json::array();
        for (const auto& slide : view->GetSlides()) {
            // A slide without an item keeps its place as "", so positions match GetSlides: three
            // slides with the second item gone give a name, "" and a name.
            slides.push_back(slide.Item.Get() ? slide.Item->GetName() : "");
        }
        overlays["onboarding"] = {{"showing", view->IsShowing()},
                                  {"tracking", onboarding->GetViewTrackingType()},
                                  {"slides", slides},
                                  {"current", view->GetCurrentSlideIndex()},
                                  {"previousButton", Shown(view->PreviousButton.Get())},
                                  {"nextButton", Shown(view->NextButton.Get())},
                                  {"skipButton", Shown(view->SkipButton.Get())}};
    }
    using Bikeloft::MigrationMediator;
    const auto* migration = aFacade.RetrieveMediator<MigrationMediator>(MigrationMediator::NAME);
    if (const Bikeloft::MigrationBehavior* view = migration ? migration->GetView() : nullptr) {
        overlays["migration"] = {{"showing", view->IsShowing()},
                                 {"storeButton", Shown(view->PlayStoreButton.Get())},
                                 {"closeButton", Shown(view->CloseButton.Get())}};
    }
    using Bikeloft::FirstLoginWelcomeMediator;
    const auto* welcome = aFacade.RetrieveMediator<FirstLoginWelcomeMediator>(FirstLoginWelcomeMediator::NAME);
    // The bike id and model are held by the mediator, yet they too are left out until there is a
    // view.
    if (welcome && welcome->GetView()) {
        overlays["firstLoginWelcome"] = {{"showing", welcome->GetView()->IsShowing()},
                                         {"bikeId", welcome->GetBikeId()},
                                         {"model", welcome->GetBikeModelName()}};
    }
    return overlays;
}

} // namespace

std::string StateReport::ToJson(const Mvc::Facade& aFacade)
{
    nlohmann::json report;
    const auto* proxy = aFacade.Retrieve<Bikeloft::ApplicationStateProxy>();
    // Without the proxy only "state" is written, as null; the previous state, the menu state and
    // the started flag are then absent, not null.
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
    // Null stands for no catalogue as well as for no current segment. Both branches are wrapped in
    // nlohmann::json to give the conditional one type that can hold either a name or null.
    report["segment"] = segment ? nlohmann::json(segment->Name) : nlohmann::json(nullptr);
    const auto* texts = aFacade.Retrieve<LocalizationProxy>();
    report["country"] = texts ? nlohmann::json(texts->GetCurrentCountryID()) : nlohmann::json(nullptr);
    report["language"] = texts ? nlohmann::json(texts->GetCurrentLocaleID()) : nlohmann::json(nullptr);
    // A sample price in the price format in force.
    report["price"] = FormatUtil::PriceToString(1234.5f);
    const auto* audio = aFacade.RetrieveMediator<AudioMediator>(AudioMediator::NAME);
    // Null covers both a missing mediator and one that has no view yet.
    report["audio"] = audio && audio->GetView() ? audio->GetView()->Describe() : nlohmann::json(nullptr);
    report["campaign"] = CampaignJson(aFacade);
    report["overlays"] = OverlaysJson(aFacade);
    // This key is absent, not null, until the profile proxy has its settings; a reader of the
    // report must test for it.
    if (const auto* profile = aFacade.Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
        const UserSettingsVO& settings = *profile->UserSettings;
        report["firstStart"] = {{"firstStartup", settings.FirstStartup},
                                {"migrationEnabled", settings.MigrationEnabled},
                                {"migrationClosed", settings.MigrationClosed},
                                {"migrationID", settings.MigrationID},
                                {"InAppRatingRequests", settings.InAppRatingRequests}};
    }
    // The Describe calls on a report class get the facade and are made in any case; those on a
    // mediator need the mediator first and give null without it.
    report["worldmap"] = WorldMapReport::Describe(aFacade);
    const auto* menu = aFacade.RetrieveMediator<Bikeloft::MainMenuMediator>(Bikeloft::MainMenuMediator::NAME);
    report["menu"] = menu ? menu->Describe() : nlohmann::json(nullptr);
    report["downloads"] = DownloadsReport::Describe(aFacade);
    const auto* oneUnit =
        aFacade.RetrieveMediator<Bikeloft::OneModelViewMediator>(Bikeloft::OneModelViewMediator::NAME);
    report["oneUnit"] = oneUnit ? oneUnit->Describe() : nlohmann::json(nullptr);
    const auto* languages =
        aFacade.RetrieveMediator<Bikeloft::LanguageSelectMediator>(Bikeloft::LanguageSelectMediator::NAME);
    report["languagePopup"] = languages ? languages->Describe() : nlohmann::json(nullptr);
    report["garage"] = GarageReport::Describe(aFacade);
    report["browsing"] = BrowsingReport::Describe(aFacade);
    const auto* studio = aFacade.RetrieveMediator<PhotoStudioMediator>(PhotoStudioMediator::NAME);
    report["photo"] = studio ? studio->Describe() : nlohmann::json(nullptr);
    report["handover"] = HandoverReport::Describe(aFacade);
    // The names registered by the Prepare commands turn up here, so a binding or mediator that was
    // added, dropped or moved there can be seen in the report.
    report["registrations"] = {{"commands", aFacade.GetCommandNames()},
                               {"proxies", aFacade.GetProxyNames()},
                               {"mediators", aFacade.GetMediatorNames()}};
    // Indented by two spaces. nlohmann::json sorts object keys by name, so the sections do not
    // appear in the order of the assignments above; the entries of an array keep theirs.
    return report.dump(2) + "\n";
}

// A real state has a slash in it, so "none" can't be mistaken for one.
std::string StateReport::CurrentState(const Mvc::Facade& aFacade)
{
    const auto* proxy = aFacade.Retrieve<Bikeloft::ApplicationStateProxy>();
    if (!proxy) {
        return "none";
    }
    return proxy->GetState()->State + "/" + proxy->GetState()->SubState;
}
