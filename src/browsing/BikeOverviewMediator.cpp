/*
 * Runs the overview screen of one garage slot. A garage selection stores the slot, and the
 * following change of application state shows the view, loads the slot's configuration and hands
 * it to both the configurator and the view. Clicks come back from the view as text ids, which a
 * route table turns into handlers that change the application state, open a message box or pass
 * the work on. The slot has to be selected before the state changes, because the configuration and
 * the bike name are both looked up by it.
 */
#include "src/browsing/BikeOverviewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/shell/model/CompareParams.h"
#include "src/browsing/components/BikeOverviewBehavior.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/dealer/DealerContactActions.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/garage/photo/PhotoStudioMediator.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/text/Replace.h"
#include "platform/text/Trim.h"

namespace Bikeloft {

namespace {

// The state other screens should come back to. Each call makes a new object, so no two receivers
// share one.
std::shared_ptr<AppStateVO> Overview()
{
    return std::make_shared<AppStateVO>(ApplicationState::BIKE_OVERVIEW, ApplicationSubState::DEFAULT);
}

} // namespace

BikeOverviewMediator::BikeOverviewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// The base class registers its own handlers first, and the ones added here come on top.
void BikeOverviewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Only remembers the slot. The view picks it up at the next state update.
    aHandlers.On(BikeloftNotes::BIKE_GARAGE_SELECT, [this](int aSlot) { _slotIndex = aSlot; })
        .On(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED,
            [this](const std::shared_ptr<UpdateGarageParams>& aParams) {
                // The same notification also serves other sources, so only an update requested by
                // this screen leads back to the loft.
                if (aParams && aParams->RequestSource == UpdateGarageParams::GarageUpdateSource::SOURCE_BIKE_OVERVIEW) {
                    SendNotification(
                        BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                        std::make_shared<AppStateVO>(ApplicationState::BIKE_LOFT, ApplicationSubState::DEFAULT));
                }
            })
        .On(BikeloftNotes::EVENT_MODE_OPTION_CHANGED, [this](bool) {
            // The new option value is not used. An inactive view is left alone, since it is filled
            // again when it is next shown.
            if (IsActive) {
                UpdateUI(GetCurrentConfig());
            }
        });
}

// Prefers the configuration saved in the slot and falls back to the configurator's current one
// when the slot has none or there is no profile. The lookup runs anew on each call, so code that
// changes a configuration should hold on to one result, as OnBikeNameEdited does.
std::shared_ptr<ModelConfigVO> BikeOverviewMediator::GetCurrentConfig() const
{
    const auto* profile = Retrieve<UserProfileProxy>();
    std::shared_ptr<ModelConfigVO> config =
        profile ? profile->LoadConfigurationFromFile(_slotIndex, CurrentSegmentId()) : nullptr;
    if (config) {
        // Stamps the slot on the loaded configuration, so receivers can tell where it belongs.
        config->index = _slotIndex;
        return config;
    }
    auto* configurator = Retrieve<ConfiguratorProxy>();
    return configurator ? configurator->GetCurrentConfig() : nullptr;
}

