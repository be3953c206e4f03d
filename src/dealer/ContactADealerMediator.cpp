/*
 * Runs the contact form for a dealer: it fills the form with texts and saved bikes, searches
 * dealers near the device and mails the chosen one. Location notes feed GetNearestDealers, whose
 * reply is parsed on the request thread and handed to PublishSearch on the main thread; the form
 * then reads the outcome through OnAskForDealerData. The dealer list, the result code and the
 * search counter belong together: starting a search or losing the location advances the counter,
 * so late replies cannot overwrite newer state. Submitting goes through SendDealerMessage to
 * OnSendResult, which shows a message box.
 */
#include "src/dealer/ContactADealerMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/dealer/DealerContactActions.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/APIService.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/web/WebAppRecords.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Object.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/text/Ascii.h"
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Bikeloft {

namespace {

// Fixes category and action, so callers vary just the label.
void Track(const std::string& aLabel)
{
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_CONTACT_DEALER, aLabel);
}

// Does nothing when there is no main camera or when it has no CameraMotionBehavior.
void EnableOrbitCamera(bool aEnable)
{
    Render::Camera* main = Render::Camera::GetMain();
    if (auto* orbit = main ? main->GetGameObject()->GetComponent<CameraMotionBehavior>() : nullptr)
        orbit->SetEnabled(aEnable);
}

} // namespace

ContactADealerMediator::ContactADealerMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

// The view's callbacks capture this as a raw pointer and the view can outlive the mediator, so
// they are cleared here; otherwise a late click would call into a destroyed object.
ContactADealerMediator::~ContactADealerMediator()
{
    if (ContactADealerBehavior* view = _View.Get()) {
        view->OnClick = nullptr;
        view->OnAskForDealerData = nullptr;
        view->OnResetMapDealerData = nullptr;
        view->OnAskUserEmail = nullptr;
    }
}

void ContactADealerMediator::RegisterHandlers(Handlers& aHandlers)
{
    // The base handlers are added to the same set, so the notes of BaseViewMediator keep working
    // beside the ones below.
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers
        .On(BikeloftNotes::LOCATION_UPDATED,
            [this](const std::shared_ptr<LocationVO>& aLocation) { OnLocationReceived(aLocation); })
        .On(BikeloftNotes::LOCATION_NOT_ENABLED, [this] { OnLocationFailed(ContactADealerBehavior::RESULT_NO_GPS); })
        .On(BikeloftNotes::LOCATION_INITIALIZATION_TIMEOUT,
            [this] { OnLocationFailed(ContactADealerBehavior::RESULT_NO_LOCATION); })
        .On(BikeloftNotes::LOCATION_NOT_AVAILABLE,
            [this] {
                // Gives the form the same result as the timeout above, but is also tracked.
                OnLocationFailed(ContactADealerBehavior::RESULT_NO_LOCATION);
                Track("noLocation");
            })
        .On(BikeloftNotes::DEALER_SELECTED_FROM_MAP,
            [this](const std::shared_ptr<DealerInfoVO>& aDealer) {
                // A copy is kept, so the form does not depend on the sender's object. A null body
                // clears both the dealer and the id, as OnResetMapDealerData does.
                _mapSelectedDealer = aDealer ? std::optional<DealerInfoVO>(*aDealer) : std::nullopt;
                _selectedDealerVicinityId = aDealer ? aDealer->vicinityId : std::string();
            })
        .On(BikeloftNotes::CONTACT_A_DEALER_BACK_STATE_SET,
            [this](const std::shared_ptr<AppStateVO>& aState) { _backState = aState; });
}

