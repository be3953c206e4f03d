#include "src/services/web/WebViewMediator.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/input/LocationService.h"
#include "platform/text/Ascii.h"
#include "platform/web/WebViewMessage.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/ConfiguratorAccess.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/services/web/WebViewNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/Memory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <sstream>

namespace {

// The states that are screens of the web app, with their page views.
const std::map<std::string, std::string>& PageStates()
{
    static const std::map<std::string, std::string> kStates = {
        {"Impressions", "impressions"}, {"FindDealers", "findDealers"},
        {"Register", "register"},       {"EditProfilePicture", "editProfile"},
        {"EditProfile", "editProfile"}, {"AccessoriesGallery", "accessoriesGallery/"},
        {"Shopcraft", "news"},          {"ForgotPassword", "forgotPassword"},
    };
    return kStates;
}

// What of the login record the page may see: never tokens or credential hashes.
constexpr std::array<const char*, 16> kProfileKeys = {"prefix",          "userId",         "firstName",   "lastName",
                                                      "emailAddress",    "city",           "culture",     "country",
                                                      "profileImageUrl", "profileUrl",     "dealerName",  "vicinityId",
                                                      "userType",        "inStoreOptions", "isTemporary", "loggedIn"};

std::vector<std::string> Split(const std::string& aText, char aSeparator)
{
    std::vector<std::string> parts;
    std::stringstream stream(aText);
    std::string part;
    while (std::getline(stream, part, aSeparator))
        parts.push_back(part);
    if (!aText.empty() && aText.back() == aSeparator)
        parts.emplace_back();
    return parts;
}

std::optional<double> ParseNumber(const std::string& aText)
{
    try {
        std::size_t used = 0;
        const double value = std::stod(aText, &used);
        if (used == aText.size())
            return value;
    } catch (...) {
    }
    return std::nullopt;
}

std::string Decimal(double aValue)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << aValue;
    return out.str();
}

// The analytics vocabulary's names (TrackerUtil) of the dealer-mail events.
constexpr const char* kCategoryConfig = "Configuration";
constexpr const char* kActionContactDealer = "contactdealer";
constexpr const char* kActionBikeId = "bike_id";
constexpr const char* kActionVicinityId = "vicinity_id";

std::string Dump(const nlohmann::json& aValue)
{
    return aValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An "_id" compares as text whether the feed wrote it as a string or a number.
std::string IdText(const nlohmann::json& aEntry)
{
    if (!aEntry.is_object() || !aEntry.contains("_id"))
        return "";
    const nlohmann::json& id = aEntry["_id"];
    return id.is_string() ? id.get<std::string>() : id.is_null() ? std::string() : id.dump();
}

std::string Arg(const Web::WebViewMessage& aMessage, const std::string& aName)
{
    auto found = aMessage.Args.find(aName);
    return found == aMessage.Args.end() ? std::string() : found->second;
}

} // namespace

WebViewMediator::WebViewMediator(std::shared_ptr<WebAppServicesStandIn> aServices)
    : CoreViewMediator(NAME), _services(std::move(aServices))
{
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
    CoreViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(WebViewNotes::SHOW_WEB_VIEW, &WebViewMediator::HandleShowWebView)
        .On(WebViewNotes::HIDE_WEB_VIEW, &WebViewMediator::HandleHideWebView)
        .On(MessageBoxNotes::SHOW_MESSAGE_BOX, [this](const auto&) { HandleHideWebView(); })
        .On(WebViewNotes::MENU_STATE_UPDATED, &WebViewMediator::HandleMenuStateUpdated)
        .On(WebViewNotes::FIND_DEALERS_BACK_STATE_SET,
            [this](const std::shared_ptr<AppStateVO>& aState) { _backState = aState; })
        .On(WebViewNotes::APPLICATION_STATE_UPDATED, &WebViewMediator::HandleApplicationStateUpdated)
        // The next request reads the Shopcraft feed in the new language.
        .On(LocalizationNotes::LOCALE_UPDATED, [this](const std::string&) { _DownloadedShopcraftsJSON.reset(); })
        .On(CoreNotes::ADDITIONAL_DATA_LOADED, [this](FeedTypes aType) {
            // The model's images came in after the page asked.
            WebViewBehavior* view = GetWebView();
            if (view && view->Initialized() && aType == FeedTypes::ASSETS) {
                const std::string impressions = Impressions();
                if (!impressions.empty())
                    Answer("impressions", impressions);
            }
        });
}