// Connects the view and then fills in texts and themes, which have to wait until the view has been
// found.
void BikeOverviewMediator::InstantiateComponent()
{
    _BikeOverview = FindView<BikeOverviewBehavior>(ViewLookup::Root);
    if (BikeOverviewBehavior* behavior = _BikeOverview.Get()) {
        behavior->SetSegmentId(CurrentSegmentId());
        // The callbacks capture this mediator, so it has to exist for as long as the view can call
        // them.
        behavior->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
        behavior->OnBikeNameEdited = [this](const std::string& aName) { OnBikeNameEdited(aName); };
    }
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

// The view reference is dropped before the base class closes the view, so no later handler reaches
// it through this mediator.
void BikeOverviewMediator::HandleCloseView()
{
    _BikeOverview = nullptr;
    BaseViewMediator::HandleCloseView();
}

// Shows the view for the overview state and hides it for any other, including a null state. The
// rest runs only while the view is there and active.
void BikeOverviewMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    ShowView(aState && aState->State == ApplicationState::BIKE_OVERVIEW);
    BikeOverviewBehavior* behavior = _BikeOverview.Get();
    if (!behavior || !IsActive) {
        return;
    }
    const std::shared_ptr<ModelConfigVO> config = GetCurrentConfig();
    // UpdateUI comes first because it also makes this configuration the configurator's current
    // one, before the load request goes out.
    UpdateUI(config);
    if (!config) {
        return;
    }
    SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, config);
    bool isDefault = false;
    const auto* profile = Retrieve<UserProfileProxy>();
    if (profile) {
        // The default flag is required by the call but not used here, as the view shows the name
        // either way.
        behavior->InitializeBikeOverview(config, profile->GetBikeName(_slotIndex, CurrentSegmentId(), isDefault));
    }
    Render::Camera* camera = Render::Camera::GetMain();
    // A missing main camera and one without the motion component are both accepted, and then
    // nothing is enabled.
    if (auto* orbit = camera ? camera->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr) {
        orbit->SetEnabled(true);
    }
}

// Works in both directions: a given configuration becomes the configurator's current one, and
// without one the configurator's is shown instead. The configurator is updated even when there is
// no view to refresh.
void BikeOverviewMediator::UpdateUI(const std::shared_ptr<ModelConfigVO>& aConfig)
{
    auto* configurator = Retrieve<ConfiguratorProxy>();
    std::shared_ptr<ModelConfigVO> config = aConfig;
    if (config && configurator) {
        configurator->SetCurrentConfig(config);
    } else if (!config && configurator) {
        config = configurator->GetCurrentConfig();
    }
    if (!config || !_BikeOverview) {
        return;
    }
    _BikeOverview->UpdateUI(config->IsDealerConfig, config->DealerInfo.Name, ProfileUtility::IsUserLoggedIn());
}

// Supplies the texts of all buttons, together with the ids they report when clicked. Does nothing
// until both the view and the localization are available.
void BikeOverviewMediator::HandleLocaleUpdated()
{
    BikeOverviewBehavior* behavior = _BikeOverview.Get();
    if (!behavior || !Retrieve<LocalizationProxy>()) {
        return;
    }
    auto entry = [this](const char* aId, const char* aKey) {
        return WidgetData{{"id", aId}, {"label", TextFor(aKey)}};
    };
    // The ids must match the table in OnClickHandler: "generateTransferCodeButton" reports
    // "generate_transfer_code", which leads to OnGenerateTransferCodeClick. The
    // "configuredByLabel" entry has no id, since it is only a text.
    std::map<std::string, WidgetData> data{
        {"shareButton", entry("share", "BIKE_OVERVIEW_SHARE")},
        {"editButton", entry("edit", "BIKE_OVERVIEW_EDIT")},
        {"compareButton", entry("compare", "BIKE_OVERVIEW_COMPARE")},
        {"generateTransferCodeButton", entry("generate_transfer_code", "IN_STORE_CTA_BUTTONS_GENERATE_TRANSFER_CODE")},
        {"deleteButton", entry("delete", "BIKE_OVERVIEW_DELETE")},
        {"findDealerButton", entry("find_dealer", "AFTER_CONFIGURATOR_FIND_DEALER")},
        {"contactYourDealer", entry("contact_your_dealer", "BIKE_OVERVIEW_CONTACT_YOUR_DEALER")},
        {"configuredByLabel", WidgetData{{"label", TextFor("BIKE_OVERVIEW_CONFIGURED_BY")}}},
    };
    // Side-by-side segments get their own compare icon. The entry for the button already exists,
    // so only the icon is added to it.
    if (SegmentTables::IsSideBySide(CurrentSegmentId())) {
        data["compareButton"]["buttonIcon"] = "BikeCompare-rv";
    }
    behavior->SetUIData(data, ProfileUtility::IsDealerLoggedIn());
}