// Turns the reply into a list sorted by distance. It uses no mediator state, because
// GetNearestDealers calls it from the request's callback. An empty reply, or a document without a
// "Results" array, gives an empty list, which that callback still publishes as RESULT_OK.
ContactADealerMediator::DealerDataList ContactADealerMediator::ReadDealers(const std::string& aReply)
{
    DealerDataList found;
    if (aReply.empty())
        return found;
    const nlohmann::json document = Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "dealers reply");
    const auto results = document.is_object() ? document.find("Results") : document.end();
    if (!document.is_object() || results == document.end() || !results->is_array())
        return found;
    // A missing key or a value that is not a string becomes an empty text, since get on the wrong
    // type would throw.
    auto text = [](const nlohmann::json& aEntry, const char* aKey) {
        const auto value = aEntry.find(aKey);
        return value != aEntry.end() && value->is_string() ? value->get<std::string>() : std::string();
    };
    int index = 0;
    for (const nlohmann::json& entry : *results) {
        DEALER_DATA dealer;
        // The index is the position in the reply, not in the sorted list. Distances 5, 2, 5 get
        // the indexes 0, 1, 2 and end up in the order 1, 0, 2.
        dealer.DealerIndex = index++;
        if (entry.is_object()) {
            dealer.VicinityId = text(entry, "VicinityId");
            dealer.Name = text(entry, "Name");
            dealer.Address = text(entry, "Address");
            dealer.City = text(entry, "City");
            const auto distance = entry.find("Distance");
            // Without a numeric distance the default of DEALER_DATA stays and decides where the
            // entry is sorted.
            if (distance != entry.end() && distance->is_number())
                dealer.Distance = distance->get<float>();
        }
        // Before the first one further away: ascending, equal ones in reply order.
        const auto further = std::find_if(found.begin(), found.end(),
                                          [&](const DEALER_DATA& aOther) { return aOther.Distance > dealer.Distance; });
        found.insert(further, std::move(dealer));
    }
    return found;
}

// Binds the mediator to its view once: if a view is already held, or none is found, nothing
// changes. Callbacks are set before the segment and texts are pushed, so the view can already call
// back while it is being filled.
void ContactADealerMediator::InstantiateComponent()
{
    ContactADealerBehavior* view = FindView<ContactADealerBehavior>();
    if (_View || !view)
        return;
    _View = view;
    view->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    view->OnAskForDealerData = [this] { return OnAskForDealerData(); };
    view->OnResetMapDealerData = [this] { OnResetMapDealerData(); };
    // The address is looked up at the time of the call, so a sign-in after the view was created is
    // taken into account. Without the proxy the form gets an empty text.
    view->OnAskUserEmail = [this] {
        auto* web = Retrieve<WebApiProxy>();
        return web ? web->GetAccount().getEmail() : std::string();
    };
    const auto* catalogue = Retrieve<ProductDataProxy>();
    if (catalogue && catalogue->GetCurrentSegment())
        view->SetSegmentId(catalogue->GetCurrentSegment()->SegmentID);
    // Both are called directly because the segment and locale may have been set before this view
    // existed, in which case no change note would follow to fill it.
    SetSegmentSpecificUI();
    HandleLocaleUpdated();
}

// Can run before the view exists or a segment is chosen; it then leaves the background alone, and
// InstantiateComponent calls it again once the view is bound.
void ContactADealerMediator::SetSegmentSpecificUI()
{
    BaseViewMediator::SetSegmentSpecificUI();
    ContactADealerBehavior* view = _View.Get();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const auto segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    if (!view || !view->BackgroundImage || !segment)
        return;
    // Nothing is inserted between the segment's name and BACKGROUND_SPRITE, so the constant has to
    // bring any separator itself. If no sprite is found at the path, the current image stays.
    const std::string path = "Segments/" + segment->Name + BACKGROUND_SPRITE;
    if (auto sprite = Engine::Resources::Load<Render::Sprite>(path))
        view->BackgroundImage->SetSprite(sprite);
}

// The argument is ignored and the segment is read from ProductDataProxy, so the proxy must already
// hold the new one when this is called.
void ContactADealerMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    SetSegmentSpecificUI();
}

