/*
 * Brings the locally stored configurations in line with the service's list and moves the
 * application on after saves and deletes. A list reply passes from the request's callback to a
 * routine, which puts the text in _configsData; ProcessConfigurationsData takes it out, filters
 * and sorts it, and then merges or uploads. A completion note also goes through a routine, which
 * chooses the next state or note by the save action. These routines hold the mediator weakly and
 * do none of their work once it is gone.
 */
#include "src/garage/ConfigurationsMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/garage/SaveConfigurationCommand.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"

#include "platform/engine/JsonLimited.h"
#include "platform/engine/RoutineFactory.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::json;
using Action = SaveConfigurationParams::SAVE_ACTION;
using Box = MessageBoxBehavior::MESSAGE_BOX_PARAMS;

// Null without a facade or when the proxy is of another type. Callers need the shared pointer, not
// the raw one Retrieve gives: the request callbacks capture it and so keep the proxy alive until
// the reply arrives.
std::shared_ptr<ApplicationProxy> GetApplication(const Mvc::Facade* aFacade)
{
    return aFacade ? std::dynamic_pointer_cast<ApplicationProxy>(aFacade->RetrieveProxy(ApplicationProxy::NAME))
                   : nullptr;
}

} // namespace

ConfigurationsMediator::ConfigurationsMediator() : BaseViewMediator(NAME)
{
    SetPrefabPath("");
    SetComponentName("");
}

void ConfigurationsMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers
        .On(BikeloftNotes::API_GET_ALL_CONFIGS, &ConfigurationsMediator::OnGetAllConfigurations)
        // Heard and left alone: the garage screen answers it.
        .On(BikeloftNotes::API_CONFIGS_UPDATED, [] {})
        .On(ServiceNotes::SAVE_STATUS_COMPLETE, &ConfigurationsMediator::HandleSaveConfigurationCompleted)
        .On(BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS, &ConfigurationsMediator::HandleUpdateGarageScreenshots)
        .On(ModelNotes::MODEL_LOADED_FOR_SCREENSHOT,
            [this](const std::optional<Engine::Ref<Engine::GameObject>>&) { HandleModelLoaded(); })
        .On(ModelNotes::MODEL_LOAD_FAILED, &ConfigurationsMediator::HandleScreenshotModelLoadFailed)
        .On(ModelNotes::MODEL_ASSETS_UPDATED, [this](const auto&) { LoadAwaitedBike(); });
}

// A bike asked for before its bundles were on the device (a synced bike not
// downloaded yet) is loaded once they are, while the screen that asked is
// still shown; a buyer gone elsewhere gets nothing loaded behind the screen.
void ConfigurationsMediator::LoadAwaitedBike()
{
    auto* configurator = Retrieve<ConfiguratorProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!configurator || !configurator->GetAwaitedLoad().Config) {
        return;
    }
    // A copy, so that config below stays valid even if handling the load request replaces or
    // clears the proxy's record.
    const ConfiguratorProxy::AwaitedLoad awaited = configurator->GetAwaitedLoad();
    if (awaited.Screen != ConfiguratorProxy::ScreenOf(Retrieve<Bikeloft::ApplicationStateProxy>())) {
        // Cleared rather than skipped: otherwise a buyer who returns to that screen later would
        // have the old bike loaded at the next asset update.
        configurator->ClearAwaitedLoad();
        return;
    }
    const std::shared_ptr<ModelConfigVO>& config = awaited.Config;
    // Another bike's download, or a failed one: the bike waits on.
    if (assets && config->ModelData && assets->IsBikeAvailable(config->ModelData->SegmentID, config->ModelData->Code)) {
        SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, config);
    }
}

// --- The service list ---------------------------------------------------------

