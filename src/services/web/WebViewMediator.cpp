/*
 * Connects the application's notifications with the embedded web view: state changes open, hide or
 * replace the page, and messages from the page become state requests, notifications or browser
 * openings. A page goes through a fixed order: it is opened with a deadline and a loader, its
 * first load sets the scale and selects the page view, and hiding closes and unloads it. Two flags
 * carry this: _FirstLoad turns true once the first load after an opening has succeeded, and
 * _Loaded says that there is a page to hide. The ways back meet in Return, which chooses between
 * the remembered back state and Home.
 */
#include "src/services/web/WebViewMediator.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"
#include "platform/web/WebViewMessage.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/Memory.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <sstream>

// The page states, the page view after the first load and the page's messages;
// the data answers are in WebViewMediatorData.cpp, the dealer search and the
// location check in WebViewMediatorDealers.cpp.

namespace {

// The states that are screens of the web app, with their page views.
const std::map<std::string, std::string>& PageStates()
{
    // Built on the first call and shared afterwards. Membership matters as much as the value: a
    // state found here opens the page and reacts to Escape, while a state not found hides the
    // page. The two profile states share one page view, and the gallery entry ends in a slash
    // because PageViewOf appends the part id to it.
    static const std::map<std::string, std::string> kStates = {
        {"Impressions", "impressions"}, {"FindDealers", "findDealers"},
        {"Register", "register"},       {"EditProfilePicture", "editProfile"},
        {"EditProfile", "editProfile"}, {"AccessoriesGallery", "accessoriesGallery/"},
        {"Shopcraft", "news"},          {"ForgotPassword", "forgotPassword"},
    };
    return kStates;
}

// Writes a number for use inside a page address. The classic locale keeps the decimal separator a
// point whatever the global locale is, and the stream's default precision gives six significant
// digits, so 48.137154 becomes "48.1372" and 0.0 becomes "0".
std::string Decimal(double aValue)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << aValue;
    return out.str();
}

} // namespace

WebViewMediator::WebViewMediator(std::shared_ptr<WebAppServicesStandIn> aServices)
    : CoreViewMediator(NAME), _services(std::move(aServices))
{
    // Text keys grouped by view name. These names are not the page views of PageStates: the
    // FindDealers state selects "findDealers" there, but its texts stand under "dealers" here, so
    // the two tables cannot be looked up with each other's names.
    _ViewLocaleMapping = {
        {"shopCrafts", {"MAIN_MENU_SHOP_CRAFTS"}},
        {"impressions", {"VIEW_IMPRESSIONS_HEADER", "VIEW_IMPRESSIONS_BODY"}},
        {"dealers",
         {"VIEW_FIND_DEALER_HEADER",
          "VIEW_FIND_DEALER_HEADER_SEARCH",
          "VIEW_DEALERS_DATA_DISTANCE",
          "VIEW_DEALERS_MORE_INFO",
          "VIEW_DEALERS_LAST_UPDATE",
          "VIEW_DEALERS_WAIT_FOR_SIGNAL_MESSAGE",
          "VIEW_DEALERS_NO_GPS_MESSAGE",
          "VIEW_DEALERS_NO_DEALER_RESULTS_MESSAGE",
          "VIEW_DEALERS_ADDRESS_NOT_FOUND_MESSAGE",
          "VIEW_DEALERS_DATA_TEL",
          "VIEW_DEALERS_DATA_FAX",
          "VIEW_DEALERS_DATA_SHOPOPEN",
          "VIEW_DEALERS_DATA_SERVICEOPEN",
          "VIEW_DEALERS_DATA_RANGE",
          "VIEW_DEALERS_PLAN_ROUTE",
          "VIEW_CONTACT_DEALER_HEADER",
          "VIEW_CONTACT_DEALER_DROPDOWN_SELECT_LABEL",
          "VIEW_CONTACT_DEALER_DROPDOWN_SELECT_TEXT",
          "VIEW_CONTACT_DEALER_DEFAULT_NAME",
          "VIEW_CONTACT_DEALER_DEFAULT_PHONE",
          "VIEW_CONTACT_DEALER_DEFAULT_EMAIL",
          "VIEW_CONTACT_DEALER_CUSTOM_INFO",
          "VIEW_CONTACT_DEALER_SEND_MESSAGE",
          "VIEW_CONTACT_DEALER_SUBMIT_BUTTON",
          "VIEW_CONTACT_DEALER_REQUIRED_MESSAGE",
          "VIEW_CONTACT_DEALER_DROPDOWN_NO_BIKE",
          "VIEW_CONTACT_DEALER_DEFAULT_INFO",
          "VIEW_CONTACT_DEALER_THANKS_MESSAGE",
          "VIEW_CONTACT_DEALER_THANKS_MESSAGE_BODY",
          "MESSAGE_BOX_OK",
          "MESSAGE_BOX_NO",
          "VIEW_CONTACT_DEALER_NOTSENT_MESSAGE_BODY",
          "VIEW_CONTACT_DEALER_NOTSENT_MESSAGE",
          "VIEW_DEALERS_DISTANCE_UNIT",
          "VIEW_CONTACT_DEALER_BACK_HOME",
          "VIEW_CONTACT_DEALER_BACK_DEALER_MAP"}},
        {"register", {"VIEW_REGIDTER_HEADER"}},
        {"editProfile", {"VIEW_EDIT_PROFILE_HEADER"}},
        {"forgotPassword", {"VIEW_FORGOT_PASSWORD_HEADER"}},
    };
}

void WebViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    // The base class's handlers are registered first, and this class adds its own to the same
    // table.
    CoreViewMediator::RegisterHandlers(aHandlers);
    // A message box hides the page through the same handler as HIDE_WEB_VIEW. That handler does
    // nothing until a page has loaded, so these notifications may come at any time, also
    // repeatedly.
    aHandlers.On(ApplicationNotes::SHOW_WEB_VIEW, &WebViewMediator::HandleShowWebView)
        .On(ApplicationNotes::HIDE_WEB_VIEW, &WebViewMediator::HandleHideWebView)
        .On(MessageBoxNotes::SHOW_MESSAGE_BOX, [this](const auto&) { HandleHideWebView(); })
        .On(ApplicationNotes::MENU_STATE_UPDATED, &WebViewMediator::HandleMenuStateUpdated)
        .On(ApplicationNotes::FIND_DEALERS_BACK_STATE_SET,
            [this](const std::shared_ptr<Bikeloft::AppStateVO>& aState) { _backState = aState; })
        .On(ApplicationNotes::APPLICATION_STATE_UPDATED, &WebViewMediator::HandleApplicationStateUpdated)
        // The next request reads the Shopcraft feed in the new language.
        .On(LocalizationNotes::LOCALE_UPDATED, [this](const std::string&) { _DownloadedShopcraftsJSON.reset(); })
        .On(CoreNotes::ADDITIONAL_DATA_LOADED, [this](FeedTypes aType) {
            // The model's images came in after the page asked.
            WebViewBehavior* view = GetWebView();
            if (view && view->Initialized() && aType == FeedTypes::ASSETS) {
                const std::string impressions = Impressions();
                // Empty means that no answer could be built from what is loaded, so nothing is
                // sent from here.
                if (!impressions.empty())
                    Answer("impressions", impressions);
            }
        });
}

WebViewBehavior* WebViewMediator::GetWebView() const
{
    return _WebView.Get();
}

// Without a component in the scene the method leaves everything as it was, and the handlers that
// use the view then find none and return. It has to run again when a new component takes the place
// of a destroyed one, because the listeners belong to the component.
void WebViewMediator::InstantiateComponent()
{
    WebViewBehavior* view = Engine::GameObject::FindObjectOfType<WebViewBehavior>();
    if (!view)
        return;
    _WebView = Engine::Ref<WebViewBehavior>(view);
    // A check that ran on a component now gone ended with it.
    _locationRoutineStarted = false;
    isLocationChecking = false;
    view->OnMessage = [this](const Web::WebViewMessage& aMessage) { OnViewMessage(aMessage); };
    view->OnEvalJavaScriptFinishedListener = [this](Web::WebView&, const std::string& aResult) {
        OnEvalJavaScriptFinished(aResult);
    };
    view->OnLoadCompleteListener = [this](Web::WebView&, bool aSuccess, const std::string&) {
        OnLoadComplete(aSuccess);
    };
    view->OnWebViewUpdate = [this] { OnWebViewUpdate(); };
    view->ShowLoader = [this](bool aShow) { ShowLoader(aShow); };
    view->OnCloseView.AddListener([this] { HandleCloseViewOfPage(); });
}