// Builds the complete text table and hands it over in one call, so a change of language replaces
// the labels together rather than one by one.
void ContactADealerMediator::HandleLocaleUpdated()
{
    ContactADealerBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!view || !texts)
        return;
    // Collects three numbered texts in index order. The prefix "VIEW_CONTACT_DEALER_ACTION_" with
    // the suffix "_CUSTOM_INFO" asks for VIEW_CONTACT_DEALER_ACTION_0_CUSTOM_INFO, then the same
    // key with 1 and with 2. The three lists under actionButtons thus line up by position.
    auto three = [&](const std::string& aPrefix, const std::string& aSuffix) {
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < 3; ++i)
            list.push_back(TextFor(aPrefix + std::to_string(i) + aSuffix));
        return list;
    };
    nlohmann::json table = nlohmann::json::object();
    // The forms' close icon of the small button icons.
    table["closeButton"] = {{"id", "close"}, {"buttonIcon", "close"}};
    table["title"] = {{"label", TextFor("VIEW_CONTACT_DEALER_HEADER")}};
    table["defaultConfigurationSelectedText"] = {{"label", TextFor("VIEW_CONTACT_DEALER_DROPDOWN_SELECT_TEXT")}};
    table["defaultDealerSelectedText"] = {{"label", TextFor("VIEW_CONTACT_DEALER_DROPDOWN_SELECT_DEALER")}};
    table["configurationListLabel"] = {{"label", TextFor("VIEW_CONTACT_DEALER_CONFIGURATION_LABEL")}};
    table["dealerListLabel"] = {{"label", TextFor("VIEW_CONTACT_DEALER_DEALER_LABEL")}};
    table["dealerListFindDealerItem"] = {{"leftLabel", TextFor("VIEW_CONTACT_DEALER_FIND_DEALER_ITEM_LEFT")},
                                         {"rightLabel", TextFor("VIEW_CONTACT_DEALER_FIND_DEALER_ITEM_RIGHT")},
                                         {"noGPSlabel", TextFor("VIEW_CONTACT_DEALER_FIND_DEALER_ITEM_NO_GPS")}};
    table["actionButtons"] = {{"labels", three("VIEW_CONTACT_DEALER_ACTION_BUTTON_", "")},
                              {"customInfo", three("VIEW_CONTACT_DEALER_ACTION_", "_CUSTOM_INFO")},
                              {"dealerMessageTexts", three("VIEW_CONTACT_DEALER_ACTION_", "_DEALER_MESSAGE")}};
    table["datePlaceholders"] = {{"day", TextFor("VIEW_CONTACT_DEALER_DATE_INPUT_DAY")},
                                 {"month", TextFor("VIEW_CONTACT_DEALER_DATE_INPUT_MONTH")},
                                 {"year", TextFor("VIEW_CONTACT_DEALER_DATE_INPUT_YEAR")}};
    // The ids "submit" and "close" in this table are the same strings that OnClickHandler routes;
    // renaming one means changing both.
    table["submitButton"] = {{"id", "submit"}, {"label", TextFor("BTN_SUBMIT")}};
    view->SetUIData(table);
}

// Shows the form only in the CONFIGURATOR state with the CONTACT_A_DEALER substate. Leaving it
// stops the wait for dealers and rearms the silent first selection; entering it rebuilds the bike
// list and puts the dealer search back to pending.
void ContactADealerMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    const bool show = aState && aState->State == ApplicationState::CONFIGURATOR &&
                      aState->SubState == ApplicationSubState::CONTACT_A_DEALER;
    ShowView(show);
    if (!IsActive) {
        _playSelectionSound = false;
        if (ContactADealerBehavior* view = _View.Get())
            view->SetWaitForDealerData(false);
        return;
    }
    ContactADealerBehavior* view = _View.Get();
    auto* profile = Retrieve<UserProfileProxy>();
    auto* configurator = Retrieve<ConfiguratorProxy>();
    const auto* catalogue = Retrieve<ProductDataProxy>();
    const auto segment = catalogue ? catalogue->GetCurrentSegment() : nullptr;
    std::vector<ContactADealerBehavior::BIKE_CONFIG_DATA> configs;
    // Stays 0, the first bike in the list, when no saved bike matches the current configuration.
    int preselected = 0;
    if (profile && configurator && segment) {
        const auto current = configurator->GetCurrentConfig();
        for (const auto& config : profile->GetLocalConfigs(segment->SegmentID)) {
            if (!config)
                continue;
            const int slot = config->index;
            // Saved bikes may lack their ModelData; the code then comes from the configuration
            // itself and the segment from the catalogue's current one.
            const std::string code = config->ModelData ? config->ModelData->Code : config->ModelCode;
            const Segments modelSegment = config->ModelData ? config->ModelData->SegmentID : segment->SegmentID;
            configs.emplace_back(
                slot, config->Id, config->ModelName.empty() ? profile->GetDefaultBikeName(slot) : config->ModelName,
                code, config->GetModelSKU(), profile->GetFileForCompareScreenshot(segment->SegmentID, slot, slot),
                "logo_centered_" + Text::ToLowerAscii(code), modelSegment);
            // The position in the list is stored, not the slot, because null entries are skipped.
            // With slots 0, null and 2 and a current index of 2, the list holds two bikes and
            // preselected is 1.
            if (current && current->index == slot)
                preselected = static_cast<int>(configs.size()) - 1;
        }
    }
    // Old results are dropped before the form is shown again, so it does not offer dealers from an
    // earlier visit as if they were new.
    dealers.reset();
    if (view) {
        view->SetWaitForDealerData(true);
        view->PopulateConfigs(configs, preselected);
    }
    _currentDealerResult = ContactADealerBehavior::RESULT_PENDING;
    // With a known position the search starts at once. Without one the result stays pending until
    // a location note arrives: OnLocationReceived then starts the search and OnLocationFailed ends
    // the wait.
    if (_locationEnabled && _locationAvailable && _locationReceived) {
        // The position itself stays out of the log.
        AppLogger::Log("Location available");
        GetNearestDealers();
    }
    EnableOrbitCamera(false);
}