WebViewBehavior* WebViewMediator::GetWebView() const
{
    return _WebView.Get();
}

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
    if (!aParams->URL.empty()) {
        if (WebViewBehavior* view = GetWebView()) {
            SendNotification(WebViewNotes::SHOW_MENU_BUTTON, false);
            view->Open(aParams->URL);
        }
        return;
    }
    _PartId = aParams->Data.contains("partId") && aParams->Data["partId"].is_string()
                  ? aParams->Data["partId"].get<std::string>()
                  : std::string();
    AppLogger::Log("aParams.Data : " + _PartId);
}

void WebViewMediator::HandleApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    WebViewBehavior* view = GetWebView();
    if (!view || !aState)
        return;
    _CurrentState = aState;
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
        _FirstLoad = false;
        AppLogger::Log("Attempt to open a web view: {0}", address);
        SendNotification(WebViewNotes::SHOW_MENU_BUTTON, false);
        view->Open(address);
        ShowLoader(true);
    } else {
        HandleHideWebView();
    }
    _DeltaTime = 0.0f;
    std::shared_ptr<AppStateVO> record = _services ? _services->GetCurrentStateRecord() : nullptr;
    _backState = record ? record->PreviousState : nullptr;
}

void WebViewMediator::OnLoadComplete(bool aSuccess)
{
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

void WebViewMediator::HandleHideWebView()
{
    WebViewBehavior* view = GetWebView();
    if (!view || !_Loaded)
        return;
    view->Close();
    view->Unload();
    if (Memory::LowMemoryDevice())
        Engine::Resources::UnloadUnusedAssets();
    _CountryCode.clear();
    _Loaded = false;
}

void WebViewMediator::HandleMenuStateUpdated(bool aOpen)
{
    WebViewBehavior* view = GetWebView();
    if (!view || !_Loaded)
        return;
    view->SetMenuState(aOpen);
    if (aOpen)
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
    if (aShow)
        SendNotification(CoreNotes::LOADING_START_FORCED, std::optional<std::string>(NAME));
    else
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
}

void WebViewMediator::HandleNotification(const Mvc::Notification& aNotification)
{
    // The consumer app announces its states and menu with its own records:
    // read them through the services rather than skip them.
    const Mvc::Body& body = aNotification.GetBody();
    if (aNotification.GetName() == WebViewNotes::APPLICATION_STATE_UPDATED.GetName() && !body.IsNone() &&
        !body.Is<std::shared_ptr<AppStateVO>>()) {
        HandleApplicationStateUpdated(_services ? _services->GetCurrentStateRecord() : nullptr);
        return;
    }
    if (aNotification.GetName() == WebViewNotes::MENU_STATE_UPDATED.GetName() && !body.Is<bool>()) {
        if (const std::optional<bool> open = _services ? _services->IsMenuOpen() : std::nullopt)
            HandleMenuStateUpdated(*open);
        return;
    }
    CoreViewMediator::HandleNotification(aNotification);
}

void WebViewMediator::RequestState(const std::string& aState, const std::string& aSubState)
{
    if (_services && _services->RequestApplicationState(aState, aSubState))
        return;
    SendNotification(WebViewNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

void WebViewMediator::Return()
{
    AppLogger::Log("_backState : " + (_backState ? _backState->State : std::string()) + " - " +
                   (_backState && _backState->PreviousState ? _backState->PreviousState->State : std::string()));
    HandleHideWebView();
    std::shared_ptr<AppStateVO> record = _services ? _services->GetCurrentStateRecord() : nullptr;
    std::shared_ptr<AppStateVO> previous = record ? record->PreviousState : nullptr;
    if (previous && previous->State != "Home" && previous->State != "Init" && _backState) {
        if (!_services || !_services->RequestApplicationState(_backState->State, _backState->SubState))
            SendNotification(WebViewNotes::REQUEST_APPLICATION_STATE_CHANGE, _backState);
        _backState.reset();
    } else {
        RequestState("Home", "CityInit");
    }
}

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
        HandleHideWebView();
        RequestState("BikeSelect", "default");
    } else if (path == "configurator") {
        HandleHideWebView();
        RequestState("Configurator", "default");
    } else if (path == "selectDealer") {
        SelectDealer(aMessage);
    } else if (path == "touch") {
        auto touch = std::make_shared<TouchVO>();
        touch->x = static_cast<float>(ParseNumber(Arg(aMessage, "x")).value_or(0.0));
        touch->y = static_cast<float>(ParseNumber(Arg(aMessage, "y")).value_or(0.0));
        SendNotification(WebViewNotes::MENU_TOUCH_INPUT, touch);
    } else if (path == "search") {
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

void WebViewMediator::SelectDealer(const Web::WebViewMessage& aMessage)
{
    HandleHideWebView();
    const std::string id = Arg(aMessage, "dealerId");
    AppLogger::Log("Sending vicinityId: {0}", id);
    SendNotification(WebViewNotes::DEALER_SELECTED_FROM_MAP, GetDealerInfoByVicinityId(id));
    RequestState("Configurator", "ContactADealer");
}

std::shared_ptr<DealerInfoVO> WebViewMediator::GetDealerInfoByVicinityId(const std::string& aVicinityId) const
{
    if (_DownloadedDealersInfoCopy.empty())
        return nullptr;
    const nlohmann::json reply = nlohmann::json::parse(_DownloadedDealersInfoCopy, nullptr, false);
    if (!reply.is_object() || !reply.contains("Results") || !reply["Results"].is_array())
        return nullptr;
    auto text = [](const nlohmann::json& aDealer, const char* aKey) {
        return aDealer.contains(aKey) && aDealer[aKey].is_string() ? aDealer[aKey].get<std::string>() : std::string();
    };
    for (const nlohmann::json& dealer : reply["Results"]) {
        if (!dealer.is_object() || text(dealer, "VicinityId") != aVicinityId)
            continue;
        auto info = std::make_shared<DealerInfoVO>();
        info->vicinityId = aVicinityId;
        info->name = text(dealer, "Name");
        info->address = text(dealer, "Address");
        info->city = text(dealer, "City");
        info->distance =
            dealer.contains("Distance") && dealer["Distance"].is_number() ? dealer["Distance"].get<double>() : 0.0;
        return info;
    }
    return nullptr;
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

void WebViewMediator::HandleRequestsData(const Web::WebViewMessage& aMessage)
{
    auto type = aMessage.Args.find("type");
    if (type == aMessage.Args.end())
        return;
    AppLogger::Log("request:" + type->second);
    ShowLoader(true);
    AppLogger::Log("WebViewMediator.HandleRequestsData theType = " + type->second);
    const std::string& kind = type->second;
    if (kind == "localized") {
        Answer(kind, LocalizedTexts(Arg(aMessage, "view")));
    } else if (kind == "userData") {
        Answer(kind, UserData());
    } else if (kind == "impressions") {
        Answer(kind, Impressions());
    } else if (kind == "contactDealer") {
        ContactDealer(aMessage);
    } else if (kind == "shopCraftsOverview") {
        SendShopcraftsData();
    } else if (kind == "shopCraftsDetails") {
        ShopcraftDetails(Arg(aMessage, "_id"));
    } else if (kind == "accessoriesGallery") {
        Answer(kind, AccessoriesGallery());
    } else if (kind == "currentCountry") {
        Answer(kind, CurrentCountry());
    } else {
        NoAnswer(kind);
    }
}

void WebViewMediator::Answer(const std::string& aType, const std::string& aText)
{
    if (WebViewBehavior* view = GetWebView())
        view->SendDataToWebView(aText, aType);
}

void WebViewMediator::NoAnswer(const std::string& aType)
{
    // An empty text ends the transfer at once.
    Answer(aType, "");
}

std::string WebViewMediator::LocalizedTexts(const std::string& aView) const
{
    auto keys = _ViewLocaleMapping.find(aView);
    if (keys == _ViewLocaleMapping.end())
        return "";
    const LocalizationProxy* localization = Retrieve<LocalizationProxy>();
    auto textOf = [&](const std::string& aKey) {
        return localization ? localization->GetText(aKey, "NA") : std::string("NA");
    };
    nlohmann::json texts = nlohmann::json::object();
    for (const std::string& key : keys->second)
        texts[key] = textOf(key);
    if (aView.find("dealers") != std::string::npos) {
        const bool selecting = _CurrentState && _CurrentState->SubState == "SelectDealer";
        texts["VIEW_DEALERS_SELECT_DEALER"] =
            textOf(selecting ? "VIEW_DEALERS_SELECT_DEALER" : "VIEW_DEALERS_CONTACT_DEALER");
    }
    std::string json = texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (aView.find("impressions") != std::string::npos) {
        std::string name;
        if (GetCurrentModel() && GetCurrentModel()->ModelDetails)
            name = GetCurrentModel()->ModelDetails->ProductName;
        name = Text::ToUpperAscii(name);
        // The name goes in as JSON text, so it cannot break the document.
        const std::string literal = nlohmann::json(name).dump();
        const std::string inner = literal.substr(1, literal.size() - 2);
        for (std::size_t at = json.find("{0}"); at != std::string::npos; at = json.find("{0}", at + inner.size()))
            json.replace(at, 3, inner);
    }
    return json;
}

std::string WebViewMediator::Impressions() const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue || !GetCurrentModel())
        return "";
    std::shared_ptr<ModelVO> model = catalogue->GetModelByCode(GetCurrentModel()->Code, 0);
    if (!model || model->Assets.empty())
        return "";
    nlohmann::json images = nlohmann::json::array();
    nlohmann::json videos = nlohmann::json::array();
    for (const auto& asset : model->Assets) {
        if (!asset)
            continue;
        if (asset->AssetType == ModelAssetVO::ASSET_TYPE::IMAGE)
            images.push_back({{"url", asset->URL}});
        else if (asset->AssetType == ModelAssetVO::ASSET_TYPE::VIDEO)
            videos.push_back({{"id", asset->URL}});
    }
    return nlohmann::json({{"images", images}, {"video", videos}})
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WebViewMediator::SendShopcraftsData()
{
    if (_DownloadedShopcraftsJSON) {
        Answer("shopCraftsOverview", ShopcraftsOverview());
        return;
    }
    AppLogger::Log("SendShopcraftsData");
    auto* loader = Retrieve<CachingLoaderProxy>();
    if (!loader) {
        NoAnswer("shopCraftsOverview");
        return;
    }
    // The reply may come after this mediator is gone.
    std::weak_ptr<bool> alive = _alive;
    auto item = std::make_shared<FeedItemVO>(
        "shopcrafts", FeedTypes::SHOPCRAFTS,
        [this, alive](const std::string&, FeedTypes, const std::string& aText) {
            if (alive.expired())
                return;
            const nlohmann::json entries = nlohmann::json::parse(aText, nullptr, false);
            if (!entries.is_array()) {
                AppLogger::LogWarning("OnCachingDataLoadingFailed: the Shopcraft feed holds no list of entries");
                NoAnswer("shopCraftsOverview");
                return;
            }
            _DownloadedShopcraftsJSON = std::vector<nlohmann::json>();
            for (const nlohmann::json& entry : entries) {
                if (entry.is_object())
                    _DownloadedShopcraftsJSON->push_back(entry);
            }
            AppLogger::Log("Downloaded Shop Crafts!");
            Answer("shopCraftsOverview", ShopcraftsOverview());
        },
        [this, alive](const std::string& aMessage, FeedTypes) {
            if (alive.expired())
                return;
            AppLogger::Log("OnCachingDataLoadingFailed " + aMessage);
            NoAnswer("shopCraftsOverview");
        });
    loader->AddRequest(item);
    loader->SetCurrentSegmentFolder(SegmentTables::NameByEnum(Segments::VINTARO));
    loader->StartLoading(1, 1);
}

std::string WebViewMediator::ShopcraftsOverview() const
{
    if (!_DownloadedShopcraftsJSON || _DownloadedShopcraftsJSON->empty())
        return "";
    nlohmann::json overview = nlohmann::json::array();
    for (const nlohmann::json& entry : *_DownloadedShopcraftsJSON) {
        nlohmann::json images = nlohmann::json::array();
        if (entry.contains("images") && entry["images"].is_array() && !entry["images"].empty())
            images.push_back(entry["images"][0]);
        overview.push_back({{"_id", entry.contains("_id") ? entry["_id"] : nlohmann::json()},
                            {"title", entry.contains("title") ? entry["title"] : nlohmann::json()},
                            {"images", images}});
    }
    return Dump(overview);
}

void WebViewMediator::ShopcraftDetails(const std::string& aId)
{
    if (!_DownloadedShopcraftsJSON) {
        NoAnswer("shopCraftsDetails");
        return;
    }
    auto found = std::find_if(_DownloadedShopcraftsJSON->begin(), _DownloadedShopcraftsJSON->end(),
                              [&](const nlohmann::json& aEntry) { return IdText(aEntry) == aId; });
    Answer("shopCraftsDetails", found == _DownloadedShopcraftsJSON->end() ? std::string() : Dump(*found));
    if (_services)
        _services->TrackPage("Shopcraft:" + aId);
}

std::string WebViewMediator::AccessoriesGallery() const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    Mvc::Facade* facade = GetFacade();
    auto* configurator =
        facade ? dynamic_cast<ConfiguratorAccess*>(facade->RetrieveProxy(ConfiguratorAccess::PROXY_NAME).get())
               : nullptr;
    if (!catalogue || !configurator)
        return "";
    std::shared_ptr<ModelConfigVO> config = configurator->GetCurrentConfig();
    std::vector<std::string> codes;
    for (const auto& part : config ? config->Parts : std::vector<std::shared_ptr<PartVO>>()) {
        if (!part)
            continue;
        std::string code = part->ID;
        // A part in several colours is shown in the one chosen.
        if (part->Colors.size() > 1) {
            const auto& colour = part->Colors[static_cast<std::size_t>(part->GetSelectedColorIndex())];
            if (colour && !colour->VariationPartCode.empty())
                code = colour->VariationPartCode;
        }
        codes.push_back(code);
    }
    return catalogue->GetAccessoryData(codes).value_or("");
}

std::string WebViewMediator::CurrentCountry() const
{
    std::optional<std::string> name = _services ? _services->GetCurrentCountryName() : std::nullopt;
    return name ? Dump({{"CountryName", *name}}) : std::string();
}

std::string WebViewMediator::UserData() const
{
    if (!_services || !_services->HasWebApi())
        return "";
    const nlohmann::json record = _services->GetLoginRecord();
    if (!record.is_object())
        return "";
    nlohmann::json profile = nlohmann::json::object();
    for (const char* key : kProfileKeys) {
        if (record.contains(key) && !record[key].is_null())
            profile[key] = record[key];
    }
    AppLogger::LogWarning("userData requested in state " + (_CurrentState ? _CurrentState->State : std::string()));
    return profile.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WebViewMediator::ContactDealer(const Web::WebViewMessage& aMessage)
{
    const std::string bikeId = Arg(aMessage, "BikeId");
    const std::string vicinityId = Arg(aMessage, "VicinityId");
    const std::string customInfo = Arg(aMessage, "CustomInfo");
    AppLogger::Log("BikeId:" + bikeId);
    AppLogger::Log("VicinityId:" + vicinityId);
    AppLogger::Log("CustomInfo:" + customInfo);
    if (!_services || !_services->HasWebApi() || bikeId.empty() || vicinityId.empty()) {
        NoAnswer("contactDealer");
        return;
    }
    _services->TrackEvent(
        kCategoryConfig,
        {{kActionContactDealer, "submit_find_dealer"}, {kActionBikeId, bikeId}, {kActionVicinityId, vicinityId}});
    std::weak_ptr<ReplySlot> slot = _mailResult;
    _services->EmailDealer(bikeId, vicinityId, customInfo, [slot](bool aSuccess, const std::string&) {
        if (auto result = slot.lock())
            result->Put(aSuccess ? "true" : "false");
    });
}

void WebViewMediator::OnWebViewUpdate()
{
    if (std::optional<std::string> mail = _mailResult->Take()) {
        Answer("contactDealer", std::string("{ \"success\" : \"") + *mail + "\" }");
        if (_services)
            _services->TrackEvent(kCategoryConfig, {{kActionContactDealer, *mail == "true" ? "success" : "error"}});
    }
    if (!_CurrentState || _CurrentState->State != "FindDealers")
        return;
    if (std::optional<std::string> dealers = _DownloadedDealersInfo->Take(); dealers && !dealers->empty()) {
        Answer("dealers", *dealers);
        _DownloadedDealersInfoCopy = *dealers;
    }
    if (std::optional<std::string> date = _DownloadedDealersLastUpdateDate->Take(); date && !date->empty())
        Answer("dealersLastUpdateDate", *date);
    if (!_ShouldGetMapPosition)
        return;
    _DeltaTime += Engine::Time::GetDeltaTime();
    if (_DeltaTime > POSITION_POLL_SECONDS) {
        if (WebViewBehavior* view = GetWebView()) {
            if (Web::WebView* web = view->GetWebView()) {
                web->EvaluateJavaScript("getData(\"position\");");
                web->EvaluateJavaScript("getData(\"dealersLastUpdateDate\");");
            }
        }
        _DeltaTime = 0.0f;
    }
}

void WebViewMediator::OnEvalJavaScriptFinished(const std::string& aResult)
{
    AppLogger::Log("OnEvalJavaScriptFinished result" + aResult);
    if (aResult.empty() || aResult == "null" || aResult == "undefined")
        return;
    const std::vector<std::string> parts = Split(aResult, ':');
    if (parts.size() < 2)
        return;
    const std::string& kind = parts[0];
    const std::string& value = parts[1];
    if (kind == "country") {
        if (value != "undefined" && value != "null")
            _CountryCode = value;
    } else if (kind == "position") {
        const std::vector<std::string> place = Split(value, ' ');
        if (place.empty() || place[0] == "undefined" || place[0] == "null")
            return;
        std::optional<double> latitude = place.size() >= 3 ? ParseNumber(place[1]) : std::nullopt;
        std::optional<double> longitude = place.size() >= 3 ? ParseNumber(place[2]) : std::nullopt;
        if (!latitude || !longitude) {
            AppLogger::LogWarning("The page sent a position that does not read: " + value);
            return;
        }
        _ShouldGetMapPosition = false;
        _CountryCode = place[0];
        _Latitude = *latitude;
        _Longitude = *longitude;
        RequestDealers();
    } else if (kind == "dealersLastUpdateDate") {
        const std::string country = Split(value, ' ').empty() ? std::string() : Split(value, ' ')[0];
        if (country.empty() || country == "undefined" || country == "null")
            return;
        _CountryCode = country;
        AppLogger::Log("onEvalFinished dealersLastUpdateDate _CountryCode=" + country);
        RequestDealersLastUpdateDate(country);
    }
}

void WebViewMediator::RequestDealers()
{
    if (!_services)
        return;
    AppLogger::Log("request dealers");
    std::weak_ptr<ReplySlot> slot = _DownloadedDealersInfo;
    _services->GetDealers(_CountryCode, _Latitude, _Longitude, [slot](bool aSuccess, const std::string& aText) {
        if (!aSuccess) {
            AppLogger::Log("API ERROR: {0}", aText);
            return;
        }
        if (auto reply = slot.lock())
            reply->Put(aText);
    });
}

void WebViewMediator::RequestDealersLastUpdateDate(const std::string& aCountryCode)
{
    if (!_services)
        return;
    AppLogger::Log("request getDealersLastUpdateDate");
    std::weak_ptr<ReplySlot> slot = _DownloadedDealersLastUpdateDate;
    _services->GetDealersLastUpdateDate(aCountryCode, [slot](bool aSuccess, const std::string& aText) {
        if (!aSuccess) {
            AppLogger::Log("API ERROR: {0}", aText);
            return;
        }
        if (auto reply = slot.lock())
            reply->Put(aText);
    });
}

void WebViewMediator::CheckLocation()
{
    if (hasLocationChecked) {
        StartFindDealers(true);
        return;
    }
    _Latitude = 0.0;
    if (_locationRoutineStarted)
        return;
    WebViewBehavior* view = GetWebView();
    if (!view)
        return;
    _locationRoutineStarted = true;
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(NAME));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GPS));
    view->StartCoroutine(LocationCheck());
}

