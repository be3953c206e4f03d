#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

// The HTTP server under the local stand-ins of outside services: bound to
// 127.0.0.1 only, serving every method through one handler on a thread of its
// own, with room for several hanging requests besides the normal ones.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer() = default;
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // aPort 0 picks a free port. False if already started or the port is taken.
    bool Start(int aPort, Handler aHandler);
    // Joins the server thread; the owner releases its hanging requests first.
    // Safe to call twice.
    void Stop();
    bool IsStarted() const { return _server != nullptr; }
    bool IsRunning() const;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};