// Takes the same route as the close button, so going back also plays the sound and honours the
// stored back state.
void ContactADealerMediator::HandleGoBack(std::shared_ptr<AppStateVO> aState)
{
    BaseViewMediator::HandleGoBack(aState);
    OnClickHandler("close");
}

// The handle is reset after the view is destroyed, because InstantiateComponent refuses to bind a
// new view while one is still held.
void ContactADealerMediator::HandleCloseView()
{
    if (ContactADealerBehavior* view = _View.Get())
        Engine::Destroy(view);
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

void ContactADealerMediator::OnLocationReceived(const std::shared_ptr<LocationVO>& aLocation)
{
    if (!aLocation)
        return;
    _latitude = aLocation->Latitude;
    _longitude = aLocation->Longitude;
    // The arrival only: a device position is no log line's business.
    AppLogger::Log("LOCATION_UPDATED");
    // Read before the flags are set. Only the first position after the start or after a failure
    // searches from here; later ones just renew the coordinates, which the next search uses, for
    // instance when the form is opened again.
    const bool first = !_locationReceived;
    _locationReceived = _locationAvailable = _locationEnabled = true;
    if (first)
        GetNearestDealers();
    Track("locationFound");
}

// Ends a wait without a reply: the form gets the reason and an empty list. Clearing the flags
// makes the next position count as a first one, so the search starts again by itself when the
// location returns.
void ContactADealerMediator::OnLocationFailed(DEALER_RESULT aResult)
{
    // A search still under way is superseded by the failure.
    ++_search;
    // An empty list, not null: null stands for a search that has not finished.
    dealers = std::make_shared<const DealerDataList>();
    _locationReceived = _locationAvailable = _locationEnabled = false;
    _currentDealerResult = aResult;
}

// Takes a snapshot of the search and selection state for the form and changes nothing, so it can
// be called repeatedly while a search runs.
ContactADealerBehavior::DealerQuery ContactADealerMediator::OnAskForDealerData() const
{
    ContactADealerBehavior::DealerQuery query;
    query.Result = _currentDealerResult;
    query.Dealers = dealers;
    const auto* profile = Retrieve<UserProfileProxy>();
    if (profile && profile->UserSettings && profile->UserSettings->LastUsedDealer) {
        const DealerInfoVO& last = *profile->UserSettings->LastUsedDealer;
        // The index -1 sets this dealer apart from those in the reply, whose indexes start at 0.
        query.LastUsedDealer =
            DEALER_DATA(-1, last.vicinityId, last.name, last.address, last.city, static_cast<float>(last.distance));
    }
    query.SelectedDealerVicinityId = _selectedDealerVicinityId;
    query.MapDealer = _mapSelectedDealer;
    return query;
}

// Clears the id and the dealer together, since the DEALER_SELECTED_FROM_MAP handler sets them as a
// pair.
void ContactADealerMediator::OnResetMapDealerData()
{
    _selectedDealerVicinityId.clear();
    _mapSelectedDealer.reset();
}

// Moves a reply from a request thread to the main thread by running the action inside a coroutine
// of ApplicationProxy. The mediator is passed as a weak pointer and locked only when the action
// runs, so a reply that arrives after its destruction is dropped. A null or different proxy drops
// the action as well.
void ContactADealerMediator::OnMainThread(const std::shared_ptr<Mvc::Proxy>& aApplication,
                                          std::weak_ptr<ContactADealerMediator> aSelf,
                                          std::function<void(ContactADealerMediator&)> aAction)
{
    auto* application = dynamic_cast<ApplicationProxy*>(aApplication.get());
    if (!application)
        return;
    application->StartCoroutine(Engine::RoutineFactory([aSelf, aAction]() -> Engine::Routine {
        if (auto mediator = aSelf.lock())
            aAction(*mediator);
        // The action has already run by now; the co_await is also what makes this lambda a
        // coroutine.
        co_await Engine::WaitForNextFrame{};
    }));
}

// Called before a request starts, so the callbacks own the proxy through a shared pointer and need
// not ask the facade from another thread.
std::shared_ptr<Mvc::Proxy> ContactADealerMediator::MainThreadQueue() const
{
    Mvc::Facade* facade = GetFacade();
    std::shared_ptr<Mvc::Proxy> application = facade ? facade->RetrieveProxy(ApplicationProxy::NAME) : nullptr;
    if (!application)
        AppLogger::LogWarning("ContactADealerMediator: no ApplicationProxy; replies cannot reach the form");
    return application;
}

void ContactADealerMediator::GetNearestDealers()
{
    const auto* texts = Retrieve<LocalizationProxy>();
    // Leaves before the loading indicator starts, so no LOADING_FINISH is owed on this path.
    if (!texts)
        return;
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG_SEARCH));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, "downloadDealers", 0, false));
    dealers.reset();
    _currentDealerResult = ContactADealerBehavior::RESULT_PENDING;
    // The number identifies this search in both callbacks. If search 4 is still running when
    // search 5 starts, the reply to 4 no longer equals _search and its dealers are discarded. Only
    // equality is tested, so a wrap of the unsigned counter does no harm.
    const unsigned search = ++_search;

    const std::string countryId = texts->GetCurrentCountryID();
    // Each lookup has a fallback: no settings means the default publication id, and an unknown
    // country means an empty country code.
    const auto* settings = Retrieve<SettingsProxy>();
    const auto country = settings ? settings->GetCountryDataByID(countryId) : nullptr;
    APIService service;
    service.CountryID =
        settings ? settings->GetPublicationIDByCountryID(countryId) : SettingsProxy::DEFAULT_PUBLICATION_ID;
    // The request threads touch nothing of the mediator: they build the
    // list and hand it, tagged with its search, to the main thread.
    const std::shared_ptr<Mvc::Proxy> application = MainThreadQueue();
    std::weak_ptr<ContactADealerMediator> self = weak_from_this();
    service.GetDealers(
        country ? country->CountryCode : std::string(), texts->GetDealerService(), _latitude, _longitude,
        [application, self, search](const std::string& aReply) {
            auto found = std::make_shared<const DealerDataList>(ReadDealers(aReply));
            AppLogger::Log(std::to_string(found->size()) + " dealers downloaded");
            OnMainThread(application, self, [search, found](ContactADealerMediator& aMediator) {
                aMediator.PublishSearch(search, ContactADealerBehavior::RESULT_OK, found);
            });
        },
        [application, self, search](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE) {
            AppLogger::Log("Error in request to download dealers list.\n" + aError);
            OnMainThread(application, self, [search](ContactADealerMediator& aMediator) {
                aMediator.PublishSearch(search, ContactADealerBehavior::RESULT_ERROR,
                                        std::make_shared<const DealerDataList>());
            });
        });
}

