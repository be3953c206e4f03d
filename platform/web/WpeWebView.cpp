/*
 * Drives a WebKit page through C callbacks and GLib signals. Start builds the exporter, the web
 * context and the view in that order, then adds a player hook that pumps the GLib context and
 * afterwards delivers the reports queued meanwhile. Frames take another path: OnFrame converts
 * them on arrival, and GetTexture uploads the latest when asked. The exporter and scheme callbacks
 * reach the view through a shared link that the destructor empties first, while the signal and
 * JavaScript callbacks hold the plain pointer and depend on being disconnected or cancelled.
 */
#include "platform/web/WpeWebView.h"

#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/os/Files.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Utf8.h"
#include "platform/web/AppScheme.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <cstring>

namespace Web {

// What the engine's callbacks reach: the view while it lives, and the
// exporter the frames go back to.
struct WpeLink {
    // Null from the start of the view's destructor on; callbacks holding the link test it before
    // use.
    WpeWebView* View = nullptr;
    // Still needed after the view is gone, to hand buffers back and to destroy the exporter
    // itself.
    wpe_view_backend_exportable_fdo* Exportable = nullptr;
    // The exporter's own share of the link, freed with the exporter.
    std::shared_ptr<WpeLink>* ExportableData = nullptr;
};

namespace {

using LinkPtr = std::shared_ptr<WpeLink>;

// aData is a heap-allocated shared_ptr, one for each registration, so the link stays valid as long
// as one registration holds a share. The result may be null.
WpeWebView* ViewOf(gpointer aData)
{
    return static_cast<LinkPtr*>(aData)->get()->View;
}

// Drops one registration's share; the link itself goes with the last one.
void DeleteLink(gpointer aData)
{
    delete static_cast<LinkPtr*>(aData);
}

bool InitializeBackend()
{
    // Once per process: the loader and the shared-memory exporter are global.
    static const bool ready = [] {
        if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1")) {
            Engine::Log::Error("WpeWebView: the fdo backend cannot be loaded");
            return false;
        }
        if (!wpe_fdo_initialize_shm()) {
            Engine::Log::Error("WpeWebView: shared-memory frames are not available");
            return false;
        }
        return true;
    }();
    // The outcome is kept either way: after a failure, later views fail at once without another
    // attempt.
    return ready;
}

void OnShmBuffer(void* aData, wpe_fdo_shm_exported_buffer* aBuffer)
{
    auto* link = static_cast<LinkPtr*>(aData)->get();
    wl_shm_buffer* shm = wpe_fdo_shm_exported_buffer_get_shm_buffer(aBuffer);
    // Other formats are skipped, because OnFrame reads a meaningful alpha byte in every pixel.
    if (link->View && shm && wl_shm_buffer_get_format(shm) == WL_SHM_FORMAT_ARGB8888) {
        // The pixels lie in memory shared with another process. Between begin and end, libwayland
        // catches the fault raised if that process shrinks the pool, so OnFrame has to finish its
        // copy before the end call.
        wl_shm_buffer_begin_access(shm);
        link->View->OnFrame(static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shm)), wl_shm_buffer_get_width(shm),
                            wl_shm_buffer_get_height(shm), wl_shm_buffer_get_stride(shm));
        wl_shm_buffer_end_access(shm);
    }
    // Done for skipped frames and for a view that is gone too: the buffer has to go back to its
    // owner, and the engine waits for the completion before it draws the next frame.
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(link->Exportable, aBuffer);
    wpe_view_backend_exportable_fdo_dispatch_frame_complete(link->Exportable);
}

// Runs when WebKit lets go of the backend. The order matters: the exporter goes while its client
// data still exists, and this callback's own share goes last, because the lines before it read
// through it.
void OnBackendDestroyed(gpointer aData)
{
    auto* link = static_cast<LinkPtr*>(aData);
    wpe_view_backend_exportable_fdo_destroy((*link)->Exportable);
    delete (*link)->ExportableData;
    delete link;
}