// Reacts only when the state being left is this screen's own, so a step back elsewhere is not
// answered twice.
void BikeOverviewMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    if (aState && aState->State == ApplicationState::BIKE_OVERVIEW) {
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::BIKE_LOFT, ApplicationSubState::DEFAULT));
    }
}

// Gives the tracking calls something to send, and is empty when there is no configuration.
std::string BikeOverviewMediator::ShownSku() const
{
    const std::shared_ptr<ModelConfigVO> config = GetCurrentConfig();
    return config ? config->GetModelSKU() : "";
}

// Saves a new name for the bike, on the device first and then through the web service if there is
// one. A missing name or profile changes nothing.
void BikeOverviewMediator::OnBikeNameEdited(const std::optional<std::string>& aName)
{
    auto* profile = Retrieve<UserProfileProxy>();
    if (!aName || !profile) {
        return;
    }
    const Segments segment = CurrentSegmentId();
    bool isDefault = false;
    const std::string shown = profile->GetBikeName(_slotIndex, segment, isDefault);
    // The default name is the slot's until the user gives another.
    if (isDefault && *aName == shown) {
        return;
    }
    // Trimmed only after the comparison with the default name: "  Red " is saved as "Red", while a
    // name of blanks alone becomes empty and is dropped.
    const std::string name = Text::Trim(*aName);
    const std::shared_ptr<ModelConfigVO> config = GetCurrentConfig();
    if (name.empty() || !config) {
        return;
    }
    // Name and changed flag are set on the same object that is saved and sent below. A second
    // GetCurrentConfig call might return one without them.
    config->ModelName = name;
    config->IsChanged = true;
    profile->SaveConfiguration(config, _slotIndex, segment, true);
    if (auto* web = Retrieve<WebApiProxy>()) {
        web->saveBikeConfiguration(
            UserProfileProxy::ModelConfigToJSON(config, false),
            static_cast<std::int32_t>(SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_GARAGE), nullptr);
    }
}

// Reuses the box of the dealer actions for users who are not logged in and replaces only its body
// text, so the rest of it stays the same in both places.
void BikeOverviewMediator::ShowSignInBox(const char* aTextKey)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    std::shared_ptr<MessageBoxParams> box = DealerContactActions::NotLoggedInBox(*facade);
    box->Body = TextFor(aTextKey);
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Single entry point for the view's clicks. The facade is checked here because several handlers,
// such as OnContactYourDealerClick, use it without checking again.
void BikeOverviewMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(true);
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    static constexpr ButtonRoute<BikeOverviewMediator> kRoutes[] = {
        {"edit", &BikeOverviewMediator::OnEditClick},
        {"delete", &BikeOverviewMediator::OnDeleteClick},
        {"share", &BikeOverviewMediator::OnShareClick},
        {"compare", &BikeOverviewMediator::OnCompareClick},
        {"generate_transfer_code", &BikeOverviewMediator::OnGenerateTransferCodeClick},
        {"find_dealer", &BikeOverviewMediator::OnFindDealerClick},
        {"contact_your_dealer", &BikeOverviewMediator::OnContactYourDealerClick}};
    RouteButton(*this, kRoutes, aId);
}

// Opens the configurator. The way back is set before the state changes, so it is already known
// when the configurator appears.
void BikeOverviewMediator::OnEditClick()
{
    PlayGenericButtonSound(false);
    SendNotification(BikeloftNotes::CONFIGURATOR_BACK_STATE_SET, Overview());
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::CONFIGURATOR, ApplicationSubState::DEFAULT));
    TrackerUtil::TrackEvent(TrackerUtil::CAT_BIKE, TrackerUtil::ACTION_EDIT, ShownSku());
}