// Gives the text that setPageHash receives after the first load. With part id "A12",
// AccessoriesGallery gives "accessoriesGallery/A12"; FindDealers with the flag off and position
// 48.5, 11.25 gives "findDealers/False/48.5/11.25". A state that is no page gives an empty text,
// which the caller takes as nothing to select.
std::string WebViewMediator::PageViewOf(const std::string& aState) const
{
    auto found = PageStates().find(aState);
    if (found == PageStates().end())
        return "";
    if (aState == "AccessoriesGallery")
        return found->second + _PartId;
    if (aState == "FindDealers") {
        // The flag tells the page the user may contact a dealer of another country.
        const bool flag = _services && _services->IsLoggedIn() && _services->HasOtherThanDefaultCountry() &&
                          GetCurrentSegment() != nullptr;
        return std::string("findDealers/") + (flag ? "True" : "False") + "/" + Decimal(_Latitude) + "/" +
               Decimal(_Longitude);
    }
    return found->second;
}

void WebViewMediator::HandleShowWebView(const std::shared_ptr<WebViewParams>& aParams)
{
    if (!aParams)
        return;
    // An address opens at once, without the loader, the deadline or the reset of _FirstLoad that a
    // page state brings. Without an address the call only stores the part id for a later
    // AccessoriesGallery page, so it has to come before that page's first load.
    if (!aParams->URL.empty()) {
        if (WebViewBehavior* view = GetWebView()) {
            SendNotification(ApplicationNotes::SHOW_MENU_BUTTON, false);
            view->Open(aParams->URL);
        }
        return;
    }
    // The key is tested before it is read because indexing a mutable JSON object inserts a missing
    // key. A missing id, or one that is not a string, clears the id of an earlier call.
    _PartId = aParams->Data.contains("partId") && aParams->Data["partId"].is_string()
                  ? aParams->Data["partId"].get<std::string>()
                  : std::string();
    AppLogger::Log("aParams.Data : " + _PartId);
}

// Decides for each new state whether a page is opened or the current one hidden. The state is
// stored before the location check can return early, so it is known while the check runs; in that
// case neither the page nor the back state changes here.
void WebViewMediator::HandleApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState)
{
    WebViewBehavior* view = GetWebView();
    if (!view || !aState)
        return;
    _CurrentState = aState;
    // Configurator with ContactADealer needs the location although it is no page state: once the
    // location has been checked, it goes to the branch that hides the page.
    const bool needsLocation =
        aState->State == "FindDealers" || (aState->State == "Configurator" && aState->SubState == "ContactADealer");
    if (needsLocation && !hasLocationChecked) {
        CheckLocation();
        return;
    }
    if (PageStates().count(aState->State)) {
        const std::string address = std::string(PAGE_ADDRESS) + PAGE_SEGMENT;
        AppLogger::Log("theUrl : " + address);
        if (aState->State != "FindDealers")
            Engine::Resources::UnloadUnusedAssets();
        // Has to be reset before Open, so that the next completed load counts as the first and
        // selects the page view for the new state.
        _FirstLoad = false;
        AppLogger::Log("Attempt to open a web view: {0}", address);
        SendNotification(ApplicationNotes::SHOW_MENU_BUTTON, false);
        if (!view->Open(address)) {
            PageNotLoaded("the web view cannot open " + address);
        } else {
            // The steady clock keeps the limit independent of changes to the system time.
            _LoadDeadline = std::chrono::steady_clock::now() + _LoadTimeLimit;
            ShowLoader(true);
        }
    } else {
        HandleHideWebView();
    }
    _DeltaTime = 0.0f;
    // Taken from the current record on each pass that gets here, replacing an earlier value.
    // FIND_DEALERS_BACK_STATE_SET can set another one afterwards.
    std::shared_ptr<Bikeloft::AppStateVO> record = _services ? _services->GetCurrentStateRecord() : nullptr;
    _backState = record ? record->PreviousState : nullptr;
}

