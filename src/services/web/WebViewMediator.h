#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/core/notes/AppStateVO.h"
#include "src/core/notes/MenuState.h"
#include "src/toolkit/views/CoreViewMediator.h"
#include "src/services/web/WebAppRecords.h"
#include "src/services/web/WebAppServicesStandIn.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class WebViewBehavior;

// A reply handed from a request thread to the main thread: put there, taken here.
class ReplySlot {
public:
    void Put(std::string aText)
    {
        std::lock_guard lock(_mutex);
        _text = std::move(aText);
    }
    std::optional<std::string> Take()
    {
        std::lock_guard lock(_mutex);
        std::optional<std::string> text = std::move(_text);
        _text.reset();
        return text;
    }

private:
    std::mutex _mutex;
    std::optional<std::string> _text;
};

namespace Web {
struct WebViewMessage;
class WebView;
} // namespace Web

// The consumer app's mediator of the embedded web app: opens the packaged
// page for the web-app states, selects the page view after the first load,
// answers the page's data requests, turns its messages into state changes,
// notifications and browser openings, and runs the dealer search with the
// device location check.
class WebViewMediator : public CoreViewMediator {
public:
    static constexpr const char* NAME = "WebViewMediator";
    static constexpr const char* PAGE_ADDRESS = "app/index.html?segment=";
    static constexpr const char* PAGE_SEGMENT = "Vintaro";
    static constexpr int LOCATION_WAITS = 15;
    static constexpr float POSITION_POLL_SECONDS = 2.0f;
    // A page not loaded by then gives way to an error box and goes back.
    static constexpr std::chrono::seconds LOAD_TIME_LIMIT{20};
    static constexpr const char* NOT_LOADED_BOX = "WebViewNotLoaded";
    static constexpr const char* NOT_LOADED_TEXT = "This page could not be loaded. Please try again later.";

    explicit WebViewMediator(std::shared_ptr<WebAppServicesStandIn> aServices);

    // Finds the one web view component in the scene and sets its listeners.
    void InstantiateComponent() override;
    void HandleApplicationReady() override { InstantiateComponent(); }

    void HandleApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void HandleHideWebView();
    // The page view the state selects after its first load (empty for none).
    std::string PageViewOf(const std::string& aState) const;

    // LOAD_TIME_LIMIT unless set (tests).
    void SetLoadTimeLimit(std::chrono::milliseconds aLimit) { _LoadTimeLimit = aLimit; }

    bool hasLocationChecked = false;
    bool isLocationChecking = false;
    WebViewBehavior* GetWebView() const;
    const std::shared_ptr<Bikeloft::AppStateVO>& GetBackState() const { return _backState; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    // A message argument (empty when missing); a number as the whole text, or none.
    static std::string Arg(const Web::WebViewMessage& aMessage, const std::string& aName);
    static std::optional<double> ParseNumber(const std::string& aText);

    // Page states and messages (WebViewMediator.cpp).
    void HandleShowWebView(const std::shared_ptr<WebViewParams>& aParams);
    void HandleMenuStateUpdated(MenuState aState);
    void HandleCloseViewOfPage();
    void OnViewMessage(const Web::WebViewMessage& aMessage);
    void OnLoadComplete(bool aSuccess);
    void OnEvalJavaScriptFinished(const std::string& aResult);
    void OnWebViewUpdate();
    void ShowLoader(bool aShow);
    // The open page did not load (an error or the time limit): closed, and an
    // error box whose OK goes back.
    void PageNotLoaded(const std::string& aWhy);
    // The way back of every page state: Escape goes where the page's close goes.
    bool HandleEscape();
    void Return();
    void RequestState(const std::string& aState, const std::string& aSubState);
    // Data answers (WebViewMediatorData.cpp).
    void HandleRequestsData(const Web::WebViewMessage& aMessage);
    // Ends a request the app cannot answer, so the page's next one is heard.
    void NoAnswer(const std::string& aType);
    // An empty text (no answer could be built) still ends the request.
    void Answer(const std::string& aType, const std::string& aText);
    std::string LocalizedTexts(const std::string& aView) const;
    std::string UserData() const;
    std::string Impressions() const;
    // Loads the Shopcraft feed once, then answers "shopCraftsOverview".
    void SendShopcraftsData();
    std::string ShopcraftsOverview() const;
    void ShopcraftDetails(const std::string& aId);
    std::string AccessoriesGallery() const;
    std::string CurrentCountry() const;
    void OpenExternal(const Web::WebViewMessage& aMessage);
    // The dealer search and the location check (WebViewMediatorDealers.cpp).
    void ContactDealer(const Web::WebViewMessage& aMessage);
    void SelectDealer(const Web::WebViewMessage& aMessage);
    std::shared_ptr<DealerInfoVO> GetDealerInfoByVicinityId(const std::string& aVicinityId) const;
    void RequestDealers();
    void RequestDealersLastUpdateDate(const std::string& aCountryCode);
    void CheckLocation();
    Engine::Routine LocationCheck();
    void StartFindDealers(bool aHasChecked);

    std::shared_ptr<WebAppServicesStandIn> _services;
    Engine::Ref<WebViewBehavior> _WebView;
    std::shared_ptr<Bikeloft::AppStateVO> _CurrentState;
    bool _FirstLoad = false;
    bool _Loaded = false;
    // Set while an opened page has not loaded yet.
    std::optional<std::chrono::steady_clock::time_point> _LoadDeadline;
    std::chrono::milliseconds _LoadTimeLimit = LOAD_TIME_LIMIT;
    // Reply slots filled on request threads and taken each frame.
    std::shared_ptr<ReplySlot> _DownloadedDealersInfo = std::make_shared<ReplySlot>();
    std::shared_ptr<ReplySlot> _DownloadedDealersLastUpdateDate = std::make_shared<ReplySlot>();
    std::string _DownloadedDealersInfoCopy;
    std::string _PartId;
    std::string _CountryCode;
    double _Latitude = 0.0;
    double _Longitude = 0.0;
    float _DeltaTime = 0.0f;
    bool _ShouldGetMapPosition = false;
    std::shared_ptr<Bikeloft::AppStateVO> _backState;
    std::map<std::string, std::vector<std::string>> _ViewLocaleMapping;
    // The dealer mail's answer, sent to the page in a later frame.
    std::shared_ptr<ReplySlot> _mailResult = std::make_shared<ReplySlot>();
    bool _locationRoutineStarted = false;
    // The Shopcraft feed's entries; none until loaded, forgotten on a new language.
    std::optional<std::vector<nlohmann::json>> _DownloadedShopcraftsJSON;
    // Lets a feed reply that comes after this mediator is gone do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