// Only asks for confirmation; the deletion itself waits for OnDeleteMessageBoxResult.
void BikeOverviewMediator::OnDeleteClick()
{
    PlayGenericButtonSound(false);
    const auto* texts = Retrieve<LocalizationProxy>();
    auto* profile = Retrieve<UserProfileProxy>();
    if (!texts) {
        return;
    }
    bool isDefault = false;
    // Without a profile the name is empty, and the question then appears with nothing in place of
    // "{0}".
    const std::string name = profile ? profile->GetBikeName(_slotIndex, CurrentSegmentId(), isDefault) : "";
    auto box = std::make_shared<MessageBoxParams>();
    box->Body = Text::ReplaceAll(TextFor("BIKE_OVERVIEW_DELETE_CONFIRM"), "{0}", name);
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
    box->ResizeByTextSize = true;
    // Captures this mediator, which must still exist when the user answers. The first callback
    // argument is not needed.
    box->Callback = [this](const std::string&, std::uint32_t aResult) { OnDeleteMessageBoxResult(aResult); };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Hands over the slot rather than the configuration, so the photo studio knows which bike is
// meant.
void BikeOverviewMediator::OnShareClick()
{
    PlayGenericButtonSound(false);
    if (Mvc::Facade* facade = GetFacade()) {
        PhotoStudioMediator::EnterFromBikeOverview(*facade, _slotIndex);
    }
}

// Puts this bike on the left and lets the user pick the one on the right. The parameters go out
// before the state change, so the selection has them when it opens, including the state to return
// to.
void BikeOverviewMediator::OnCompareClick()
{
    auto params = std::make_shared<CompareParams>();
    params->Side = CompareSides::Right;
    params->LeftBike = GetCurrentConfig();
    params->GoBackToState = ApplicationState::BIKE_OVERVIEW;
    PlayGenericButtonSound(false);
    SendNotification(BikeloftNotes::COMPARE_REQUEST_SELECT_BIKE, params);
    SendNotification(
        BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
        std::make_shared<AppStateVO>(ApplicationState::COMPARE_BIKES, ApplicationSubState::BIKE_SELECTION_COMPARE));
}

// Needs both the web service and a logged-in user. If either is missing, the sign-in box appears
// instead of the popup.
void BikeOverviewMediator::OnGenerateTransferCodeClick()
{
    Mvc::Facade* facade = GetFacade();
    if (facade->HasProxy(WebApiProxy::NAME) && MessageUtility::IsLoggedIn()) {
        SendNotification(ViewNotes::SHOW_GENERATE_TRANSFER_CODE_POPUP);
    } else {
        ShowSignInBox("BIKE_OVERVIEW_TRANSFER_CODE_NOT_LOGGED_IN");
    }
}

void BikeOverviewMediator::OnFindDealerClick()
{
    Mvc::Facade* facade = GetFacade();
    PlayGenericButtonSound(false);
    // The profile is only checked for being there; its contents are not used.
    if (Retrieve<UserProfileProxy>()) {
        DealerContactActions::FindDealer(*facade, Overview());
    }
}

void BikeOverviewMediator::OnContactYourDealerClick()
{
    Mvc::Facade* facade = GetFacade();
    PlayGenericButtonSound(false);
    // Passes the overview state along, as OnFindDealerClick does, so the user can come back to
    // this screen.
    DealerContactActions::ContactYourDealer(*facade, Overview());
}

// Receives the answer to the question from OnDeleteClick. Anything but yes ends here, with nothing
// deleted and nothing tracked.
void BikeOverviewMediator::OnDeleteMessageBoxResult(std::uint32_t aResult)
{
    if (aResult != MessageBoxBehavior::RESULT_YES) {
        return;
    }
    if (auto* web = Retrieve<WebApiProxy>()) {
        // The action names this screen as the source of the deletion, so the receiver can tell it
        // from other saves and deletions.
        auto params = std::make_shared<SaveConfigurationParams>(
            nullptr, CurrentSegmentId(), nullptr, nullptr,
            SaveConfigurationParams::SAVE_ACTION::DELETE_CONFIG_FROM_BIKE_OVERVIEW);
        params->DeleteConfig = true;
        web->deleteBikeConfiguration(_slotIndex, CurrentSegmentId(), params);
    }
    TrackerUtil::TrackEvent(TrackerUtil::CAT_BIKE, TrackerUtil::ACTION_DELETE, ShownSku());
}

} // namespace Bikeloft
