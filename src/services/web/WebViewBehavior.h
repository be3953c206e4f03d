#pragma once

#include "platform/engine/CopyMembers.h"
#include "platform/engine/Event.h"
#include "platform/web/WebView.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/services/web/DataDownload.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The view of the embedded web app: owns the platform web view, opens the
// packaged page, calls the page's window.webbridge.dataService and carries
// data texts to it in chunks, one a frame after the previous JavaScript
// result. Reports to one listener (the web view mediator); reports nothing
// while no page is open.
class WebViewBehavior : public Engine::ComponentT<WebViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<WebViewBehavior> aTable);

    static constexpr const char* MESSAGE_REQUEST_DATA = "requestdata";
    static constexpr int CHUNK_SIZE = 1024;
    static constexpr const char* VIEW_DATA_SERVICE = "window.webbridge.dataService.";
    static constexpr const char* MESSAGE_SCHEME = "webbridge";

    using OnViewMessage = std::function<void(const Web::WebViewMessage&)>;
    using OnLoadCompleteDelegate = std::function<void(Web::WebView&, bool, const std::string&)>;
    using OnEvalJavaScriptFinishedDelegate = std::function<void(Web::WebView&, const std::string&)>;
    using OnUpdateDelegate = std::function<void()>;
    using OnShowLoader = std::function<void(bool)>;
    using WebViewFactory = std::function<std::unique_ptr<Web::WebView>()>;

    WebViewBehavior() = default;
    // Copied by its property table (Instantiate): a copy gets no platform web view and no transfers.
    WebViewBehavior(const WebViewBehavior&) = delete;
    ~WebViewBehavior() override;

    std::string URL;
    OnViewMessage OnMessage;
    OnLoadCompleteDelegate OnLoadCompleteListener;
    OnEvalJavaScriptFinishedDelegate OnEvalJavaScriptFinishedListener;
    OnUpdateDelegate OnWebViewUpdate;
    OnShowLoader ShowLoader;
    Engine::Event<> OnCloseView;
    // Makes the platform web view; the default is the WPE view over the
    // screen serving the content folder's "WebApp". Tests set a double.
    WebViewFactory CreateWebView;

    // False (and nothing opened) for an address that is neither a packaged
    // page ("app/index.html?...") nor "about:blank".
    bool Open(const std::string& aURL);
    void Close();
    void Unload();
    void ResizeWebView(int aTop, int aLeft, int aBottom, int aRight);
    void SetUIScale(float aUIScale);
    void setPageHash(const std::string& aPage);
    void SendDataToWebView(const std::string& aData, const std::string& aType);
    void SetMenuState(bool aOpen);

    const std::string& ErrorMessage() const { return _ErrorMessage; }
    bool LoadCompleted() const { return _LoadCompleted; }
    bool CanSendData() const { return _CanSendData; }
    bool Initialized() const { return _Initialized; }
    // Created on first use, and again after Unload.
    Web::WebView* GetWebView();
    // Types with a transfer, in table order.
    std::vector<std::string> GetPendingTypes() const;

    // The page call "window.webbridge.dataService.<function>(<args>);" with
    // each argument already a JavaScript literal.
    static std::string PageCall(const std::string& aFunction, const std::vector<std::string>& aArguments);
    // A text as a JSON (and so JavaScript) string literal, ASCII only.
    static std::string Literal(const std::string& aText);
    // The byte aCount code points after aByteStart (or the end of aText).
    static std::size_t SkipCodePoints(const std::string& aText, std::size_t aByteStart, int aCount);
    static int CountCodePoints(const std::string& aText);

protected:
    void OnStart() override {}
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void OnReceivedMessage(const Web::WebViewMessage& aMessage);
    virtual void OnEvalJavaScriptFinished(const std::string& aResult);
    virtual bool OnWebViewShouldClose();
    void OnLoadComplete(bool aSuccess, const std::string& aError);

private:
    void Evaluate(const std::string& aScript);
    DataDownload* FindDownload(const std::string& aType);
    void RemoveDownload(const std::string& aType);
    void SendNextChunk();
    // The frame's keys and text into the shown page.
    void ForwardKeys();
    void UpdateImage();

    std::unique_ptr<Web::WebView> _PlatformWebView;
    std::vector<std::pair<std::string, DataDownload>> _DownloadedData;
    std::string _ErrorMessage;
    bool _Initialized = false;
    bool _LoadCompleted = false;
    bool _CanSendData = true;

protected:
    // A copy keeps the factory it was given, besides its properties.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &WebViewBehavior::CreateWebView);
    }
};