void ConfigurationsMediator::OnGetAllConfigurations()
{
    AppLogger::LogWarning("OnGetAllConfigurations");
    auto* web = Retrieve<WebApiProxy>();
    // These cases return before LOADING_START goes out, so there is no indicator left to close. A
    // text still held in _configsData also counts as a request not yet dealt with.
    if (!web || _configsData || ProfileUtility::IsOfflineDealer()) {
        return;
    }
    // The replies come back through the routine queue; without it the
    // indicator would never close again.
    std::shared_ptr<ApplicationProxy> application = GetApplication(GetFacade());
    if (!application) {
        AppLogger::LogWarning("OnGetAllConfigurations: no {0}", ApplicationProxy::NAME);
        return;
    }
    // The tag pairs this note with the LOADING_FINISH that the success and the error routine send;
    // a different tag in one of them would break the pair.
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LIST_LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GET_CONFIGURATIONS_LIST, 0, false));
    // The callbacks run on the request's thread: they hold the mediator
    // weakly and never touch it there.
    Self self = weak_from_this();
    web->GetBikeConfigurations(
        [self, application](const std::string& aData) { OnGetBikeConfigurationsSucess(self, application, aData); },
        [self, application](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE aType) {
            OnGetBikeConfigurationsError(self, application, aError, static_cast<int>(aType));
        },
        ProfileUtility::IsDealerLoggedIn());
}

void ConfigurationsMediator::OnGetBikeConfigurationsSucess(Self aSelf,
                                                           const std::shared_ptr<ApplicationProxy>& aApplication,
                                                           const std::string& aData)
{
    // The list holds customers' names and addresses: its size only.
    AppLogger::Log("SUCCESS : a reply of {0} bytes", aData.size());
    // The lambda captures the text by value, because aData only refers to the caller's string and
    // the routine may run after that is gone.
    aApplication->StartCoroutine(
        Engine::RoutineFactory([aSelf, aData] { return GetBikeConfigurationsSucess(aSelf, aData); }));
}

void ConfigurationsMediator::OnGetBikeConfigurationsError(Self aSelf,
                                                          const std::shared_ptr<ApplicationProxy>& aApplication,
                                                          const std::string& aError, int)
{
    AppLogger::LogWarning("ERROR : {0}", aError);
    aApplication->StartCoroutine(Engine::RoutineFactory([aSelf] { return GetBikeConfigurationsError(aSelf); }));
}

// The arguments are taken by value so that the coroutine frame owns them.
Engine::Routine ConfigurationsMediator::GetBikeConfigurationsSucess(Self aSelf, std::string aData)
{
    if (auto self = aSelf.lock()) {
        self->_configsData = std::move(aData);
        self->ProcessConfigurationsData();
        // Sent after processing whatever its outcome: ProcessConfigurationsData returns early on
        // an empty or unreadable text without touching the indicator itself.
        self->SendLoadingFinish(LIST_LOADING_TAG);
    }
    co_await Engine::WaitForNextFrame{};
}

Engine::Routine ConfigurationsMediator::GetBikeConfigurationsError(Self aSelf)
{
    if (auto self = aSelf.lock()) {
        // Nothing is merged after a failed request, so the local configurations stay as they are.
        // The reset keeps the guard in OnGetAllConfigurations open for another try.
        self->_configsData.reset();
        self->SendLoadingFinish(LIST_LOADING_TAG);
    }
    co_await Engine::WaitForNextFrame{};
}

// Fills aList only on success and leaves it untouched otherwise. An error written by the reader is
// kept; text that decodes well but is no list, such as {"a": 1}, gets a message of its own that
// describes what was found.
bool ConfigurationsMediator::DecodeServiceList(const std::string& aText, std::vector<Json>& aList, std::string& aError)
{
    const Json decoded = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "configuration list", &aError);
    if (!decoded.is_array()) {
        if (aError.empty()) {
            aError = "the configuration list is " + Engine::DescribeJson(decoded) + ", no list";
        }
        return false;
    }
    aList = decoded.get<std::vector<Json>>();
    return true;
}

