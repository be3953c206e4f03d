#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class CoreBehaviour;
class WebSocketProxy;

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// The HTTP transport of the render request channel. It listens on its own
// thread; every request is handed to the main thread as a queued routine
// (CoreBehaviour::StartSafeCoroutine) that asks WebSocketProxy, and the reply
// waits for that answer no longer than the reply time-out. Nothing here
// touches a proxy or an engine object off the main thread.
//
// Routes (JSON unless noted):
//   GET    /status              ready, connected, rendering, queued, current
//   POST   /render              a RenderRequestVO object -> 202 {id, position, status}
//   GET    /render/<id>         status: queued (position), rendering, done, failed (error), cancelled
//   GET    /render/<id>/image   the JPEG of a done request (image/jpeg)
//   DELETE /render/<id>         cancel one
//   DELETE /render              cancel all
// With a token set (a must beyond the loopback interface) every request needs
// "Authorization: Bearer <token>".
class RenderHttpChannel {
public:
    struct Options {
        std::string Host = "127.0.0.1";
        int Port = 3000;
        std::string Token;
        int ReplyTimeoutMilliseconds = 5000;
        std::string FacadeKey = "ApplicationFacade";
    };

    struct Reply {
        int Status = 200;
        std::string ContentType = "application/json";
        std::string Body;
    };

    RenderHttpChannel(CoreBehaviour* aHost, Options aOptions);
    ~RenderHttpChannel();

    RenderHttpChannel(const RenderHttpChannel&) = delete;
    RenderHttpChannel& operator=(const RenderHttpChannel&) = delete;

    // Binds and starts listening; false (logged) when the address cannot be
    // bound or a non-loopback address has no token.
    bool Start();
    // Main thread: stops listening; waiting replies end with 503.
    void Stop();

    // The bound port (the chosen one for port 0); 0 when not listening.
    int GetPort() const { return _port.load(); }
    const std::string& GetBindHost() const { return _bindHost; }
    bool NeedsToken() const { return _needsToken; }

    // 127.x.x.x, "localhost" and "::1".
    static bool IsLoopbackHost(const std::string& aHost);

private:
    struct Pending;
    using Work = std::function<Reply(WebSocketProxy&)>;

    void InstallRoutes();
    bool IsAuthorized(const httplib::Request& aRequest) const;
    Reply OnMainThread(Work aWork);
    void Answer(httplib::Response& aResponse, const Reply& aReply) const;

    CoreBehaviour* _host;
    Options _options;
    std::string _bindHost;
    bool _needsToken = false;
    std::atomic<int> _port{0};
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _listenEnded{false};
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
};
