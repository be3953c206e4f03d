/*
 * Drives one slide view that serves as both the first-start onboarding and the welcome messages.
 * Each show request picks a tracking category and a key into the catalogue's onboarding data, and
 * Show then prepares the view, its context and its slides in that order. Clicks come back as
 * string ids, are tracked under the category set by the last show, and are routed to handlers that
 * page, hide the view or send the next notification. The returning-user message and the garage
 * download share one calculation, which turns the locally stored configurations into bundle names
 * and a download size.
 */
#include "src/app/onboarding/OnboardingViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/campaign/CampaignModeProxy.h"
#include "src/shell/components/OnboardingViewBehavior.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Bikeloft {

namespace {

template <class T>
bool Contains(const std::vector<T>& aList, const T& aValue)
{
    return std::find(aList.begin(), aList.end(), aValue) != aList.end();
}

// Keeps the order in which values were first added, which a set would not promise; adding "a",
// "b", "a" leaves "a", "b". Each call searches the whole list.
template <class T>
void AddOnce(std::vector<T>& aList, const T& aValue)
{
    if (!Contains(aList, aValue)) {
        aList.push_back(aValue);
    }
}

} // namespace

OnboardingViewMediator::OnboardingViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void OnboardingViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    // The base class's handlers are kept, and the notes for this view are added to them.
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_ONBOARDING_OVERLAY, &OnboardingViewMediator::ShowOnboardingOverlay)
        .On(ViewNotes::SHOW_NEW_USER_WELCOME_MESSAGE, [this](const int&) { ShowNewUserWelcomeMessage(); })
        .On(ViewNotes::SHOW_RETURNING_USER_WELCOME_MESSAGE,
            [this](const int& aCount) { ShowReturningUserWelcomeMessage(aCount); })
        .On(ViewNotes::SHOW_NEW_TEMPORARY_USER_WELCOME_MESSAGE,
            [this](const std::string& aText) { ShowTemporaryUserWelcomeMessage(aText); })
        .On(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP,
            [this](const auto&) {
                // The popup's notes can arrive while this view does not exist, so both handlers do
                // nothing without it.
                if (OnboardingViewBehavior* view = _View.Get()) {
                    view->SetSiblingIndexState(false);
                }
            })
        .On(SharedViewNotes::CLOSE_DOWNLOAD_PROGRESS_POPUP, [this] {
            if (OnboardingViewBehavior* view = _View.Get()) {
                view->SetSiblingIndexState(true);
            }
        });
}