void ConfigurationsMediator::ProcessConfigurationsData()
{
    // Taken in any case: a text left here would block every later request.
    const std::optional<std::string> data = std::move(_configsData);
    // Moving from an optional leaves it engaged with a moved-from string, so without this reset
    // the guard in OnGetAllConfigurations would still see a value.
    _configsData.reset();
    auto* profile = Retrieve<UserProfileProxy>();
    if (!data || data->empty() || !profile || !Retrieve<WebApiProxy>()) {
        return;
    }
    const bool dealer = ProfileUtility::IsDealerLoggedIn();
    std::vector<Json> list;
    std::string error;
    if (!DecodeServiceList(*data, list, error)) {
        AppLogger::LogWarning("ProcessConfigurationsData: {0}", error);
        return;
    }
    const std::vector<Json> sorted = SortByDate(list);
    // The test is on the filtered list, so a reply whose models are all unknown to the catalogue
    // counts as empty too. Nothing local is deleted then; the local configurations of each segment
    // are uploaded, those with an id included.
    if (!sorted.empty()) {
        Merge(sorted, dealer);
    } else {
        // NONE serves as the number of segments here and in Merge, so the real segments must be
        // numbered from 0 without gaps and stand before it.
        for (int i = 0; i < static_cast<int>(Segments::NONE); ++i) {
            const auto segment = static_cast<Segments>(i);
            const UserProfileProxy::ConfigList locals = profile->GetLocalConfigs(segment);
            for (const auto& config : locals) {
                Upload(config, segment);
            }
        }
    }
    AfterMerge(static_cast<int>(sorted.size()));
}

bool ConfigurationsMediator::CompareByDate::operator()(const Json& aFirst, const Json& aSecond) const
{
    // The service requests' order: unread dates become the earliest date
    // there is, so they sort last.
    return WebApiProxy::CompareByDate(aFirst, aSecond);
}

// Drops entries whose model the catalogue does not know and puts the rest in date order. Without a
// catalogue the list comes back as it is, neither filtered nor sorted.
std::vector<Json> ConfigurationsMediator::SortByDate(const std::vector<Json>& aList) const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue) {
        return aList;
    }
    std::vector<Json> kept;
    for (const Json& entry : aList) {
        // An entry that is no object gets its own end iterator, so the test below rejects it just
        // like an object without "model". A model that is no string, such as 7, is rejected as
        // well.
        const auto model = entry.is_object() ? entry.find("model") : entry.end();
        if (model != entry.end() && model->is_string() && catalogue->GetModelByCode(model->get<std::string>(), 0)) {
            kept.push_back(entry);
        }
    }
    // Stable, so entries with equal dates, among them those whose date could not be read, keep the
    // order in which the service sent them.
    std::stable_sort(kept.begin(), kept.end(), CompareByDate());
    return kept;
}

// Works in a fixed order: local configurations without a service id are uploaded, then stale ones
// are deleted, then the service's entries are saved. Deleting before saving lets the slot search
// see the shortened list. The caller must have made sure that the profile proxy exists, as it is
// used here without a check.
void ConfigurationsMediator::Merge(const std::vector<Json>& aSorted, bool aDealer)
{
    auto* profile = Retrieve<UserProfileProxy>();
    UserProfileProxy::ConfigList server;
    std::vector<int> serverIds;
    for (const Json& entry : aSorted) {
        auto config = profile->LoadConfigurationFromAPI(0, entry.dump());
        // The loops below read ModelData->SegmentID unchecked, so an entry without model data must
        // not get into server.
        if (!config || !config->ModelData) {
            continue;
        }
        // A dealer's list holds summaries; the garage completes them by id when opened.
        config->IsPopulated = !aDealer;
        server.push_back(config);
        serverIds.push_back(config->Id);
    }
    // Each segment that occurs in the service's list, once, in order of first appearance. Segments
    // that are not in it are not cleaned up below, so their local configurations stay.
    std::vector<Segments> segments;
    for (const auto& config : server) {
        if (std::find(segments.begin(), segments.end(), config->ModelData->SegmentID) == segments.end()) {
            segments.push_back(config->ModelData->SegmentID);
        }
    }
    profile->EnsureSegmentFoldersAvailable(server);

    // Configurations the service never received go to it and stay: deleting
    // them as stale would lose bikes saved before the sign-in.
    for (int i = 0; i < static_cast<int>(Segments::NONE); ++i) {
        const auto segment = static_cast<Segments>(i);
        const UserProfileProxy::ConfigList locals = profile->GetLocalConfigs(segment);
        for (const auto& config : locals) {
            if (config->Id <= 0) {
                Upload(config, segment);
            }
        }
    }

    // For example, with local ids 0, 5 and 8 in a segment and service ids 5 and 9: 0 was uploaded
    // above and stays, 8 is deleted, 5 is rewritten only if it differs, and 9 gets a free slot.
    for (const Segments segment : segments) {
        // Held as a separate list, since DeleteConfiguration may change the profile's own while
        // the loop runs.
        const UserProfileProxy::ConfigList locals = profile->GetLocalConfigs(segment);
        for (const auto& local : locals) {
            if (local->Id > 0 && std::find(serverIds.begin(), serverIds.end(), local->Id) == serverIds.end()) {
                profile->DeleteConfiguration(local->index, segment, true);
            }
        }
        for (const auto& config : server) {
            const Segments target = config->ModelData->SegmentID;
            // An id of 0 or less identifies nothing, so such an entry is not looked up and is
            // treated as new.
            const auto local = config->Id > 0 ? profile->GetConfigById(config->Id, target) : nullptr;
            int slot = -1;
            if (!local) {
                slot = profile->GetNextAvailableConfigurationSlot(target, true);
                if (slot == -1) {
                    AppLogger::LogWarning("ConfigurationsMediator: no free slot for configuration {0}", config->Id);
                    // Only this entry is given up. Later ones may still replace a configuration in
                    // a slot it already has.
                    continue;
                }
            } else if (local->LastModDate.empty() || local->LastModDate != config->LastModDate ||
                       local->IsUserConfig != config->IsUserConfig) {
                // Reached when the local date is empty or differs, be it older or newer, or when
                // IsUserConfig differs. The service's version then overwrites the local one in the
                // same slot; a configuration that matches in both is left alone.
                slot = local->index;
            } else {
                continue;
            }
            // The index has to agree with the slot saved to, because deletes, uploads and save
            // completions in this class address a configuration by its index.
            config->index = slot;
            // Marked so that the next screenshot session draws it.
            config->IsChanged = true;
            profile->SaveConfiguration(config, slot, target, true);
        }
    }
}

