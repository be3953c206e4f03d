#include "src/services/auth/LoopbackRedirect.h"

#include <httplib.h>

namespace {

constexpr const char* DONE_PAGE = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Bikeloft</title></head>"
                                  "<body><p>You are signed in. You can close this page and return to Bikeloft.</p>"
                                  "</body></html>";

} // namespace

LoopbackRedirect::LoopbackRedirect() = default;

LoopbackRedirect::~LoopbackRedirect()
{
    Close();
}

bool LoopbackRedirect::Open(const std::string& aState, ReplyCallback aOnReply, std::chrono::milliseconds aMaxWait)
{
    if (_server) {
        return false;
    }
    auto server = std::make_unique<httplib::Server>();
    server->Get("/callback", [this, aState, aOnReply](const httplib::Request& aRequest, httplib::Response& aResponse) {
        const bool matches = aRequest.has_param("state") && aRequest.get_param_value("state") == aState;
        {
            std::lock_guard lock(_mutex);
            if (!matches || _answered) {
                aResponse.status = matches ? 410 : 400;
                aResponse.set_content("This sign-in reply is not expected.", "text/plain");
                return;
            }
            _answered = true;
        }
        std::string reply = GetRedirectUri();
        if (const std::size_t mark = aRequest.target.find('?'); mark != std::string::npos) {
            reply += aRequest.target.substr(mark);
        }
        aOnReply(reply);
        aResponse.set_header("Cache-Control", "no-store");
        aResponse.set_content(DONE_PAGE, "text/html; charset=utf-8");
        _changed.notify_all();
    });
    const int port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        return false;
    }
    _port = port;
    _answered = false;
    _closing = false;
    _server = std::move(server);
    _listener = std::thread([server = _server.get()] { server->listen_after_bind(); });
    _watcher = std::thread([this, aMaxWait] { Watch(aMaxWait); });
    return true;
}

void LoopbackRedirect::Watch(std::chrono::milliseconds aMaxWait)
{
    {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, aMaxWait, [this] { return _answered || _closing; });
    }
    // stop() does nothing before the server runs, so a close right after the
    // open waits for it to start.
    for (int i = 0; i < 2000 && !_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The reply's page is sent once its handler returns; the server stops after that.
    _server->stop();
}

void LoopbackRedirect::Close()
{
    if (!_server) {
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    if (_watcher.joinable()) {
        _watcher.join();
    }
    if (_listener.joinable()) {
        _listener.join();
    }
    _server.reset();
}

bool LoopbackRedirect::IsOpen() const
{
    return _server && _server->is_running();
}

std::string LoopbackRedirect::GetRedirectUri() const
{
    return "http://127.0.0.1:" + std::to_string(_port) + "/callback";
}
