#pragma once

#include "platform/input/KeyCode.h"
#include "platform/web/WebViewMessage.h"

#include <functional>
#include <memory>
#include <string>

namespace Render {
class Texture2D;
}

namespace Web {

// Space the page leaves free on each side of the screen, in pixels.
struct WebViewInsets {
    int Top = 0;
    int Left = 0;
    int Bottom = 0;
    int Right = 0;
    bool operator==(const WebViewInsets&) const = default;
};

struct WebPointerEvent {
    enum class Kind { Move, Down, Up, Scroll };
    Kind Type = Kind::Move;
    // Page pixels, (0, 0) at the top left.
    int X = 0;
    int Y = 0;
    // Scroll steps for Kind::Scroll (positive: down).
    int Delta = 0;
};

// A web page shown over the scene. Everything runs on the main thread: the
// handlers are called from the player loop, never from inside a call below.
class WebView {
public:
    using MessageHandler = std::function<void(const WebViewMessage&)>;
    using LoadHandler = std::function<void(bool aSuccess, const std::string& aError)>;
    using JavaScriptHandler = std::function<void(const std::string& aResult)>;
    using CloseHandler = std::function<bool()>;

    virtual ~WebView() = default;

    // Navigations to a message scheme are reported, never loaded.
    virtual void AddMessageScheme(const std::string& aScheme) = 0;
    // False (and no load) for an address the view does not show.
    virtual bool Load(const std::string& aUrl) = 0;
    virtual void Stop() = 0;
    // The address the main frame shows; empty before the first load.
    virtual std::string GetUrl() const = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetInsets(const WebViewInsets& aInsets) = 0;
    virtual WebViewInsets GetInsets() const = 0;
    virtual void SetTransparentBackground(bool aTransparent) = 0;
    virtual void CleanCache() = 0;

    // Runs at once; the result string (the value as text, "undefined" for
    // none, empty after an exception) arrives through the JavaScript handler.
    virtual void EvaluateJavaScript(const std::string& aScript) = 0;

    virtual void SendPointerEvent(const WebPointerEvent& aEvent) = 0;
    // A key that types nothing (arrows, return, backspace, modifiers...) going
    // down or up; the held modifiers go with later keys. Printable keys come
    // as text, so they are not sent here.
    virtual void SendKeyEvent(Input::KeyCode aKey, bool aDown) = 0;
    // Text typed (UTF-8), into the focused element; control characters and
    // invalid UTF-8 are dropped.
    virtual void SendText(const std::string& aText) = 0;
    // The last frame the page drew (straight alpha, rows bottom-up); null
    // before the first.
    virtual std::shared_ptr<Render::Texture2D> GetTexture() = 0;

    void SetMessageHandler(MessageHandler aHandler) { _onMessage = std::move(aHandler); }
    void SetLoadCompleteHandler(LoadHandler aHandler) { _onLoadComplete = std::move(aHandler); }
    void SetJavaScriptFinishedHandler(JavaScriptHandler aHandler) { _onJavaScriptFinished = std::move(aHandler); }
    // Asked when the page wants to close itself; true closes (hides and stops) it.
    void SetShouldCloseHandler(CloseHandler aHandler) { _onShouldClose = std::move(aHandler); }

protected:
    // For implementations: report to the handlers that are set.
    void ReportMessage(const WebViewMessage& aMessage);
    void ReportLoadComplete(bool aSuccess, const std::string& aError);
    void ReportJavaScriptFinished(const std::string& aResult);
    bool AskShouldClose();

private:
    MessageHandler _onMessage;
    LoadHandler _onLoadComplete;
    JavaScriptHandler _onJavaScriptFinished;
    CloseHandler _onShouldClose;
};

} // namespace Web