Engine::Routine WebViewMediator::LocationCheck()
{
    isLocationChecking = true;
    if (!Input::LocationService::IsEnabledByUser()) {
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
        SendNotification(WebViewNotes::LOCATION_NOT_ENABLED);
        StartFindDealers(false);
        co_return;
    }
    Input::LocationService::Start();
    int wait = LOCATION_WAITS;
    while (Input::LocationService::GetStatus() == Input::LocationServiceStatus::Initializing && wait > 0) {
        AppLogger::Log("Waiting for location service initialization..." + std::to_string(wait));
        co_await Engine::WaitForSeconds{1.0f};
        --wait;
    }
    if (wait < 1) {
        AppLogger::Log("Timeout waiting for location service initialization");
        SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
        SendNotification(WebViewNotes::LOCATION_INITIALIZATION_TIMEOUT);
        StartFindDealers(false);
        Input::LocationService::Stop();
        co_return;
    }
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
    if (Input::LocationService::GetStatus() == Input::LocationServiceStatus::Failed) {
        SendNotification(WebViewNotes::LOCATION_NOT_AVAILABLE);
        StartFindDealers(false);
        Input::LocationService::Stop();
        co_return;
    }
    const Input::LocationInfo info = Input::LocationService::GetLastData();
    _Latitude = info.latitude;
    _Longitude = info.longitude;
    SendNotification(WebViewNotes::LOCATION_UPDATED, std::make_shared<LocationVO>(info.latitude, info.longitude, true));
    // The arrival only: the device position stays out of the log.
    AppLogger::Log("Location (" + std::to_string(wait) + "): received");
    Input::LocationService::Stop();
    StartFindDealers(true);
}

void WebViewMediator::StartFindDealers(bool aHasChecked)
{
    hasLocationChecked = true;
    isLocationChecking = false;
    _locationRoutineStarted = false;
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GPS));
    if (_CurrentState && _CurrentState->State == "FindDealers")
        HandleApplicationStateUpdated(_CurrentState);
    hasLocationChecked = aHasChecked;
}