// Runs on the main thread through OnMainThread, so the list, the result and the counter need no
// lock.
void ContactADealerMediator::PublishSearch(unsigned aSearch, DEALER_RESULT aResult,
                                           std::shared_ptr<const DealerDataList> aDealers)
{
    // Sent before the check, because an outdated search also sent its own LOADING_START and must
    // balance it.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG_SEARCH));
    // A later search (or a location failure) owns the outcome now.
    if (aSearch != _search)
        return;
    dealers = std::move(aDealers);
    _currentDealerResult = aResult;
}

// Maps the view's ids to methods; a new button needs a row here. The bike and action choices share
// one handler because all it does is play the sound.
void ContactADealerMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<ContactADealerMediator> kRoutes[] = {
        {"close", &ContactADealerMediator::OnCloseClick},
        {"submit", &ContactADealerMediator::OnSubmitClick},
        {"find_dealer", &ContactADealerMediator::OnFindDealerClick},
        {"dealer_selected", &ContactADealerMediator::OnDealerSelectedClick},
        {"config_selected", &ContactADealerMediator::OnSelectionClick},
        {"action_selected", &ContactADealerMediator::OnSelectionClick}};
    RouteButton(*this, kRoutes, aId);
}

void ContactADealerMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    Close();
}

// Needs both a dealer and a configuration from the form; if either is missing, the click makes its
// sound and nothing else happens.
void ContactADealerMediator::OnSubmitClick()
{
    PlayGenericButtonSound(false);
    ContactADealerBehavior* view = _View.Get();
    if (!view)
        return;
    const ContactADealerBehavior::FormData data = view->GetData();
    if (!data.Dealer || !data.Configuration)
        return;
    // The dealer is remembered before the mail is tried, so the choice is kept even when sign-in
    // is refused or sending fails.
    if (auto* profile = Retrieve<UserProfileProxy>()) {
        const DEALER_DATA& dealer = *data.Dealer;
        profile->SetLastUsedDealer(std::make_shared<DealerInfoVO>(dealer.VicinityId, dealer.Name, dealer.Address,
                                                                  dealer.City, dealer.Distance));
    }
    SendDealerMessage(*data.Configuration, *data.Dealer, data.Message);
}