void OnSchemeRequest(WebKitURISchemeRequest* aRequest, gpointer aData)
{
    WpeWebView* view = ViewOf(aData);
    const char* path = webkit_uri_scheme_request_get_path(aRequest);
    std::optional<std::filesystem::path> file;
    if (view) {
        // The host is the first part after "://": "app" is the app's folder.
        std::string uri = webkit_uri_scheme_request_get_uri(aRequest);
        std::string host = uri.substr(AppScheme::kScheme.size() + 3);
        host = host.substr(0, host.find_first_of("/?#"));
        file = AppScheme::Resolve(view->GetAppFolder(), host, path ? path : "");
        // The second folder is asked only when the first gives no path, so the packaged folder
        // wins where both have a file.
        if (!file && !view->GetGeneratedAppFolder().empty())
            file = AppScheme::Resolve(view->GetGeneratedAppFolder(), host, path ? path : "");
    }
    std::optional<std::string> bytes = file ? Os::ReadFile(*file) : std::nullopt;
    // A request has to be finished one way or the other, or the page keeps waiting for it. A view
    // that is gone leaves file empty and so ends here as well.
    if (!bytes) {
        GError* error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found: %s", path ? path : "");
        webkit_uri_scheme_request_finish_error(aRequest, error);
        g_error_free(error);
        return;
    }
    const gsize size = bytes->size();
    // g_bytes_new copies the data, so the stream may be read after bytes has left scope. The
    // stream takes its own reference, which is why this one is dropped right away.
    GBytes* data = g_bytes_new(bytes->data(), size);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
    g_bytes_unref(data);
    webkit_uri_scheme_request_finish(aRequest, stream, static_cast<gint64>(size), AppScheme::MimeTypeOf(*file).c_str());
    g_object_unref(stream);
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* aDecision, WebKitPolicyDecisionType aType, gpointer aData)
{
    // A response decision carries no navigation action, so the cast below would not fit it; FALSE
    // leaves it to WebKit's default handling.
    if (aType == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(aDecision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    auto* view = static_cast<WpeWebView*>(aData);
    if (view->OnNavigation(uri ? uri : "", aType == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION))
        webkit_policy_decision_use(aDecision);
    else
        webkit_policy_decision_ignore(aDecision);
    // TRUE tells WebKit that the decision is already made, so its default handler does not run.
    return TRUE;
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent aEvent, gpointer aData)
{
    // WebKit sends FINISHED after a failed load too, so this one event ends both outcomes and
    // gives one report for each load.
    if (aEvent == WEBKIT_LOAD_FINISHED)
        static_cast<WpeWebView*>(aData)->OnLoadFinished();
}

gboolean OnLoadFailedSignal(WebKitWebView*, WebKitLoadEvent, gchar*, GError* aError, gpointer aData)
{
    static_cast<WpeWebView*>(aData)->OnLoadFailed(aError ? aError->message : "load failed");
    // TRUE keeps WebKit from showing its own error page in place of the content.
    return TRUE;
}

void OnCloseSignal(WebKitWebView*, gpointer aData)
{
    static_cast<WpeWebView*>(aData)->OnClose();
}

void OnJavaScriptDone(GObject* aSource, GAsyncResult* aResult, gpointer aData)
{
    GError* error = nullptr;
    WebKitJavascriptResult* result = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(aSource), aResult, &error);
    if (!result) {
        // A cancelled evaluation belongs to a view that is gone.
        const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
        // After a cancellation aData may point to a destroyed view, so it is used only for other
        // errors. Those are reported as an empty result, so the caller still gets an answer.
        if (!cancelled) {
            Engine::Log::Warning(std::string("WpeWebView: JavaScript failed: ") + (error ? error->message : "?"));
            static_cast<WpeWebView*>(aData)->OnJavaScriptResult("");
        }
        if (error)
            g_error_free(error);
        return;
    }
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    // The text is copied into the queued report, so it can be freed on the next line.
    static_cast<WpeWebView*>(aData)->OnJavaScriptResult(text ? text : "");
    g_free(text);
    webkit_javascript_result_unref(result);
}

} // namespace

