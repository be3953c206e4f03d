/*
 * Shows a packaged page in a web view, draws it through a raw image and carries data texts and
 * keys to it. Open loads the page and OnLoadComplete shows it, while OnUpdate runs the frame's
 * work: listener, next chunk, keys, image. The page asks for data by message, SendDataToWebView
 * stores the answer, and SendNextChunk passes it on in pieces. _Initialized marks an open page;
 * the message, script and update handlers do nothing without it. _CanSendData holds back a chunk
 * until a script has finished.
 */
#include "src/services/web/WebViewBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputState.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RawImage.h"
#include "platform/web/AppScheme.h"
#include "platform/web/WpeWebView.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// In UTF-8 the bytes after the first of a code point have the form 10xxxxxx. For é, stored as C3
// A9, the test is false for C3 and true for A9.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::unique_ptr<Web::WebView> MakeDefaultWebView()
{
    Web::WpeWebView::Options options;
    // A screen size of 0 still gives a view of at least one pixel each way.
    options.Width = std::max(1, Engine::Screen::GetWidth());
    options.Height = std::max(1, Engine::Screen::GetHeight());
    options.AppFolder = Engine::Resources::GetRoot() / "WebApp";
    if (const std::filesystem::path generated = Engine::Resources::GetGeneratedRoot(); !generated.empty())
        options.GeneratedAppFolder = generated / "WebApp";
    return Web::WpeWebView::Create(options);
}

} // namespace

void WebViewBehavior::DescribeProperties(Engine::PropertyTable<WebViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
}

WebViewBehavior::~WebViewBehavior() = default;