// The back state goes out before the state change, so that it is already known when the dealer
// search opens and can lead back to this form.
void ContactADealerMediator::OnFindDealerClick()
{
    Track("findDealer");
    PlayGenericButtonSound(false);
    SendNotification(
        BikeloftNotes::FIND_DEALERS_BACK_STATE_SET,
        std::make_shared<AppStateVO>(ApplicationState::CONFIGURATOR, ApplicationSubState::CONTACT_A_DEALER));
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::FIND_DEALERS, ApplicationSubState::SELECT_DEALER));
}

void ContactADealerMediator::OnDealerSelectedClick()
{
    // The first selection after the form was hidden is silent and merely sets the flag; later ones
    // play the sound. HandleApplicationStateUpdated clears the flag again when the form is left.
    if (_playSelectionSound)
        PlayGenericButtonSound(false);
    _playSelectionSound = true;
}

void ContactADealerMediator::OnSelectionClick()
{
    PlayGenericButtonSound(false);
}

void ContactADealerMediator::Close()
{
    // The stored back state serves for one closing; without one the way leads to HOME. It is
    // copied and cleared before the notification, so a back state set in response to it is not
    // wiped.
    std::shared_ptr<AppStateVO> state =
        _backState ? _backState : std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::DEFAULT);
    _backState.reset();
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, state);
}

