#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class BoundedHttpServer;
struct HttpRequestHead;
class CoreBehaviour;
class RenderJobService;

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

// The HTTP transport of the render request channel. It listens on its own
// thread; every request is handed to the main thread as a queued routine
// (CoreBehaviour::StartSafeCoroutine) that asks its RenderJobService, and the reply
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
// "Authorization: Bearer <token>"; it is checked on the I/O thread as soon as
// the head is in, before any body is read. Slow clients are bounded by the
// read deadlines and the connection limits (BoundedHttpServer). GET /status
// is answered even while the main thread is busy rendering: from the state
// the main thread last published (after every answer and every frame) once
// it has been silent for a moment.
class RenderHttpChannel {
public:
    struct Options {
        std::string Host = "127.0.0.1";
        int Port = 3000;
        std::string Token;
        int ReplyTimeoutMilliseconds = 5000;
        int MaxConnections = 128;
        int MaxConnectionsPerClient = 32;
        int Workers = 64;
        int HeaderTimeoutMilliseconds = 5000;
        int BodyTimeoutMilliseconds = 10000;
    };

    // The largest request body taken; a larger one is answered 413.
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    struct Reply {
        int Status = 200;
        std::string ContentType = "application/json";
        std::string Body;
        // Seconds after which a refused request may be tried again; 0: none.
        int RetryAfterSeconds = 0;
    };

    // aJobs answers on aHost's main thread; it outlives the channel.
    RenderHttpChannel(CoreBehaviour* aHost, RenderJobService& aJobs, Options aOptions);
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

    // Main thread: takes the server's state for the /status answered while
    // the main thread is busy. It is taken after every answer and every frame
    // anyway; call it after changing the state outside both.
    void PublishState();

    // True when the host resolves, and every address it resolves to is a
    // loopback address (127.0.0.0/8, ::1).
    static bool IsLoopbackHost(const std::string& aHost);

private:
    struct Pending;
    struct StatusBoard;
    using Work = std::function<Reply(RenderJobService&)>;

    void InstallRoutes();
    // POST /render with its body read.
    Reply Submit(const std::string& aBody);
    bool IsAuthorized(const HttpRequestHead& aHead) const;
    // aWork's answer from the main thread; past the reply time-out (or the
    // shorter aWaitMilliseconds) aOnTimeout's answer, else 503.
    Reply OnMainThread(Work aWork, const std::function<Reply()>& aOnTimeout = {}, int aWaitMilliseconds = 0);
    void Answer(httplib::Response& aResponse, const Reply& aReply) const;

    CoreBehaviour* _host;
    RenderJobService& _jobs;
    Options _options;
    std::string _bindHost;
    bool _needsToken = false;
    std::atomic<int> _port{0};
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _listenEnded{false};
    std::unique_ptr<BoundedHttpServer> _server;
    std::shared_ptr<StatusBoard> _board;
    std::thread _thread;
};
