#include "src/app/commands/SetApplicationStateCommand.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/SettingsNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/TrackerUtil.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/mvc/Facade.h"

#include <array>
#include <string_view>

namespace Bikeloft {

namespace {

constexpr const char* INTERNET_CHECK = "INTERNET_CHECK";

// Web pages show their own loading indicator; engine views need it closed.
constexpr std::array<std::string_view, 7> kWebPageStates = {
    ApplicationState::IMPRESSIONS,    ApplicationState::FIND_DEALERS,        ApplicationState::EDIT_PROFILE_PICTURE,
    ApplicationState::EDIT_PROFILE,   ApplicationState::ACCESSORIES_GALLERY, ApplicationState::SHOP_CRAFT,
    ApplicationState::FORGOT_PASSWORD};
constexpr std::array<std::string_view, 3> kEngineViewStates = {ApplicationState::REGISTER, ApplicationState::LOGIN,
                                                               ApplicationState::PROFILE};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& aStates, const std::string& aState)
{
    for (std::string_view state : aStates) {
        if (state == aState) {
            return true;
        }
    }
    return false;
}

bool IsCommunityWithInternet(const AppStateVO& aState)
{
    return aState.State == ApplicationState::COMMUNITY_MAIN_PAGE &&
           (aState.SubState == ApplicationSubState::RIDE_OVERVIEW ||
            aState.SubState == ApplicationSubState::ROUTELOGGING);
}

// Start-up notifications and the states they set, until "Start" is reached.
const char* StartUpStateFor(const std::string& aName)
{
    if (aName == CoreNotes::CORE_APPLICATION_PREPARED) {
        return ApplicationState::PREPARED;
    }
    if (aName == SettingsNotes::SETTINGS_DATA_LOADED) {
        return ApplicationState::LOAD_LOCALIZATION;
    }
    if (aName == LocalizationNotes::LOCALE_UPDATED) {
        return ApplicationState::LOAD_DATA;
    }
    if (aName == CoreNotes::PRODUCT_DATA_COMPLETE) {
        return ApplicationState::LOAD_MANIFEST;
    }
    if (aName == BikeloftNotes::MANIFEST_DATA_LOADED) {
        return ApplicationState::START;
    }
    return nullptr;
}

} // namespace

void SetApplicationStateCommand::Execute(const Mvc::Notification& aNotification)
{
    std::shared_ptr<AppStateVO> state;
    if (aNotification.GetName() == BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE) {
        state = aNotification.GetBody().Record<AppStateVO>();
        if (!state) {
            return;
        }
    } else {
        if (HasApplicationStarted()) {
            return;
        }
        const char* mapped = StartUpStateFor(aNotification.GetName());
        if (!mapped) {
            return;
        }
        state = std::make_shared<AppStateVO>(mapped, ApplicationSubState::DEFAULT);
        // Settings read again while their locale step waits (it asked for them
        // when a country was not listed): the unchanged state would not be
        // announced, so the step is started again here.
        const auto* proxy = Retrieve<ApplicationStateProxy>();
        if (aNotification.GetName() == SettingsNotes::SETTINGS_DATA_LOADED && proxy &&
            proxy->GetState()->State == ApplicationState::LOAD_LOCALIZATION) {
            SendNotification(BikeloftNotes::LOAD_LOCALIZATION);
            return;
        }
    }
    SetApplicationState(state);
}

bool SetApplicationStateCommand::HasApplicationStarted() const
{
    const auto* proxy = Retrieve<ApplicationStateProxy>();
    return proxy && proxy->GetApplicationStarted();
}

void SetApplicationStateCommand::SetApplicationState(const std::shared_ptr<AppStateVO>& aState)
{
    if (HasRequirementsForNewState(aState)) {
        SetState(aState);
    }
}