// Checks everything that can stop the mail first and starts the loading indicator afterwards, so a
// refused attempt leaves no indicator behind. Once the request is out, either callback ends in
// OnSendResult, which finishes the indicator under the same tag.
void ContactADealerMediator::SendDealerMessage(const ContactADealerBehavior::BIKE_CONFIG_DATA& aConfiguration,
                                               const DEALER_DATA& aDealer, const std::string& aMessage)
{
    auto* web = Retrieve<WebApiProxy>();
    const std::string id = std::to_string(aConfiguration.Id);
    if (!web || id.empty() || aDealer.VicinityId.empty())
        return;
    // Signed out, the mail would never be answered and the indicator would stay.
    Mvc::Facade* facade = GetFacade();
    if (!facade || !DealerContactActions::RequireSignIn(*facade))
        return;
    Track("sendToDealer");
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG_SEND));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, "contactADealer", 0, false));
    // The form's own texts (phone number, message) stay out of the log.
    AppLogger::Log("Send message to dealer " + aDealer.Name + "(" + aDealer.VicinityId + ") for bike " + id);
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG, TrackerUtil::Params{
                                                         {TrackerUtil::ACTION_CONTACT_DEALER, "submit_contact_dealer"},
                                                         {TrackerUtil::ACTION_BIKE_ID, id},
                                                         {TrackerUtil::ACTION_VICINITY_ID, aDealer.VicinityId},
                                                         {TrackerUtil::ACTION_SKU, aConfiguration.ModelSKU},
                                                     });
    const std::shared_ptr<Mvc::Proxy> application = MainThreadQueue();
    std::weak_ptr<ContactADealerMediator> self = weak_from_this();
    web->bikeConfigurationsEmailDealer(
        id, aDealer.VicinityId, aMessage,
        [application, self] {
            AppLogger::Log("Contact a dealer SUCCESS");
            OnMainThread(application, self, [](ContactADealerMediator& aMediator) { aMediator.OnSendResult(true); });
        },
        [application, self] {
            AppLogger::Log("Contact a dealer ERROR");
            OnMainThread(application, self, [](ContactADealerMediator& aMediator) { aMediator.OnSendResult(false); });
        });
}

// Finishes the indicator for both outcomes before the box is shown, so the box does not appear
// with the loading still marked as running.
void ContactADealerMediator::OnSendResult(bool aSent)
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG_SEND));
    auto box = std::make_shared<MessageBoxParams>();
    box->ResizeByTextSize = true;
    // The box keeps its callback until it is answered. A weak pointer keeps that from prolonging
    // the mediator's life, and an answer that comes too late is ignored.
    std::weak_ptr<ContactADealerMediator> self = shared_from_this();
    if (aSent) {
        box->Header = TextFor("VIEW_CONTACT_DEALER_THANKS_MESSAGE");
        box->Body = TextFor("VIEW_CONTACT_DEALER_THANKS_MESSAGE_BODY");
        box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
        box->Callback = [self](const std::string&, std::uint32_t aResult) {
            if (auto mediator = self.lock())
                mediator->OnMessageBoxResult(aResult);
        };
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        Track("success");
        return;
    }
    box->Header = TextFor("VIEW_CONTACT_DEALER_NOTSENT_MESSAGE");
    box->Body = TextFor("VIEW_CONTACT_DEALER_NOTSENT_MESSAGE_BODY");
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES_NO;
    // The yes and no buttons get labels for two destinations, so the answer reads as a choice of
    // where to go; OnContactDealerErrorPopupResult acts on the no button.
    box->ButtonLabels = std::map<std::uint32_t, std::string>{
        {MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_YES, TextFor("VIEW_CONTACT_DEALER_BACK_DEALER_MAP")},
        {MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_NO, TextFor("VIEW_CONTACT_DEALER_BACK_HOME")},
    };
    box->Callback = [self](const std::string&, std::uint32_t aResult) {
        if (auto mediator = self.lock())
            mediator->OnContactDealerErrorPopupResult(aResult);
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
    Track("error");
}

// After a successful mail, asks for an app rating the first time only: the flag is cleared and
// saved on the first OK, so later ones skip RATE_APP. Any other answer leaves the flag set for the
// next mail.
void ContactADealerMediator::OnMessageBoxResult(std::uint32_t aResult)
{
    if (aResult != MessageBoxBehavior::RESULT_OK)
        return;
    auto* profile = Retrieve<UserProfileProxy>();
    if (!profile || !profile->UserSettings)
        return;
    if (profile->UserSettings->FirstContactDealer)
        SendNotification(BikeloftNotes::RATE_APP);
    profile->UserSettings->FirstContactDealer = false;
    profile->SaveSettings();
}

// Only the no button, labelled as the way home, changes the state. Any other answer returns at
// once and leaves the application state as it is.
void ContactADealerMediator::OnContactDealerErrorPopupResult(std::uint32_t aResult)
{
    if (aResult != MessageBoxBehavior::RESULT_NO)
        return;
    Track("cancel");
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::DEFAULT));
}

} // namespace Bikeloft
