#include "tools/loopback/LoopbackServer.h"

#include <httplib.h>

#include <chrono>

LoopbackServer::~LoopbackServer()
{
    Stop();
}

bool LoopbackServer::Start(int aPort, Handler aHandler)
{
    if (_server)
        return false;
    auto server = std::make_unique<httplib::Server>();
    // A held request keeps its worker thread, so 16 workers leave room for others.
    server->new_task_queue = [] { return new httplib::ThreadPool(16); };
    server->set_keep_alive_timeout(2);
    server->Get(".*", aHandler);
    server->Post(".*", aHandler);
    server->Put(".*", aHandler);
    server->Delete(".*", aHandler);

    int port = aPort;
    if (aPort == 0) {
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return false;
    } else if (!server->bind_to_port("127.0.0.1", aPort)) {
        return false;
    }
    // Members are set only after a successful bind, so a failed Start can be retried.
    _port = port;
    _server = std::move(server);
    _thread = std::thread([server = _server.get()] { server->listen_after_bind(); });
    // stop() is ignored until the loop runs, so Stop() right after Start() must wait for it.
    for (int i = 0; i < 500 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return _server->is_running();
}

void LoopbackServer::Stop()
{
    if (!_server)
        return;
    while (_thread.joinable()) {
        _server->stop();
        // Retried in case the listen loop had not begun when stop() first came.
        if (!_server->is_running()) {
            _thread.join();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    _server.reset();
}

bool LoopbackServer::IsRunning() const
{
    return _server && _server->is_running();
}

std::string LoopbackServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}