std::unique_ptr<WpeWebView> WpeWebView::Create(const Options& aOptions)
{
    if (aOptions.Width <= 0 || aOptions.Height <= 0) {
        Engine::Log::Error("WpeWebView: the view needs a size");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<WpeWebView> view(new WpeWebView(aOptions));
    // On failure the destructor runs on a partly started view; that is why it tests the hook, the
    // cancellable, the view and the context before releasing them.
    if (!view->Start())
        return nullptr;
    return view;
}

WpeWebView::WpeWebView(const Options& aOptions) : _options(aOptions), _link(std::make_shared<WpeLink>())
{
    _link->View = this;
}

bool WpeWebView::Start()
{
    if (!InitializeBackend())
        return false;
    static const wpe_view_backend_exportable_fdo_client kClient{nullptr, nullptr, &OnShmBuffer, nullptr, nullptr};
    // Each callback registration gets a share of its own: this one for the exporter, one for the
    // backend and one for the scheme handler. Each is freed on its own path.
    _link->ExportableData = new LinkPtr(_link);
    _exportable = wpe_view_backend_exportable_fdo_create(
        &kClient, _link->ExportableData, static_cast<uint32_t>(_options.Width), static_cast<uint32_t>(_options.Height));
    if (!_exportable) {
        // With no exporter there is no backend whose destruction would free this share, so it is
        // freed here.
        delete _link->ExportableData;
        _link->ExportableData = nullptr;
        Engine::Log::Error("WpeWebView: no view backend");
        return false;
    }
    _link->Exportable = _exportable;
    wpe_view_backend* backend = wpe_view_backend_exportable_fdo_get_view_backend(_exportable);
    // No window exists to set these states. Without them WebKit takes the page for hidden and
    // unfocused, and holds back its drawing and focus.
    wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_visible | wpe_view_activity_state_focused |
                                                     wpe_view_activity_state_in_window);
    // From here on the backend's destroy notification owns the exporter: OnBackendDestroyed frees
    // it, not the view's destructor.
    WebKitWebViewBackend* viewBackend = webkit_web_view_backend_new(backend, &OnBackendDestroyed, new LinkPtr(_link));

    // Its own ephemeral context: nothing of a page outlives the view on disk.
    _context = webkit_web_context_new_ephemeral();
    // Registered before the view exists, so its first load already finds the handler.
    webkit_web_context_register_uri_scheme(_context, std::string(AppScheme::kScheme).c_str(), &OnSchemeRequest,
                                           new LinkPtr(_link), &DeleteLink);
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(_context),
                                                          std::string(AppScheme::kScheme).c_str());

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, FALSE);
    // Backend and context can be given only at construction, hence g_object_new with properties.
    // The view keeps its own reference to the settings, so ours is released next.
    _view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", viewBackend, "web-context", _context,
                                         "settings", settings, nullptr));
    g_object_unref(settings);
    _cancellable = g_cancellable_new();

    g_signal_connect(_view, "decide-policy", G_CALLBACK(&OnDecidePolicy), this);
    g_signal_connect(_view, "load-changed", G_CALLBACK(&OnLoadChanged), this);
    g_signal_connect(_view, "load-failed", G_CALLBACK(&OnLoadFailedSignal), this);
    g_signal_connect(_view, "close", G_CALLBACK(&OnCloseSignal), this);

    // Pumping first means that reports queued by this frame's signals are delivered in the same
    // frame, but after the signals have returned. The hook captures this, so the destructor has to
    // remove it.
    _hookId = Engine::Player::AddHook(Engine::Player::Phase::Input, [this] {
        Pump();
        DeliverQueued();
    });
    return true;
}