// Ends the wait for a page, whichever way it went. Only the first success after an opening sets
// the scale and selects the page view; later loads just hide the loader and mark the page as
// loaded, so the page's own navigation is not sent back to its start view.
void WebViewMediator::OnLoadComplete(bool aSuccess)
{
    _LoadDeadline.reset();
    // A failure counts as a page that did not load only while no first load has succeeded. Later
    // failures take the same path as later successes.
    if (!aSuccess && !_FirstLoad) {
        WebViewBehavior* view = GetWebView();
        // The conditional makes a copy of the error text, so it stays valid while PageNotLoaded
        // closes and unloads the view.
        PageNotLoaded(view ? view->ErrorMessage() : std::string());
        return;
    }
    ShowLoader(false);
    _Loaded = true;
    if (_FirstLoad)
        return;
    _FirstLoad = true;
    WebViewBehavior* view = GetWebView();
    if (!view || !_CurrentState)
        return;
    if (view->Initialized())
        view->SetUIScale(_services ? _services->GetUIScale() : 1.0f);
    const std::string page = PageViewOf(_CurrentState->State);
    if (!page.empty())
        view->setPageHash(page);
}

void WebViewMediator::PageNotLoaded(const std::string& aWhy)
{
    AppLogger::LogWarning("WebViewMediator: the page did not load: " + aWhy);
    _LoadDeadline.reset();
    ShowLoader(false);
    if (WebViewBehavior* view = GetWebView()) {
        // Closed directly, because HandleHideWebView returns early for a page that has not loaded.
        view->Close();
        view->Unload();
    }
    // Cleared before the box is requested: SHOW_MESSAGE_BOX also reaches this mediator's own
    // handler, which then finds nothing left to hide.
    _Loaded = false;
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = NOT_LOADED_BOX;
    box->Body = TextFor("WEB_VIEW_NOT_LOADED", NOT_LOADED_TEXT);
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    // The box can outlive the mediator. The callback holds only a weak reference, so it does not
    // prolong the flag's life, and it does nothing once the mediator's flag is gone.
    std::weak_ptr<bool> alive = _alive;
    box->Callback = [this, alive](const std::string&, std::uint32_t) {
        if (alive.lock())
            Return();
    };
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

bool WebViewMediator::HandleEscape()
{
    // The key is asked for last, so Escape is looked at only in page states; a false result means
    // that it was not used here.
    if (!_CurrentState || !PageStates().count(_CurrentState->State) ||
        !Input::InputState::GetKeyDown(Input::KeyCode::Escape))
        return false;
    if (!_Loaded) {
        // Still loading: nothing of it may show up after the way back.
        _LoadDeadline.reset();
        ShowLoader(false);
        if (WebViewBehavior* view = GetWebView()) {
            view->Close();
            view->Unload();
        }
    }
    Return();
    return true;
}

void WebViewMediator::HandleHideWebView()
{
    WebViewBehavior* view = GetWebView();
    // Makes hiding repeatable: after the first call _Loaded is false and further calls return
    // here. A page still loading is not touched, which is why HandleEscape and PageNotLoaded close
    // the view themselves.
    if (!view || !_Loaded)
        return;
    view->Close();
    view->Unload();
    if (Memory::LowMemoryDevice())
        Engine::Resources::UnloadUnusedAssets();
    _CountryCode.clear();
    _Loaded = false;
}

void WebViewMediator::HandleMenuStateUpdated(MenuState aState)
{
    WebViewBehavior* view = GetWebView();
    if (!view || !_Loaded)
        return;
    // Every menu state except Close counts as open. The page is told before it is hidden, since
    // hiding unloads it.
    const bool open = aState != MenuState::Close;
    view->SetMenuState(open);
    if (open)
        HandleHideWebView();
}

void WebViewMediator::HandleCloseViewOfPage()
{
    // The view's object goes at the end of the frame; until the component is
    // found again nothing here reaches it.
    if (WebViewBehavior* view = GetWebView())
        Engine::Destroy(view->GetGameObject());
}

void WebViewMediator::ShowLoader(bool aShow)
{
    if (aShow) {
        // Start and finish carry the same name, so the finish refers to the loading that was
        // started here.
        SendNotification(CoreNotes::LOADING_START_FORCED, std::optional<std::string>(NAME));
        // Its one line: "Please wait..." while the page loads.
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false));
    } else
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
}