bool SetApplicationStateCommand::HasRequirementsForNewState(const std::shared_ptr<AppStateVO>& aState)
{
    const bool webPage = Contains(kWebPageStates, aState->State);
    const bool engineView = Contains(kEngineViewStates, aState->State) || IsCommunityWithInternet(*aState);
    if (webPage || engineView) {
        SendNotification(CoreNotes::LOADING_START, std::string(INTERNET_CHECK));
        return !StartInternetCheck(aState, engineView);
    }
    if (aState->State == ApplicationState::CONFIGURATOR || aState->State == ApplicationState::BIKE_LOFT) {
        const auto* catalogue = Retrieve<ProductDataProxy>();
        // An empty model list will do; no current segment means no list at all.
        if (catalogue && catalogue->GetCurrentSegment()) {
            return true;
        }
        ShowMessage("DATA_ERROR_HEADER", "NO_MODEL_DATA_ERROR");
        return false;
    }
    return true;
}

bool SetApplicationStateCommand::StartInternetCheck(const std::shared_ptr<AppStateVO>& aState, bool aEngineView)
{
    auto* web = Retrieve<WebApiProxy>();
    Mvc::Facade* facade = GetFacade();
    if (!web || !facade) {
        return false;
    }
    RequestedState = aState;
    const std::string key = facade->GetMultitonKey();
    // Taken here on the main thread: the callbacks may run on the web
    // client's thread and then only queue the continuation.
    auto application = std::dynamic_pointer_cast<ApplicationProxy>(facade->RetrieveProxy(ApplicationProxy::NAME));
    auto queue = [key, application](std::shared_ptr<AppStateVO> aRequested, Continuation aContinuation) {
        if (application) {
            application->StartCoroutine(Engine::RoutineFactory(
                [key, aRequested, aContinuation] { return Continue(key, aRequested, aContinuation); }));
        }
    };
    const Continuation success = aEngineView ? Continuation::Engine : Continuation::WebView;
    std::shared_ptr<AppStateVO> requested = RequestedState;
    web->checkInternetConnection([queue, requested, success](const auto*) { queue(requested, success); },
                                 [queue, requested](const auto*) { queue(requested, Continuation::NoInternet); });
    return true;
}

Engine::Routine SetApplicationStateCommand::Continue(std::string aFacadeKey, std::shared_ptr<AppStateVO> aState,
                                                     Continuation aContinuation)
{
    if (Mvc::Facade::RetrieveCore(aFacadeKey)) {
        SetApplicationStateCommand command;
        command.InitializeNotifier(aFacadeKey);
        command.RequestedState = aState;
        if (aContinuation != Continuation::WebView) {
            command.SendNotification(CoreNotes::LOADING_FINISH, std::string(INTERNET_CHECK));
        }
        if (aContinuation == Continuation::NoInternet) {
            command.ShowMessage("NO_INTERNET_CONNECTION_HEADER", "NO_INTERNET_CONNECTION");
        } else {
            command.SetState(command.RequestedState);
        }
    }
    co_await Engine::WaitForNextFrame{};
}

void SetApplicationStateCommand::ShowMessage(const char* aHeaderKey, const char* aBodyKey)
{
    const auto* texts = Retrieve<LocalizationProxy>();
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = texts ? texts->GetText(aHeaderKey, "NA") : "NA";
    box->Body = texts ? texts->GetText(aBodyKey, "NA") : "NA";
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void SetApplicationStateCommand::SetState(const std::shared_ptr<AppStateVO>& aState)
{
    auto* proxy = Retrieve<ApplicationStateProxy>();
    if (!proxy || !aState) {
        return;
    }
    proxy->SetState(aState);
    const std::shared_ptr<AppStateVO>& current = proxy->GetState();
    if (current->PreviousState && aState->State == ApplicationState::CONFIGURATOR &&
        current->PreviousState->State == ApplicationState::CONFIGURATOR) {
        return;
    }
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SegmentVO> segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    std::string page = segment ? segment->Name : std::string(TrackerUtil::CAT_CITY);
    page += ":" + aState->State;
    if (aState->SubState != ApplicationSubState::DEFAULT) {
        page += ":" + aState->SubState;
    }
    TrackerUtil::TrackPage(page);
}

} // namespace Bikeloft