WpeWebView::~WpeWebView()
{
    // First of all, so that a frame or scheme request arriving during the teardown below finds no
    // view.
    _link->View = nullptr;
    if (_hookId >= 0)
        Engine::Player::RemoveHook(_hookId);
    if (_cancellable) {
        // Has to come before the final Pump, where pending evaluations then complete as cancelled
        // and leave the view alone.
        g_cancellable_cancel(_cancellable);
        g_object_unref(_cancellable);
    }
    if (_view) {
        // Removes the four handlers Start connected, matched by their data pointer, before closing
        // and releasing can raise further signals on a dying view.
        g_signal_handlers_disconnect_by_data(_view, this);
        webkit_web_view_try_close(_view);
        g_object_unref(_view);
    }
    if (_context)
        g_object_unref(_context);
    // Let the engine finish what the release started (the web process ends).
    Pump();
}

wpe_view_backend* WpeWebView::GetBackend() const
{
    return wpe_view_backend_exportable_fdo_get_view_backend(_exportable);
}

// FALSE makes each turn return at once when nothing is ready, which ends the loop. Work beyond the
// bound waits for the next call.
void WpeWebView::Pump()
{
    // Bounded, so a page that keeps the context busy cannot hold the frame.
    for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

void WpeWebView::Queue(std::function<void()> aReport)
{
    _queued.push_back(std::move(aReport));
}

void WpeWebView::DeliverQueued()
{
    // Expires when a report destroys the view; the members must not be touched to find that out.
    std::weak_ptr<int> alive = _alive;
    std::vector<std::function<void()>> reports;
    // The swap moves the batch into a local. Reports that handlers queue meanwhile wait for the
    // next delivery and cannot disturb the vector being walked, and the running function outlives
    // even the view.
    reports.swap(_queued);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        reports[i]();
        // The remaining reports captured the destroyed view, so they are dropped with the local
        // vector.
        if (alive.expired())
            return;
    }
}

bool WpeWebView::IsShownAddress(const std::string& aUrl)
{
    // The blank page has to match exactly: "about:blank#x" and "about:srcdoc" are both refused.
    return AppScheme::IsAppUrl(aUrl) || aUrl == "about:blank";
}

void WpeWebView::AddMessageScheme(const std::string& aScheme)
{
    if (!aScheme.empty())
        _messageSchemes.insert(aScheme);
}

bool WpeWebView::Load(const std::string& aUrl)
{
    // OnNavigation checks the address again once the engine asks; testing here lets the caller
    // learn of a refusal at once.
    if (!IsShownAddress(aUrl)) {
        Engine::Log::Warning("WpeWebView: refused to load " + aUrl);
        return false;
    }
    // A failure noted for an earlier load must not count against this one.
    _loadFailed = false;
    _loadError.clear();
    webkit_web_view_load_uri(_view, aUrl.c_str());
    return true;
}

void WpeWebView::Stop()
{
    webkit_web_view_stop_loading(_view);
}

std::string WpeWebView::GetUrl() const
{
    // WebKit gives null until something has been loaded, which a std::string cannot be built from.
    const char* uri = webkit_web_view_get_uri(_view);
    return uri ? uri : "";
}

void WpeWebView::SetInsets(const WebViewInsets& aInsets)
{
    _insets = aInsets;
    // In a 1280 by 720 view, insets of 20 at the top and 100 at the bottom leave 1280 by 600. The
    // floor of 1 matters because a negative size would turn into a huge unsigned one in the casts
    // below. _insets keeps the values as given.
    const int width = std::max(1, _options.Width - aInsets.Left - aInsets.Right);
    const int height = std::max(1, _options.Height - aInsets.Top - aInsets.Bottom);
    wpe_view_backend_dispatch_set_size(GetBackend(), static_cast<uint32_t>(width), static_cast<uint32_t>(height));
}

void WpeWebView::SetTransparentBackground(bool aTransparent)
{
    // White in both cases; only alpha decides whether the scene shows where the page paints
    // nothing.
    WebKitColor color{1.0, 1.0, 1.0, aTransparent ? 0.0 : 1.0};
    webkit_web_view_set_background_color(_view, &color);
}