void OnboardingViewMediator::InstantiateComponent()
{
    _View = FindView<OnboardingViewBehavior>();
    BringViewToFront();
    OnboardingViewBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    // Show comes through here every time, so old listeners are removed first; otherwise a click
    // could be handled and tracked more than once.
    view->OnClick.RemoveAllListeners();
    view->OnClick.AddListener([this](const std::string& aId) { OnClickHandler(aId); });
    const auto* campaign = GetFacade() ? GetFacade()->Retrieve<CampaignModeProxy>() : nullptr;
    // While a campaign is under way, paging onto the last slide closes the onboarding.
    view->SetSkipLastSlide(campaign && campaign->GetProgress() != DeepLinkProgress::None);
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

void OnboardingViewMediator::HandleLocaleUpdated()
{
    OnboardingViewBehavior* view = _View.Get();
    const auto* texts = GetFacade() ? GetFacade()->Retrieve<LocalizationProxy>() : nullptr;
    if (!view || !texts) {
        return;
    }
    // These ids come back through OnClick and must match entries in OnClickHandler's route table.
    view->SetUIData({{"previousButton", {{"id", "previous"}}},
                     {"nextButton", {{"id", "next"}}},
                     {"configuredBikesLabel", {{"label", texts->GetText("ONBOARDING_CONFIGURED_BIKES")}}}});
    view->CreateSkipButton(texts->GetText("ONBOARDING_SKIP"));
}

void OnboardingViewMediator::HandleCloseView()
{
    if (OnboardingViewBehavior* view = _View.Get()) {
        Engine::Destroy(view);
        _View = nullptr;
    }
    BaseViewMediator::HandleCloseView();
}

void OnboardingViewMediator::ShowOnboardingOverlay()
{
    // Set before the view appears, because every later click is tracked under this category until
    // another show replaces it.
    _ViewTrackingType = TrackerUtil::CAT_ONBOARDING;
    Show("onboarding_view", nullptr, true);
}

void OnboardingViewMediator::ShowNewUserWelcomeMessage()
{
    _ViewTrackingType = TrackerUtil::CAT_WELCOME;
    Show("welcome_view_new_user", nullptr, false);
}

void OnboardingViewMediator::ShowReturningUserWelcomeMessage(int aConfigurations)
{
    _ViewTrackingType = TrackerUtil::CAT_WELCOME;
    // Each inner pair starts with a string, so nlohmann::json builds an object with two named
    // values here. The size is worked out afresh for every message, from the configurations stored
    // at that moment.
    Show("welcome_view_returning_user",
         {{"configCount", aConfigurations}, {"downloadSize", GetModelInfoOfAllConfigurations().DownloadSize}}, false);
}

void OnboardingViewMediator::ShowTemporaryUserWelcomeMessage(const std::string& aBikeAndModel)
{
    _ViewTrackingType = TrackerUtil::CAT_WELCOME;
    // The text is handed on unsplit, as a JSON string and not as an object.
    Show("welcome_view_temporary_user", aBikeAndModel, false);
}

// aKey selects the slide list and aExtraData travels with it to the view. aOnboarding separates
// the interactive overlay, which also gets a skip button, from the welcome messages.
void OnboardingViewMediator::Show(const char* aKey, const nlohmann::json& aExtraData, bool aOnboarding)
{
    InstantiateComponent();
    OnboardingViewBehavior* view = _View.Get();
    Mvc::Facade* facade = GetFacade();
    const auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    // Data that is not a JSON object counts as absent and nothing is shown. A missing key is
    // treated differently: the view still appears, with a null slide list.
    if (!view || !catalogue || !catalogue->GetOnboardingData().is_object()) {
        return;
    }
    const nlohmann::json& data = catalogue->GetOnboardingData();
    const auto list = data.find(aKey);

    OnboardingViewBehavior::Context context;
    context.Texts = facade->Retrieve<LocalizationProxy>();
    // The country and language ids come from the localisation proxy, so both proxies are needed;
    // without them the two names keep their defaults.
    if (const auto* settings = facade->Retrieve<SettingsProxy>(); settings && context.Texts) {
        const std::string& country = context.Texts->GetCurrentCountryID();
        if (const auto countryData = settings->GetCountryDataByID(country)) {
            context.CountryName = countryData->CountryName;
        }
        if (const auto language = settings->GetLanguageDataByID(country, context.Texts->GetCurrentLocaleID());
            language && language->Name) {
            // The stored name is both the text key and the fallback, so a name without a
            // translation is shown as it stands.
            context.LanguageName = context.Texts->GetText(*language->Name, *language->Name);
        }
    }
    if (auto* web = facade->Retrieve<WebApiProxy>()) {
        context.UserFirstName = web->GetAccount().getFirstName();
    }
    // The context is moved into the view before Init, so that it is in place when the slides
    // arrive; the local variable must not be used after this.
    view->SetContext(std::move(context));
    // The pointer refers to the catalogue's own data, no copy is made here, and 0 is passed as the
    // start position.
    view->Init(list == data.end() ? nullptr : &*list, 0, aExtraData);
    if (aOnboarding) {
        view->EnableSkipButton(true);
    }
    if (Engine::GameObject* ui = GetUI()) {
        GetViewObject()->GetTransform()->SetParent(ui->GetTransform(), false);
        GetViewObject()->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        GetViewObject()->GetTransform()->SetAsLastSibling();
    }
    view->Interactable = aOnboarding;
    ShowView(true);
}

void OnboardingViewMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(false);
    // Tracking comes before routing, so a click is recorded even if its handler hides the view or
    // its id has no route. The onboarding category covers a click that arrives before any show has
    // set one.
    TrackerUtil::TrackEvent(_ViewTrackingType.empty() ? TrackerUtil::CAT_ONBOARDING : _ViewTrackingType,
                            TrackerUtil::ACTION_BUTTON, aId);
    // Several ids share a handler: "close" acts like "skip", and both garage ids start the same
    // download. A new button on a slide needs an entry here to have an effect.
    static constexpr ButtonRoute<OnboardingViewMediator> kRoutes[] = {
        {"previous", &OnboardingViewMediator::OnPreviousClick},
        {"next", &OnboardingViewMediator::OnNextClick},
        {"skip", &OnboardingViewMediator::OnSkipClick},
        {"close", &OnboardingViewMediator::OnSkipClick},
        {"not_now", &OnboardingViewMediator::OnNotNowClick},
        {"continue", &OnboardingViewMediator::OnContinueClick},
        {"login", &OnboardingViewMediator::OnLoginClick},
        {"settings", &OnboardingViewMediator::OnSettingsClick},
        {"language_select", &OnboardingViewMediator::OnCountryOrLanguageClick},
        {"country_select", &OnboardingViewMediator::OnCountryOrLanguageClick},
        {"prepare_garage", &OnboardingViewMediator::OnPrepareGarageClick},
        {"download_and_enter", &OnboardingViewMediator::OnPrepareGarageClick}};
    RouteButton(*this, kRoutes, aId);
}