void WebViewMediator::RequestState(const std::string& aState, const std::string& aSubState)
{
    SendNotification(ApplicationNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
}

// Hides the page, then requests the state to go back to. The current record's previous state
// decides whether to go back at all, but the target is _backState, which may differ. With previous
// "Configurator" and a back state set, that back state is requested and then forgotten; with
// previous "Home" or "Init", no previous state or no back state, the request is Home with
// CityInit.
void WebViewMediator::Return()
{
    AppLogger::Log("_backState : " + (_backState ? _backState->State : std::string()) + " - " +
                   (_backState && _backState->PreviousState ? _backState->PreviousState->State : std::string()));
    HandleHideWebView();
    std::shared_ptr<Bikeloft::AppStateVO> record = _services ? _services->GetCurrentStateRecord() : nullptr;
    std::shared_ptr<Bikeloft::AppStateVO> previous = record ? record->PreviousState : nullptr;
    if (previous && previous->State != "Home" && previous->State != "Init" && _backState) {
        // A new record of the back state: the state proxy links the records it
        // is given, and the back state may be one it holds.
        RequestState(_backState->State, _backState->SubState);
        _backState.reset();
    } else {
        RequestState("Home", "CityInit");
    }
}

// Dispatches on the message path. A message without a path is dropped, and one with an unknown
// path is only logged.
void WebViewMediator::OnViewMessage(const Web::WebViewMessage& aMessage)
{
    if (aMessage.Path.empty())
        return;
    AppLogger::Log("OnViewMessage {0}", aMessage.Path);
    const std::string& path = aMessage.Path;
    if (path == "goBack" || path == "close") {
        Return();
    } else if (path == WebViewBehavior::MESSAGE_REQUEST_DATA) {
        HandleRequestsData(aMessage);
    } else if (path == "bikeselectview") {
        // Hidden before the state is requested, so the state change that follows finds no loaded
        // page to hide again.
        HandleHideWebView();
        RequestState("BikeSelect", "default");
    } else if (path == "configurator") {
        HandleHideWebView();
        RequestState("Configurator", "default");
    } else if (path == "selectDealer") {
        SelectDealer(aMessage);
    } else if (path == "touch") {
        auto touch = std::make_shared<TouchVO>();
        // A missing or unreadable coordinate becomes 0 and the touch is still sent.
        touch->x = static_cast<float>(ParseNumber(Arg(aMessage, "x")).value_or(0.0));
        touch->y = static_cast<float>(ParseNumber(Arg(aMessage, "y")).value_or(0.0));
        SendNotification(ApplicationNotes::MENU_TOUCH_INPUT, touch);
    } else if (path == "search") {
        // Only sets a flag; no search is started from here.
        _ShouldGetMapPosition = true;
    } else if (path == "menu") {
        if (_Loaded && GetWebView())
            GetWebView()->SetMenuState(true);
    } else if (path == "changeFilters") {
    } else if (path == "LOAD_EXTERNAL") {
        OpenExternal(aMessage);
    } else {
        AppLogger::Log("UniWebMessage {0}", aMessage.RawMessage);
    }
}

void WebViewMediator::OpenExternal(const Web::WebViewMessage& aMessage)
{
    // Everything after the first "URL=", its own query included.
    const std::size_t at = aMessage.RawMessage.find("URL=");
    const std::string address = at == std::string::npos ? std::string() : aMessage.RawMessage.substr(at + 4);
    AppLogger::Log("Received message to be displayed in browser: " + address);
    const std::string scheme = Text::ToLowerAscii(address.substr(0, address.find(':')));
    // The page may send the user to the web or to a mail program, nothing else.
    const bool allowed = address.find(':') != std::string::npos &&
                         ((scheme == "https" && address.rfind("https://", 0) == 0) || scheme == "mailto");
    if (!allowed) {
        AppLogger::LogWarning("Refused to open an address that is neither https nor mailto: " + scheme);
        return;
    }
    if (_services)
        _services->OpenUrl(address);
}

std::optional<double> WebViewMediator::ParseNumber(const std::string& aText)
{
    try {
        // Receives how many characters were read, so trailing text is rejected: "12.5" gives 12.5,
        // but "12px" stops after two of four characters and gives none. Empty and out-of-range
        // texts make stod throw, which ends in none as well.
        std::size_t used = 0;
        const double value = std::stod(aText, &used);
        if (used == aText.size())
            return value;
    } catch (...) {
    }
    return std::nullopt;
}

std::string WebViewMediator::Arg(const Web::WebViewMessage& aMessage, const std::string& aName)
{
    // A missing argument and an empty one look the same to the caller.
    auto found = aMessage.Args.find(aName);
    return found == aMessage.Args.end() ? std::string() : found->second;
}
