// Fuzz entry points of what other programs hand the consumer app: the texts
// a second start passes over the hand-over sockets, and what a page in the
// embedded web view sends through the bridge.

#include "tests/fuzz/FuzzTargets.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Ref.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewMessage.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/AppStateVO.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/services/auth/AuthReplySocket.h"
#include "src/services/web/WebAppServicesStandIn.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/services/web/WebViewMediator.h"
#include "src/shell/campaign/DeepLinkService.h"
#include "src/utilities/system/HandOverSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

namespace {

namespace fs = std::filesystem;

// The app's two hand-over sockets, listening in a runtime folder of this
// process's own; what they take is kept for the fuzzing thread.
class HandOverListeners {
public:
    HandOverListeners()
    {
        const char* previous = std::getenv("XDG_RUNTIME_DIR");
        const std::optional<std::string> kept = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("XDG_RUNTIME_DIR", _runtime.Path().c_str(), 1);
        _paths[0] = _links.GetPath();
        _paths[1] = AuthReplySocket::GetSocketPath();
        const auto keep = [this](const std::string& aText) {
            std::lock_guard lock(_mutex);
            _taken = aText;
            _changed.notify_all();
        };
        if (!_links.Listen(keep) || !_replies.Listen(keep)) {
            __builtin_trap();
        }
        // Only the listeners' paths belong to this process; the rest keeps its own.
        if (kept) {
            ::setenv("XDG_RUNTIME_DIR", kept->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

    ~HandOverListeners()
    {
        _links.Close();
        _replies.Close();
    }

    const fs::path& PathOf(int aSocket) const { return _paths[aSocket]; }

    // What the listener handed on since the last call; none within the time.
    std::optional<std::string> Take(std::chrono::seconds aWithin)
    {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, aWithin, [this] { return _taken.has_value(); });
        std::optional<std::string> taken = std::move(_taken);
        _taken.reset();
        return taken;
    }

private:
    TemporaryFolder _runtime;
    HandOverSocket _links{DeepLinkService::SOCKET_NAME, "a link", DeepLinkService::MAX_LINK,
                          [](const std::string& aUrl) { return DeepLinkService::IsAcceptable(aUrl); }};
    AuthReplySocket _replies;
    fs::path _paths[2];
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _taken;
};

// A peer that sends the bytes as they are (no check of its own, unlike
// HandOverSocket::Send) and reads the listener's answer.
std::string SendRaw(const fs::path& aPath, std::string_view aText)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = aPath.string();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (peer < 0 || ::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        __builtin_trap(); // the listener must keep listening
    }
    // A listener that stops reading at its limit may close before all is sent.
    for (std::size_t sent = 0; sent < aText.size();) {
        const ssize_t count = ::send(peer, aText.data() + sent, aText.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(count);
    }
    ::shutdown(peer, SHUT_WR);
    std::string answer;
    char buffer[64];
    for (ssize_t count; (count = ::read(peer, buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(peer);
    return answer;
}

} // namespace

void HandOverSocketTarget(const std::uint8_t* aData, std::size_t aSize)
{
    // The first byte picks the socket (links, sign-in replies), the rest is sent.
    if (aSize == 0) {
        return;
    }
    static HandOverListeners listeners;
    const int socket = aData[0] % 2;
    const std::string_view text(reinterpret_cast<const char*>(aData + 1), aSize - 1);
    const std::string answer = SendRaw(listeners.PathOf(socket), text);
    if (answer == "refused\n") {
        return;
    }
    if (answer != "ok\n") {
        __builtin_trap(); // every peer of the same user gets an answer
    }
    const std::optional<std::string> taken = listeners.Take(std::chrono::seconds(20));
    if (!taken || *taken != text) {
        __builtin_trap(); // what is taken is handed on as it was sent
    }
    // Handed on as the app does: a link to the deep links, a reply to the sign-in.
    (socket == 0 ? DeepLink : AuthReply)(reinterpret_cast<const std::uint8_t*>(taken->data()), taken->size());
}

namespace {

// The platform web view as the page drives it: every call of the app is
// taken, nothing is shown. aAlive points at it while it lives.
class PageView : public Web::WebView {
public:
    explicit PageView(PageView*& aAlive) : _alive(aAlive) { _alive = this; }
    ~PageView() override { _alive = nullptr; }
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    void AddMessageScheme(const std::string&) override {}
    bool Load(const std::string&) override { return true; }
    void Stop() override {}
    std::string GetUrl() const override { return {}; }
    void Show() override {}
    void Hide() override {}
    bool IsVisible() const override { return false; }
    void SetInsets(const Web::WebViewInsets&) override {}
    Web::WebViewInsets GetInsets() const override { return {}; }
    void SetTransparentBackground(bool) override {}
    void CleanCache() override {}
    void EvaluateJavaScript(const std::string&) override {}
    void SendPointerEvent(const Web::WebPointerEvent&) override {}
    void SendKeyEvent(Input::KeyCode, bool) override {}
    void SendText(const std::string&) override {}
    std::shared_ptr<Render::Texture2D> GetTexture() override { return nullptr; }

    void Loads() { ReportLoadComplete(true, ""); }
    void Sends(const Web::WebViewMessage& aMessage) { ReportMessage(aMessage); }
    void Answers(const std::string& aResult) { ReportJavaScriptFinished(aResult); }

private:
    PageView*& _alive;
};

// The app's services as the page reaches them, answering at once.
class PageServices : public WebAppServicesStandIn {
public:
    std::shared_ptr<Bikeloft::AppStateVO> GetCurrentStateRecord() const override { return nullptr; }
    bool IsLoggedIn() const override { return true; }
    nlohmann::json GetLoginRecord() const override { return {{"firstName", "A"}, {"country", "DE"}}; }
    void EmailDealer(const std::string&, const std::string&, const std::string&, Reply aReply) override
    {
        aReply(true, "");
    }
    void GetDealers(const std::string&, double, double, Reply aReply) override
    {
        aReply(true, R"({"Results":[{"VicinityId":"7","Name":"A","Distance":1.5}]})");
    }
    void GetDealersLastUpdateDate(const std::string&, Reply aReply) override { aReply(true, "2026-12-01"); }
    bool OpenUrl(const std::string&) override { return true; }
};

} // namespace

void WebPageMessages(const std::uint8_t* aData, std::size_t aSize)
{
    // The first byte picks the page state; then each line is what the page
    // does: a navigation to the bridge's scheme is a message, any other line
    // the result of a script the app ran in the page.
    if (aSize == 0) {
        return;
    }
    static const char* const states[] = {"Impressions", "FindDealers",    "Register",          "EditProfile",
                                         "Shopcraft",   "ForgotPassword", "AccessoriesGallery"};
    static ApplicationFacade* const facade = ApplicationFacade::GetInstance("WebPageFuzz");
    PageView* page = nullptr;
    // The page's close destroys the view's object at the end of a frame.
    const Engine::Ref<Engine::GameObject> object(Engine::GameObject::Create("WebView"));
    WebViewBehavior* view = object->AddComponent<WebViewBehavior>();
    view->CreateWebView = [&page]() -> std::unique_ptr<Web::WebView> { return std::make_unique<PageView>(page); };
    auto mediator = std::make_shared<WebViewMediator>(std::make_shared<PageServices>());
    facade->RegisterMediator(mediator);
    mediator->InstantiateComponent();
    mediator->hasLocationChecked = true;
    facade->SendNotification(ApplicationNotes::APPLICATION_STATE_UPDATED,
                             std::make_shared<Bikeloft::AppStateVO>(states[aData[0] % std::size(states)], "default"));
    if (page) {
        page->Loads();
    }
    std::string_view rest(reinterpret_cast<const char*>(aData + 1), aSize - 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A message may close the page; the platform view goes with it.
        if (!page) {
            break;
        }
        const std::optional<Web::WebViewMessage> message = Web::WebViewMessage::Parse(line);
        if (message && message->Scheme == WebViewBehavior::MESSAGE_SCHEME) {
            page->Sends(*message);
        } else {
            page->Answers(std::string(line));
        }
        Engine::Player::Step();
    }
    facade->RemoveMediator(WebViewMediator::NAME);
    if (Engine::GameObject* left = object.Get()) {
        Engine::DestroyImmediate(left);
    }
    Engine::Player::Reset();
}

} // namespace Fuzz