void OnboardingViewMediator::OnPreviousClick()
{
    OnboardingViewBehavior* view = _View.Get();
    if (view) {
        view->PreviousSlide();
    }
}

void OnboardingViewMediator::OnNextClick()
{
    OnboardingViewBehavior* view = _View.Get();
    if (view) {
        view->NextSlide();
    }
}

// Ends the onboarding and moves on to the new-user welcome, which this same mediator shows.
void OnboardingViewMediator::OnSkipClick()
{
    Mvc::Facade* facade = GetFacade();
    ResetStartupFlag();
    // The hide has to come before the notification: its handler shows this very view again, and if
    // it runs at once, hiding afterwards would take the welcome message away.
    ShowView(false);
    if (facade && facade->Retrieve<UserProfileProxy>()) {
        // The 0 only fills the note's int body; the handler ignores it.
        SendNotification(ViewNotes::SHOW_NEW_USER_WELCOME_MESSAGE, 0);
    }
}

void OnboardingViewMediator::OnNotNowClick()
{
    // Nothing but the hide happens here: FirstStartup keeps its value and ONBOARDING_COMPLETED is
    // not sent.
    ShowView(false);
}

void OnboardingViewMediator::OnContinueClick()
{
    ShowView(false);
    SendNotification(ViewNotes::ONBOARDING_COMPLETED);
}

void OnboardingViewMediator::OnLoginClick()
{
    // No credentials: the sign-in with the identity provider (LoginMediator).
    SendNotification(BikeloftNotes::LOGIN_START, std::shared_ptr<LoginCredentialsVO>());
    // The sign-in takes over from the onboarding, so FirstStartup is cleared here as it is on a
    // skip.
    ResetStartupFlag();
    ShowView(false);
}

void OnboardingViewMediator::OnSettingsClick()
{
    Mvc::Facade* facade = GetFacade();
    if (auto* campaign = facade ? facade->Retrieve<CampaignModeProxy>() : nullptr) {
        // Set before the menu request below, so that whoever reacts to that request already finds
        // the flag.
        campaign->SetShowSettings(true);
    }
    AppLogger::Log("Campaign mode show settings = true");
    SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSettings);
    ShowView(false);
    SendNotification(ViewNotes::ONBOARDING_COMPLETED);
}

void OnboardingViewMediator::OnCountryOrLanguageClick()
{
    // Unlike the settings button, this one neither marks the campaign nor reports the onboarding
    // as completed.
    ShowView(false);
    SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::OpenSettings);
}

void OnboardingViewMediator::OnPrepareGarageClick()
{
    const DownloadModelInfo info = GetModelInfoOfAllConfigurations();
    // Only the bundle names are sent; the size from the same calculation is used for the welcome
    // message. The list is empty when no local configuration leads to a known model.
    SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, info.AssetBundles);
    ShowView(false);
}