// Used for local configurations only. The configuration is sent under the garage save action, but
// because no record goes with it, these uploads do not set off the change of screen that
// OnSaveCompleted makes for that action.
void ConfigurationsMediator::Upload(const std::shared_ptr<ModelConfigVO>& aConfig, Segments aSegment)
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web || !aConfig) {
        return;
    }
    // No request record: no completion is routed for these uploads.
    web->saveBikeConfiguration(UserProfileProxy::ModelConfigToJSON(aConfig, false),
                               static_cast<std::int32_t>(Action::SAVE_CONFIG_FOR_GARAGE), nullptr, aConfig->index,
                               aSegment);
}

// Announces the merged list first, then shows at most one message: the password notice for a
// temporary account, or else a welcome at the first login. aServiceCount is the size of the
// filtered list, so 3 known bikes greet a returning user and 0 a new one.
void ConfigurationsMediator::AfterMerge(int aServiceCount)
{
    SendNotification(BikeloftNotes::API_CONFIGS_UPDATED, std::optional<bool>(false));
    auto* web = Retrieve<WebApiProxy>();
    // Returning here leaves FirstLogin set, so the welcome is put off until a merge finds the
    // account no longer temporary.
    if (web && web->userType == WebApiProxy::USER_TYPE::TYPE_USER && web->GetAccount().IsTempAccount()) {
        ShowChangePasswordNotification();
        return;
    }
    auto* profile = Retrieve<UserProfileProxy>();
    if (profile && profile->UserSettings && profile->UserSettings->FirstLogin) {
        if (aServiceCount > 0) {
            SendNotification(Bikeloft::ViewNotes::SHOW_RETURNING_USER_WELCOME_MESSAGE, aServiceCount);
        } else {
            SendNotification(Bikeloft::ViewNotes::SHOW_NEW_USER_WELCOME_MESSAGE, aServiceCount);
        }
        // Cleared and saved at once, so that the next merge, or the next start of the application,
        // does not greet again.
        profile->UserSettings->FirstLogin = false;
        profile->SaveSettings();
    }
}