void WpeWebView::CleanCache()
{
    // A timespan of 0 clears entries of any age. Only the two caches are named, so cookies and
    // page storage stay. The clearing is asynchronous, and with no callback its end goes
    // unnoticed.
    webkit_website_data_manager_clear(
        webkit_web_context_get_website_data_manager(_context),
        static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE | WEBKIT_WEBSITE_DATA_DISK_CACHE), 0,
        nullptr, nullptr, nullptr);
}

void WpeWebView::EvaluateJavaScript(const std::string& aScript)
{
    // The answer reaches OnJavaScriptDone during a later Pump, and the handler hears of it from
    // the queue after that.
    webkit_web_view_run_javascript(_view, aScript.c_str(), _cancellable, &OnJavaScriptDone, this);
}

void WpeWebView::SendPointerEvent(const WebPointerEvent& aEvent)
{
    constexpr uint32_t kLeftButton = 0x110; // BTN_LEFT of the input layer
    // Microseconds to milliseconds. The 32-bit value wraps after about 49 days, so only
    // differences between times mean anything.
    const auto time = static_cast<uint32_t>(g_get_monotonic_time() / 1000);
    if (aEvent.Type == WebPointerEvent::Kind::Scroll) {
        // The sign is turned: a Delta of 3, meaning down, goes out as -3.
        wpe_input_axis_event axis{wpe_input_axis_event_type_motion, time, aEvent.X, aEvent.Y, 0, -aEvent.Delta, 0};
        wpe_view_backend_dispatch_axis_event(GetBackend(), &axis);
        return;
    }
    // Zeroed first, so a move goes out with no button and no pressed state.
    wpe_input_pointer_event pointer{};
    pointer.time = time;
    pointer.x = aEvent.X;
    pointer.y = aEvent.Y;
    if (aEvent.Type == WebPointerEvent::Kind::Move) {
        pointer.type = wpe_input_pointer_event_type_motion;
    } else {
        pointer.type = wpe_input_pointer_event_type_button;
        pointer.button = kLeftButton;
        pointer.state = aEvent.Type == WebPointerEvent::Kind::Down ? 1 : 0;
    }
    wpe_view_backend_dispatch_pointer_event(GetBackend(), &pointer);
}

namespace {

// The engine takes X key symbols (xkbcommon's numbering).
uint32_t KeySymOf(Input::KeyCode aKey)
{
    using Input::KeyCode;
    switch (aKey) {
    case KeyCode::Backspace:
        return 0xff08;
    case KeyCode::Tab:
        return 0xff09;
    case KeyCode::Return:
        return 0xff0d;
    case KeyCode::Escape:
        return 0xff1b;
    case KeyCode::Delete:
        return 0xffff;
    case KeyCode::KeypadEnter:
        return 0xff8d;
    case KeyCode::Home:
        return 0xff50;
    case KeyCode::LeftArrow:
        return 0xff51;
    case KeyCode::UpArrow:
        return 0xff52;
    case KeyCode::RightArrow:
        return 0xff53;
    case KeyCode::DownArrow:
        return 0xff54;
    case KeyCode::PageUp:
        return 0xff55;
    case KeyCode::PageDown:
        return 0xff56;
    case KeyCode::End:
        return 0xff57;
    case KeyCode::Insert:
        return 0xff63;
    case KeyCode::LeftShift:
        return 0xffe1;
    case KeyCode::RightShift:
        return 0xffe2;
    case KeyCode::LeftControl:
        return 0xffe3;
    case KeyCode::RightControl:
        return 0xffe4;
    case KeyCode::LeftAlt:
        return 0xffe9;
    case KeyCode::RightAlt:
        return 0xffea;
    case KeyCode::LeftCommand:
        return 0xffeb;
    case KeyCode::RightCommand:
        return 0xffec;
    default:
        break;
    }
    const int code = static_cast<int>(aKey);
    // Relies on F1 to F12 being consecutive in KeyCode, as they are among the X symbols: F1 gives
    // 0xffbe, F5 gives 0xffbe + 4 = 0xffc2.
    if (code >= static_cast<int>(KeyCode::F1) && code <= static_cast<int>(KeyCode::F12))
        return 0xffbe + static_cast<uint32_t>(code - static_cast<int>(KeyCode::F1));
    // 0 marks a key without a symbol here, which SendKeyEvent drops.
    return 0;
}

// Left and right keys share one bit. 0 means the key is no modifier and leaves the held state
// alone.
uint32_t ModifierOf(Input::KeyCode aKey)
{
    using Input::KeyCode;
    switch (aKey) {
    case KeyCode::LeftShift:
    case KeyCode::RightShift:
        return wpe_input_keyboard_modifier_shift;
    case KeyCode::LeftControl:
    case KeyCode::RightControl:
        return wpe_input_keyboard_modifier_control;
    case KeyCode::LeftAlt:
    case KeyCode::RightAlt:
        return wpe_input_keyboard_modifier_alt;
    case KeyCode::LeftCommand:
    case KeyCode::RightCommand:
        return wpe_input_keyboard_modifier_meta;
    default:
        return 0;
    }
}

} // namespace

