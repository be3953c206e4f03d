#pragma once

#include "platform/render/Color.h"
#include "platform/web/WebView.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct _WebKitWebView;
struct _WebKitWebContext;
struct _GCancellable;
struct wpe_view_backend_exportable_fdo;
struct wpe_view_backend;

namespace Web {

struct WpeLink;

// The web view on WPE WebKit, headless: the fdo backend hands each frame over
// in shared memory, which becomes a texture the UI draws over the scene. The
// player loop's input phase runs the GLib main context, so the engine's
// signals arrive on the main thread between frames.
//
// It shows only our own content: the packaged app (AppScheme) and
// "about:blank". Every other navigation, in any frame, is refused, and a
// message counts only while the main frame shows the packaged app.
class WpeWebView : public WebView {
public:
    struct Options {
        int Width = 1280;
        int Height = 720;
        // The folder holding "app/" (AppScheme).
        std::filesystem::path AppFolder;
        // A second folder of the same layout, searched after the first: the
        // web-app files the build generates (model pictures). Empty for none.
        std::filesystem::path GeneratedAppFolder;
    };

    // Null (and a logged error) when the engine cannot start.
    static std::unique_ptr<WpeWebView> Create(const Options& aOptions);
    ~WpeWebView() override;
    WpeWebView(const WpeWebView&) = delete;
    WpeWebView& operator=(const WpeWebView&) = delete;

    void AddMessageScheme(const std::string& aScheme) override;
    bool Load(const std::string& aUrl) override;
    void Stop() override;
    std::string GetUrl() const override;

    void Show() override { _visible = true; }
    void Hide() override { _visible = false; }
    bool IsVisible() const override { return _visible; }
    void SetInsets(const WebViewInsets& aInsets) override;
    WebViewInsets GetInsets() const override { return _insets; }
    void SetTransparentBackground(bool aTransparent) override;
    void CleanCache() override;

    void EvaluateJavaScript(const std::string& aScript) override;
    void SendPointerEvent(const WebPointerEvent& aEvent) override;
    void SendKeyEvent(Input::KeyCode aKey, bool aDown) override;
    void SendText(const std::string& aText) override;
    std::shared_ptr<Render::Texture2D> GetTexture() override;

    // Frames the page has drawn since the view was made.
    int GetFrameCount() const { return _frameCount; }
    // Runs the GLib main context until it has nothing ready (the player hook).
    static void Pump();

    // For the engine's callbacks (inside its signals: they only queue).
    void OnFrame(const std::uint8_t* aBgra, int aWidth, int aHeight, int aStride);
    bool OnNavigation(const std::string& aUrl, bool aNewWindow);
    void OnLoadFinished();
    void OnLoadFailed(const std::string& aError);
    void OnClose();
    void OnJavaScriptResult(const std::string& aResult);
    const std::filesystem::path& GetAppFolder() const { return _options.AppFolder; }
    const std::filesystem::path& GetGeneratedAppFolder() const { return _options.GeneratedAppFolder; }

private:
    explicit WpeWebView(const Options& aOptions);
    bool Start();
    static bool IsShownAddress(const std::string& aUrl);
    // Reports outside the engine's signals, so a handler may load, stop or
    // destroy the view.
    void Queue(std::function<void()> aReport);
    void DeliverQueued();
    wpe_view_backend* GetBackend() const;

    Options _options;
    WebViewInsets _insets;
    std::set<std::string> _messageSchemes;
    bool _visible = false;
    bool _loadFailed = false;
    std::string _loadError;
    int _frameCount = 0;
    int _hookId = -1;
    std::vector<std::function<void()>> _queued;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    // Shared with the engine's callbacks, which may outlive the view.
    std::shared_ptr<WpeLink> _link;

    // The last frame, converted on arrival; uploaded when the texture is read.
    std::vector<Render::Color32> _pixels;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    bool _pixelsDirty = false;
    // The engine's modifier bits of the modifier keys held now.
    uint32_t _keyModifiers = 0;
    std::shared_ptr<Render::Texture2D> _texture;

    wpe_view_backend_exportable_fdo* _exportable = nullptr;
    _WebKitWebContext* _context = nullptr;
    _WebKitWebView* _view = nullptr;
    // Cancelled on destruction, so no pending evaluation reaches a dead view.
    _GCancellable* _cancellable = nullptr;
};

} // namespace Web