void ConfigurationsMediator::ShowChangePasswordNotification()
{
    AppLogger::LogWarning("ShowChangePasswordNotification");
    const auto* texts = Retrieve<LocalizationProxy>();
    // The proxy is only tested, not used: without it there would be no texts to put in the box.
    if (!texts) {
        return;
    }
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = TextFor("CHANGE_PASSWORD_VIEW_TITLE");
    box->Body = TextFor("CHANGE_PASSWORD_VIEW_SUBTITLE");
    box->ResizeByTextSize = true;
    box->Mode = Box::BUTTONS_YES_NO;
    box->Callback = &ConfigurationsMediator::OnChangePasswordMessageBoxResult;
    box->ButtonLabels = std::map<std::uint32_t, std::string>{{Box::BUTTONS_YES, TextFor("CHANGE_PASSWORD_VIEW_TITLE")},
                                                             {Box::BUTTONS_NO, TextFor("MESSAGE_BOX_CANCEL")}};
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

void ConfigurationsMediator::OnChangePasswordMessageBoxResult(const std::string&, std::uint32_t aResult)
{
    // Any other result, cancelling included, ends here without effect.
    if (aResult != MessageBoxBehavior::RESULT_YES) {
        return;
    }
    // The callback is handed over without a mediator object, so it finds the proxy through the
    // global facade and still works if the mediator has gone while the box was open.
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto* web = facade ? facade->Retrieve<WebApiProxy>() : nullptr;
    const std::optional<std::string> url = web ? web->GetEditProfileUrl() : std::nullopt;
    // A page of the provider, named by the settings document: https only.
    if (url && !url->empty()) {
        UrlOpener::OpenPage(*url);
    }
}

// --- Completion of saves and deletes -----------------------------------------

void ConfigurationsMediator::HandleSaveConfigurationCompleted(const std::shared_ptr<SaveConfigurationParams>& aParams)
{
    auto application = GetApplication(GetFacade());
    if (!application || !aParams) {
        return;
    }
    Self self = weak_from_this();
    if (!aParams->SaveSuccessful && (aParams->SaveAction == Action::SAVE_CONFIG_FOR_GARAGE ||
                                     aParams->SaveAction == Action::SAVE_CONFIG_FOR_SHARE)) {
        AppLogger::LogWarning("Save configuration failed! Store configuration for offline:");
        auto failed = std::make_shared<StoreFailedApiParams>();
        failed->Config = aParams->ModelConfigVO;
        failed->ErrorMessage = aParams->ErrorMessage;
        // The type is fixed here; what the service reported travels in ErrorMessage.
        failed->ErrorType = APIService::DOWNLOAD_ERROR_TYPE::NO_CONNECTION;
        failed->Type = OfflineStorageProxy::OfflineStorageType::SAVE_CONFIGURATION;
        application->StartCoroutine(
            Engine::RoutineFactory([self, failed] { return OnSaveConfigurationFailed(self, failed); }));
    }
    const auto action = static_cast<std::int32_t>(aParams->SaveAction);
    // Relies on DELETE_CONFIG_FROM_GARAGE_MORE_LIST being the last action. One added after it
    // would be dropped here without a message until this bound is moved.
    if (action < 0 || action > static_cast<std::int32_t>(Action::DELETE_CONFIG_FROM_GARAGE_MORE_LIST)) {
        return;
    }
    // Read now and passed as a plain number, so the routine does not depend on the configuration
    // staying unchanged until it runs. It is -1 without a configuration, and only the share action
    // uses it.
    const int slot = aParams->ModelConfigVO ? aParams->ModelConfigVO->index : -1;
    application->StartCoroutine(
        Engine::RoutineFactory([self, action, slot] { return OnSaveCompleted(self, action, slot); }));
}

Engine::Routine ConfigurationsMediator::OnSaveConfigurationFailed(Self aSelf,
                                                                  std::shared_ptr<StoreFailedApiParams> aParams)
{
    if (auto self = aSelf.lock()) {
        // A missing configuration changes only the log text; the record is sent on either way.
        AppLogger::LogWarning("OnSaveConfigurationFailed: {0}",
                              aParams->Config ? aParams->Config->ToString() : std::string("no configuration"));
        self->SendNotification(ServiceNotes::STORE_FAILED_API_REQUEST, aParams);
    }
    co_await Engine::WaitForNextFrame{};
}

Engine::Routine ConfigurationsMediator::OnSaveCompleted(Self aSelf, std::int32_t aAction, int aSlot)
{
    auto self = aSelf.lock();
    if (!self) {
        co_return;
    }
    const auto action = static_cast<Action>(aAction);
    const bool isDelete = action == Action::DELETE_CONFIG_FROM_BIKE_OVERVIEW ||
                          action == Action::DELETE_CONFIG_FROM_GARAGE ||
                          action == Action::DELETE_CONFIG_FROM_GARAGE_MORE_LIST;
    if (isDelete) {
        // The optional is empty here, whereas AfterMerge sends false, so receivers can tell a
        // deletion from a merge. The payload type is the same in both.
        self->SendNotification(BikeloftNotes::API_CONFIGS_UPDATED, std::optional<bool>());
    } else {
        // Closed under the save command's tag, not LIST_LOADING_TAG, which belongs to the list
        // request and may still be open. This comes before the switch, so the indicator is
        // finished before another state is asked for.
        self->SendLoadingFinish(SaveConfigurationCommand::LOADING_TAG);
        self->SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                               std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GENERAL, 0, false));
    }
    switch (action) {
    case Action::SAVE_CONFIG_FOR_GARAGE:
        self->RequestState("Bikeloft", "default");
        self->SendNotification(BikeloftNotes::CONFIG_REQUEST_SAVE_COMPLETE);
        break;
    case Action::SAVE_CONFIG_FOR_SHARE:
        // The studio names, and a rename rewrites, the configuration just
        // saved, not the one a bike overview announced before; back returns
        // to the configurator.
        self->SendNotification(BikeloftNotes::PHOTO_MODE_BIKE_SET, aSlot);
        self->SendNotification(BikeloftNotes::PHOTO_MODE_BACK_STATE_SET,
                               std::make_shared<Bikeloft::AppStateVO>("Configurator", "default"));
        self->RequestState("PhotoStudio", "default");
        break;
    case Action::SAVE_CONFIG_FOR_MAIL:
        self->SendNotification(Bikeloft::ViewNotes::SHOW_EMAIL_CONFIGURATION_POPUP);
        self->SendNotification(ServiceNotes::API_FORCE_CONFIGS_UPDATE);
        break;
    case Action::SAVE_CONFIG_FOR_MAIL_BACK:
        self->SendNotification(Bikeloft::ViewNotes::SEND_EMAIL_CONFIGURATION_BACK);
        break;
    case Action::SAVE_CONFIG_FOR_TRANSFER_CODE:
        self->SendNotification(Bikeloft::ViewNotes::SHOW_GENERATE_TRANSFER_CODE_POPUP);
        self->SendNotification(ServiceNotes::API_FORCE_CONFIGS_UPDATE);
        break;
    case Action::SAVE_CONFIG_FOR_CONTACT_A_DEALER:
        self->RequestState("Configurator", "ContactADealer");
        break;
    // The three deletes differ only in what follows: from the overview the application leaves for
    // the loft, from the garage the screenshots are updated, and from the more list only the
    // completion is reported.
    case Action::DELETE_CONFIG_FROM_BIKE_OVERVIEW:
        self->RequestState("Bikeloft", "default");
        break;
    case Action::DELETE_CONFIG_FROM_GARAGE:
        self->SendNotification(
            BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS,
            std::make_shared<UpdateGarageParams>(true, UpdateGarageParams::GarageUpdateSource::SOURCE_GARAGE));
        break;
    case Action::DELETE_CONFIG_FROM_GARAGE_MORE_LIST:
        self->SendNotification(BikeloftNotes::CONFIG_DELETE_COMPLETED);
        break;
    }
    // Lets go of the strong reference before suspending; otherwise the waiting routine would keep
    // the mediator alive until the next frame.
    self.reset();
    co_await Engine::WaitForNextFrame{};
}

void ConfigurationsMediator::SendLoadingFinish(const char* aTag)
{
    // Wrapped explicitly so that the payload has the same type as the one sent with LOADING_START.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(aTag));
}

// Only sends a request, so code after a call should not assume that the new state is already in
// place.
void ConfigurationsMediator::RequestState(const char* aState, const char* aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
}