void WpeWebView::SendKeyEvent(Input::KeyCode aKey, bool aDown)
{
    const uint32_t sym = KeySymOf(aKey);
    if (sym == 0)
        return;
    // Updated before the event is built, so a modifier's own press already carries its bit and its
    // release no longer does. Shift held down and then LeftArrow sends the arrow with the shift
    // bit, which extends a selection.
    if (const uint32_t modifier = ModifierOf(aKey))
        _keyModifiers = aDown ? (_keyModifiers | modifier) : (_keyModifiers & ~modifier);
    wpe_input_keyboard_event event{static_cast<uint32_t>(g_get_monotonic_time() / 1000), sym, 0, aDown, _keyModifiers};
    wpe_view_backend_dispatch_keyboard_event(GetBackend(), &event);
}

void WpeWebView::SendText(const std::string& aText)
{
    const std::optional<std::u32string> characters = Text::Utf8::Decode(aText);
    // One invalid sequence drops the whole text, not just the bad part.
    if (!characters)
        return;
    // Each character is a press and release of its key symbol: Latin-1 as
    // itself, the rest as 0x1000000 + the code point.
    const uint32_t shiftFree = _keyModifiers & ~wpe_input_keyboard_modifier_shift;
    for (const char32_t character : *characters) {
        // Skips the control ranges 0x00 to 0x1f and 0x7f to 0x9f. A line break or tab inside the
        // text is therefore lost; those go through SendKeyEvent.
        if (character < 0x20 || (character >= 0x7f && character < 0xa0))
            continue;
        // U+00E9 stays 0xe9, while U+20AC becomes 0x10020ac. Shift is left out of the modifiers
        // because the symbol already is the shifted character: 'A' and 'a' differ by themselves.
        const uint32_t sym = character < 0x100 ? static_cast<uint32_t>(character) : 0x1000000u | character;
        const auto time = static_cast<uint32_t>(g_get_monotonic_time() / 1000);
        for (const bool pressed : {true, false}) {
            wpe_input_keyboard_event event{time, sym, 0, pressed, shiftFree};
            wpe_view_backend_dispatch_keyboard_event(GetBackend(), &event);
        }
    }
}

std::shared_ptr<Render::Texture2D> WpeWebView::GetTexture()
{
    // Conversion happens for each frame, but several frames between two calls cost one upload,
    // since OnFrame overwrites the pixels.
    if (_pixelsDirty && _pixelWidth > 0 && _pixelHeight > 0) {
        // A new size, as after SetInsets, brings a new texture object, so callers should ask again
        // rather than keep an old pointer.
        if (!_texture || _texture->GetWidth() != _pixelWidth || _texture->GetHeight() != _pixelHeight)
            _texture = Render::Texture2D::Create(_pixelWidth, _pixelHeight);
        if (_texture) {
            _texture->SetPixels32(_pixels);
            if (Render::GraphicsDevice::IsReady())
                _texture->Apply(false);
        }
        _pixelsDirty = false;
    }
    return _texture;
}