std::string WebViewBehavior::Literal(const std::string& aText)
{
    // ASCII-escaped: nothing of the text can end the literal or the call, and
    // a broken byte becomes U+FFFD instead of failing the call.
    return nlohmann::json(aText).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

// Arguments are pasted in as they are, so each must already be valid script: texts go through
// Literal, numbers as digits.
std::string WebViewBehavior::PageCall(const std::string& aFunction, const std::vector<std::string>& aArguments)
{
    std::string call = std::string(VIEW_DATA_SERVICE) + aFunction + "(";
    for (std::size_t i = 0; i < aArguments.size(); ++i) {
        if (i > 0)
            call += ",";
        call += aArguments[i];
    }
    return call + ");";
}

// Returns the byte position aCount code points after aByteStart, or the text's size when fewer are
// left. aByteStart must be the first byte of a code point. In "aéb" (61 C3 A9 62), two code points
// from 0 end at byte 3.
std::size_t WebViewBehavior::SkipCodePoints(const std::string& aText, std::size_t aByteStart, int aCount)
{
    std::size_t at = aByteStart;
    for (int taken = 0; taken < aCount && at < aText.size(); ++taken) {
        ++at;
        while (at < aText.size() && IsContinuationByte(aText[at]))
            ++at;
    }
    return at;
}

// Each code point has exactly one byte that is no continuation byte, so "aéb" counts 3 for its 4
// bytes.
int WebViewBehavior::CountCodePoints(const std::string& aText)
{
    return static_cast<int>(std::count_if(aText.begin(), aText.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Creates the view on first use and returns the same one until Unload or OnDestroy drops it. After
// a failed creation the pointer stays null, so the next call tries again.
Web::WebView* WebViewBehavior::GetWebView()
{
    if (_PlatformWebView)
        return _PlatformWebView.get();
    _PlatformWebView = CreateWebView ? CreateWebView() : MakeDefaultWebView();
    if (!_PlatformWebView) {
        AppLogger::LogError("WebViewBehavior: the platform web view cannot be created");
        return nullptr;
    }
    Web::WebView& view = *_PlatformWebView;
    // Only the bridge's own scheme: a page message is a navigation to it.
    view.AddMessageScheme(MESSAGE_SCHEME);
    view.SetInsets({});
    // The handlers hold a bare this; the view is owned by this object and must not outlive it.
    view.SetMessageHandler([this](const Web::WebViewMessage& aMessage) { OnReceivedMessage(aMessage); });
    view.SetLoadCompleteHandler([this](bool aSuccess, const std::string& aError) { OnLoadComplete(aSuccess, aError); });
    view.SetShouldCloseHandler([this] { return OnWebViewShouldClose(); });
    view.SetJavaScriptFinishedHandler([this](const std::string& aResult) { OnEvalJavaScriptFinished(aResult); });
    view.Hide();
    view.SetTransparentBackground(true);
    view.CleanCache();
    return _PlatformWebView.get();
}

// The address is checked before the view is touched, so a refused one leaves the current page as
// it was. "app/index.html" passes; a text with a colon does not, except about:blank.
bool WebViewBehavior::Open(const std::string& aURL)
{
    if (aURL.empty())
        return false;
    // Packaged pages and a blank page only: the engine is not kept current
    // enough to show pages from elsewhere.
    std::string address;
    if (aURL == "about:blank") {
        address = aURL;
    } else if (aURL.find(':') == std::string::npos && aURL.rfind("app/", 0) == 0) {
        address = Web::AppScheme::UrlOf(aURL);
    } else {
        AppLogger::LogError("WebViewBehavior: refused to open {0}: only packaged pages and about:blank are shown",
                            aURL);
        return false;
    }
    Web::WebView* view = GetWebView();
    if (!view)
        return false;
    URL = aURL;
    view->CleanCache();
    view->Stop();
    if (!view->Load(address)) {
        AppLogger::LogError("WebViewBehavior: the web view refused {0}", address);
        return false;
    }
    // Hidden until OnLoadComplete reports success, so a half-loaded page is not seen.
    // _LoadCompleted also keeps keys away from the page until then.
    view->Hide();
    _Initialized = true;
    _LoadCompleted = false;
    return true;
}

// A load that ends after Close is ignored. On failure the view stays hidden, but the listener is
// told in both cases.
void WebViewBehavior::OnLoadComplete(bool aSuccess, const std::string& aError)
{
    if (!_Initialized || !_PlatformWebView)
        return;
    if (aSuccess) {
        _PlatformWebView->SetInsets({});
        _PlatformWebView->Show();
        _LoadCompleted = true;
    } else {
        AppLogger::LogWarning("Something wrong in webview loading: " + aError);
        _ErrorMessage = aError;
    }
    if (OnLoadCompleteListener)
        OnLoadCompleteListener(*_PlatformWebView, aSuccess, aError);
}

// Stops and hides the page but keeps the web view for the next Open; Unload is what frees it.
void WebViewBehavior::Close()
{
    if (!_Initialized)
        return;
    if (_PlatformWebView) {
        _PlatformWebView->Stop();
        _PlatformWebView->Hide();
    }
    _Initialized = false;
    // Nothing pending survives the page: a request the app never answered
    // would otherwise block its type for good.
    _DownloadedData.clear();
    // The finish of a script still running is ignored once _Initialized is false, so the flag is
    // restored here.
    _CanSendData = true;
    UpdateImage();
    if (ShowLoader)
        ShowLoader(false);
}

void WebViewBehavior::Unload()
{
    _PlatformWebView.reset();
    // With the view gone, this takes its last texture off the image.
    UpdateImage();
}

void WebViewBehavior::OnDestroy()
{
    _PlatformWebView.reset();
    CoreViewBehavior::OnDestroy();
}

void WebViewBehavior::ResizeWebView(int aTop, int aLeft, int aBottom, int aRight)
{
    if (_Initialized && _PlatformWebView)
        _PlatformWebView->SetInsets({aTop, aLeft, aBottom, aRight});
}

// Without a view the script is dropped; none is created for it.
void WebViewBehavior::Evaluate(const std::string& aScript)
{
    if (_PlatformWebView)
        _PlatformWebView->EvaluateJavaScript(aScript);
}

void WebViewBehavior::SetUIScale(float aUIScale)
{
    Evaluate(PageCall("setUIScale", {nlohmann::json(static_cast<double>(aUIScale)).dump()}));
}

void WebViewBehavior::setPageHash(const std::string& aPage)
{
    Evaluate(PageCall("openPage", {Literal(aPage)}));
}

// The pointer leads into _DownloadedData, so treat it as stale once an entry is added or removed.
DataDownload* WebViewBehavior::FindDownload(const std::string& aType)
{
    for (auto& [type, download] : _DownloadedData) {
        if (type == aType)
            return &download;
    }
    return nullptr;
}

void WebViewBehavior::RemoveDownload(const std::string& aType)
{
    std::erase_if(_DownloadedData, [&](const auto& aEntry) { return aEntry.first == aType; });
}

// Returns copies, so a caller can answer each type while the list itself changes. Transfers
// already under way are included.
std::vector<std::string> WebViewBehavior::GetPendingTypes() const
{
    std::vector<std::string> types;
    for (const auto& entry : _DownloadedData)
        types.push_back(entry.first);
    return types;
}

// Stores the text and announces it; the chunks follow from OnUpdate. A type the page never asked
// for gets an entry of its own, and a second text for a type under way replaces the first and
// starts again at 0.
void WebViewBehavior::SendDataToWebView(const std::string& aData, const std::string& aType)
{
    if (!_Initialized)
        return;
    DataDownload* download = FindDownload(aType);
    if (!download) {
        _DownloadedData.emplace_back(aType, DataDownload(Web::WebViewMessage(), "", 0));
        download = &_DownloadedData.back().second;
    }
    download->data = aData;
    download->index = 0;
    download->byteOffset = 0;
    download->length = CountCodePoints(aData);
    download->isSending = true;
    // An update that found only unanswered requests has cleared this flag without running a
    // script, so no finish would set it again.
    _CanSendData = true;
    Evaluate(PageCall("startData", {Literal(aType)}));
    // SendNextChunk passes over empty texts, so such a transfer would never end there.
    if (aData.empty()) {
        // Nothing to carry: the transfer ends at once, so the type is free again.
        RemoveDownload(aType);
        Evaluate(PageCall("endData", {Literal(aType)}));
        if (ShowLoader)
            ShowLoader(false);
    }
}

void WebViewBehavior::SetMenuState(bool aOpen)
{
    OnCloseView.Invoke();
}

void WebViewBehavior::OnReceivedMessage(const Web::WebViewMessage& aMessage)
{
    if (!_Initialized)
        return;
    if (aMessage.Path == MESSAGE_REQUEST_DATA) {
        auto type = aMessage.Args.find("type");
        if (type != aMessage.Args.end()) {
            if (FindDownload(type->second)) {
                AppLogger::Log("Request of type {0} still in progress", type->second);
                return;
            }
            // Recorded before OnMessage runs, so a listener that answers at once finds this entry.
            // Until the entry is removed, further requests of the type are dropped above.
            _DownloadedData.emplace_back(type->second, DataDownload(aMessage, "", 0));
        }
    }
    if (OnMessage)
        OnMessage(aMessage);
}

// The finish of a script is what allows the next chunk, which keeps the transfer at the page's
// pace.
void WebViewBehavior::OnEvalJavaScriptFinished(const std::string& aResult)
{
    if (!_Initialized || !_PlatformWebView)
        return;
    _CanSendData = true;
    if (OnEvalJavaScriptFinishedListener)
        OnEvalJavaScriptFinishedListener(*_PlatformWebView, aResult);
}

bool WebViewBehavior::OnWebViewShouldClose()
{
    // The page closes only through the app.
    return false;
}

// The listener goes first, so data it supplies can leave in the same frame. The image comes last
// and is updated even when the listener closed the page.
void WebViewBehavior::OnUpdate()
{
    if (!_Initialized)
        return;
    if (OnWebViewUpdate)
        OnWebViewUpdate();
    // The listener may have closed the page.
    if (_Initialized && !_DownloadedData.empty())
        SendNextChunk();
    if (_Initialized)
        ForwardKeys();
    UpdateImage();
}

void WebViewBehavior::ForwardKeys()
{
    // Keys go to the page only while it is shown, so nothing typed reaches a
    // page the user cannot see. Printable keys arrive as the frame's text.
    using Input::KeyCode;
    static constexpr KeyCode kKeys[] = {
        KeyCode::Backspace,   KeyCode::Tab,          KeyCode::Return,       KeyCode::Escape,      KeyCode::Delete,
        KeyCode::KeypadEnter, KeyCode::UpArrow,      KeyCode::DownArrow,    KeyCode::RightArrow,  KeyCode::LeftArrow,
        KeyCode::Insert,      KeyCode::Home,         KeyCode::End,          KeyCode::PageUp,      KeyCode::PageDown,
        KeyCode::RightShift,  KeyCode::LeftShift,    KeyCode::RightControl, KeyCode::LeftControl, KeyCode::RightAlt,
        KeyCode::LeftAlt,     KeyCode::RightCommand, KeyCode::LeftCommand,
    };
    if (!_LoadCompleted || !_PlatformWebView || !_PlatformWebView->IsVisible())
        return;
    // Presses, then text, then releases: a key pressed and released within one frame still reaches
    // the page in that order.
    for (KeyCode key : kKeys) {
        if (Input::InputState::GetKeyDown(key))
            _PlatformWebView->SendKeyEvent(key, true);
    }
    if (!Input::InputState::GetInputString().empty())
        _PlatformWebView->SendText(Input::InputState::GetInputString());
    for (KeyCode key : kKeys) {
        if (Input::InputState::GetKeyUp(key))
            _PlatformWebView->SendKeyEvent(key, false);
    }
}

void WebViewBehavior::SendNextChunk()
{
    if (!_CanSendData)
        return;
    // Cleared even when no text is ready; SendDataToWebView sets it again when one arrives.
    _CanSendData = false;
    // The first entry in the list with a text is served, so one transfer normally finishes before
    // the next begins.
    auto entry = std::find_if(_DownloadedData.begin(), _DownloadedData.end(), [](const auto& aEntry) {
        return aEntry.second.isSending && !aEntry.second.data.empty();
    });
    if (entry == _DownloadedData.end())
        return;
    // A copy, because RemoveDownload destroys the entry and the type is still needed for endData.
    const std::string type = entry->first;
    DataDownload& download = entry->second;
    // The page is given positions in code points, while byteOffset remembers the matching byte, so
    // the text is not scanned from its start for each chunk.
    const std::size_t end = SkipCodePoints(download.data, download.byteOffset, CHUNK_SIZE);
    const std::string chunk = download.data.substr(download.byteOffset, end - download.byteOffset);
    Evaluate(PageCall("onDataDownload", {Literal(type), Literal(chunk), std::to_string(download.index)}));
    // If CHUNK_SIZE were 4, a text of 10 code points would go out at 0, 4 and 8, as 8 + 4 is not
    // below 10. One of 8 ends after the chunk at 4, with no empty chunk behind it.
    if (download.index + CHUNK_SIZE < download.length) {
        download.index += CHUNK_SIZE;
        download.byteOffset = end;
        return;
    }
    RemoveDownload(type);
    Evaluate(PageCall("endData", {Literal(type)}));
    if (ShowLoader)
        ShowLoader(false);
}

void WebViewBehavior::UpdateImage()
{
    // The page is drawn by a raw image on the view's own object, when it has one.
    auto* image = GetComponent<UI::RawImage>();
    if (!image)
        return;
    const bool shown = _Initialized && _PlatformWebView && _PlatformWebView->IsVisible();
    std::shared_ptr<Render::Texture2D> texture = shown ? _PlatformWebView->GetTexture() : nullptr;
    image->SetTexture(texture);
    // A visible view may have no texture to give; the image then stays disabled.
    image->SetEnabled(shown && texture != nullptr);
}