void OnboardingViewMediator::ResetStartupFlag()
{
    auto* profile = GetFacade() ? GetFacade()->Retrieve<UserProfileProxy>() : nullptr;
    if (!profile || !profile->UserSettings) {
        return;
    }
    // CheckFirstStartCommand opens the onboarding while this flag is set, so it has to be saved
    // for the change to hold on the next start.
    profile->UserSettings->FirstStartup = false;
    profile->SaveSettings();
}

// Collects the model code of every usable local configuration once, so two saved bikes of the same
// model do not repeat the work. Without a profile the code list is empty and so is the result.
OnboardingViewMediator::DownloadModelInfo OnboardingViewMediator::GetModelInfoOfAllConfigurations()
{
    std::vector<std::string> codes;
    if (auto* profile = GetFacade() ? GetFacade()->Retrieve<UserProfileProxy>() : nullptr) {
        // The upper bound is inclusive, so configurations filed under NONE are counted too. The
        // loop relies on the segment values running from 0 up to NONE.
        for (int segment = 0; segment <= static_cast<int>(Segments::NONE); ++segment) {
            for (const auto& config : profile->GetLocalConfigs(static_cast<Segments>(segment))) {
                if (config && config->ModelData && !config->ModelData->Code.empty()) {
                    AddOnce(codes, config->ModelData->Code);
                }
            }
        }
    }
    return GetDownloadModelInfo(codes);
}

// Works in two passes: the first gathers bundle names model by model, the second adds up sizes
// segment by segment. A result without bundles and with the default size comes back when a proxy
// is missing.
OnboardingViewMediator::DownloadModelInfo
OnboardingViewMediator::GetDownloadModelInfo(const std::vector<std::string>& aModelCodes)
{
    DownloadModelInfo info;
    Mvc::Facade* facade = GetFacade();
    auto* assets = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
    const auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    if (!assets || !catalogue) {
        return info;
    }
    std::vector<Segments> segments;
    for (const std::string& code : aModelCodes) {
        const std::shared_ptr<ModelVO> model = catalogue->GetModelByCode(code, 0);
        // A stored configuration may name a model the catalogue does not know; it is skipped and
        // the others still count.
        if (!model) {
            continue;
        }
        const Segments segment = model->SegmentID;
        // A segment whose scene is not available needs its own bundles besides those of the bike.
        // It is also remembered for the size pass below.
        if (!assets->IsSceneAvailable(segment)) {
            for (const std::string& bundle : assets->GetRequiredBundlesOfSegment(segment, true)) {
                AddOnce(info.AssetBundles, bundle);
            }
            AddOnce(segments, segment);
        }
        for (const auto& group : assets->GetBikeStatusOfSegment(segment, true)) {
            // Bikes come in groups that can share bundles among several models, so the code is
            // looked up in each group's list.
            if (!Contains(group->ModelCodes, code)) {
                continue;
            }
            for (const std::string& bundle : group->AssetBundleNames) {
                // Two models can need the same bundle, and it must be requested once.
                AddOnce(info.AssetBundles, bundle);
            }
        }
    }
    for (const auto& status : assets->GetSegmentsStatus()) {
        // Sizes are added per segment status and not per model, so two models of one segment do
        // not count its scene twice.
        if (!status || !Contains(segments, status->Segment)) {
            continue;
        }
        // Starts from the whole segment and then takes out bikes nobody asked for. With 100 not
        // downloaded, 20 of dependencies and a pending group of 60 for another model, the result
        // is 100 + 20 - 60 = 60.
        info.DownloadSize += status->NotDownloadedSize + status->TotalDependencySize;
        for (const auto& group : status->SegmentBikes) {
            const bool otherModel =
                std::any_of(group->ModelCodes.begin(), group->ModelCodes.end(),
                            [&aModelCodes](const std::string& aCode) { return !Contains(aModelCodes, aCode); });
            // Groups already downloaded or out of stock are not subtracted; the deduction is meant
            // for those still pending in the segment's total.
            if (otherModel && !group->Downloaded && !group->OutOfStock) {
                info.DownloadSize -= group->Size;
            }
        }
    }
    return info;
}

} // namespace Bikeloft