void WpeWebView::OnFrame(const std::uint8_t* aBgra, int aWidth, int aHeight, int aStride)
{
    // Premultiplied BGRA rows top-down in; straight RGBA rows bottom-up out.
    _pixels.resize(static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight));
    for (int y = 0; y < aHeight; ++y) {
        // Rows are found by stride, which may be larger than four bytes times the width.
        const std::uint8_t* row = aBgra + static_cast<std::ptrdiff_t>(y) * aStride;
        // Flips the picture: in a frame 720 rows high, input row 0 goes to output row 719.
        Render::Color32* out = &_pixels[static_cast<std::size_t>(aHeight - 1 - y) * static_cast<std::size_t>(aWidth)];
        for (int x = 0; x < aWidth; ++x) {
            const std::uint8_t* p = row + x * 4;
            const unsigned a = p[3];
            auto straight = [a](unsigned c) {
                // Undoes the alpha multiplication with rounding: colour 64 at alpha 128 gives (64
                // * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and yields 0. The cap
                // holds colours above their alpha: 130 at alpha 128 would give 259, too much for a
                // byte.
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255u + a / 2) / a));
            };
            out[x] = Render::Color32(straight(p[2]), straight(p[1]), straight(p[0]), static_cast<std::uint8_t>(a));
        }
    }
    _pixelWidth = aWidth;
    _pixelHeight = aHeight;
    _pixelsDirty = true;
    ++_frameCount;
}

bool WpeWebView::OnNavigation(const std::string& aUrl, bool aNewWindow)
{
    std::optional<WebViewMessage> message = WebViewMessage::Parse(aUrl);
    // Tested before the address filter, which would refuse a message scheme. "about:blank" has no
    // "://", so Parse gives none and it goes on to that filter.
    if (message && _messageSchemes.count(message->Scheme)) {
        // Only our own page speaks for the app.
        if (AppScheme::IsAppUrl(GetUrl()))
            Queue([this, m = std::move(*message)] { ReportMessage(m); });
        else
            Engine::Log::Warning("WpeWebView: dropped a message from a page that is not ours");
        // Accepted or dropped, a message address is not loaded, so the page stays where it is.
        return false;
    }
    // The engine names no sending frame for a navigation, so the frames a
    // message can come from are held to our own: packaged files and
    // about:blank. A srcdoc frame's document comes from markup, not from our
    // files, and a sandboxed one runs with the origin "null".
    if (aNewWindow || !IsShownAddress(aUrl)) {
        Engine::Log::Warning("WpeWebView: refused to navigate to " + aUrl);
        return false;
    }
    return true;
}

void WpeWebView::OnLoadFinished()
{
    // Takes the noted failure and clears it for the next load. The report captures copies, because
    // a further load may change the members before delivery.
    const bool success = !_loadFailed;
    std::string error = _loadError;
    _loadFailed = false;
    _loadError.clear();
    Queue([this, success, error] { ReportLoadComplete(success, error); });
}

void WpeWebView::OnLoadFailed(const std::string& aError)
{
    // Only noted here; the FINISHED event that follows makes the report.
    _loadFailed = true;
    _loadError = aError;
}

void WpeWebView::OnClose()
{
    Queue([this] {
        // With no handler set the answer is false, and the page stays open.
        if (AskShouldClose()) {
            Hide();
            Stop();
        }
    });
}

void WpeWebView::OnJavaScriptResult(const std::string& aResult)
{
    Queue([this, aResult] { ReportJavaScriptFinished(aResult); });
}

} // namespace Web
