#include "src/services/web/WebViewMediator.h"

#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/input/LocationService.h"
#include "platform/web/WebViewMessage.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>

#include <sstream>

// The dealer search of the find-dealers page: the device location check, the
// page's position and the dealer locator's replies, the dealer chosen on the
// map and the dealer mail.

namespace {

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

// The analytics vocabulary's names (TrackerUtil) of the dealer-mail events.
constexpr const char* kCategoryConfig = "Configuration";
constexpr const char* kActionContactDealer = "contactdealer";
constexpr const char* kActionBikeId = "bike_id";
constexpr const char* kActionVicinityId = "vicinity_id";

} // namespace

void WebViewMediator::SelectDealer(const Web::WebViewMessage& aMessage)
{
    HandleHideWebView();
    const std::string id = Arg(aMessage, "dealerId");
    AppLogger::Log("Sending vicinityId: {0}", id);
    SendNotification(ApplicationNotes::DEALER_SELECTED_FROM_MAP, GetDealerInfoByVicinityId(id));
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
    if (HandleEscape())
        return;
    if (_LoadDeadline && std::chrono::steady_clock::now() >= *_LoadDeadline) {
        PageNotLoaded("no load within " + std::to_string(_LoadTimeLimit.count()) + " ms");
        return;
    }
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
        SendNotification(ApplicationNotes::LOCATION_NOT_ENABLED);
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
        SendNotification(ApplicationNotes::LOCATION_INITIALIZATION_TIMEOUT);
        StartFindDealers(false);
        Input::LocationService::Stop();
        co_return;
    }
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(NAME));
    if (Input::LocationService::GetStatus() == Input::LocationServiceStatus::Failed) {
        SendNotification(ApplicationNotes::LOCATION_NOT_AVAILABLE);
        StartFindDealers(false);
        Input::LocationService::Stop();
        co_return;
    }
    const Input::LocationInfo info = Input::LocationService::GetLastData();
    _Latitude = info.latitude;
    _Longitude = info.longitude;
    SendNotification(ApplicationNotes::LOCATION_UPDATED,
                     std::make_shared<LocationVO>(info.latitude, info.longitude, true));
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
