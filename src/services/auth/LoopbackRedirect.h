#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

// The redirect target of a desktop sign-in: a listener on
// http://127.0.0.1:<free port>/callback for the one reply that answers the
// sign-in's state. Other requests are turned away and leave it open; it
// closes after that reply, on Close(), or when nothing came for five minutes.
class LoopbackRedirect {
public:
    static constexpr std::chrono::minutes MAX_WAIT{5};
    // Runs on the listener's thread with the reply as the URL that was asked for.
    using ReplyCallback = std::function<void(const std::string& aReply)>;

    LoopbackRedirect();
    ~LoopbackRedirect();
    LoopbackRedirect(const LoopbackRedirect&) = delete;
    LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

    // False when no port can be had or it is already open.
    bool Open(const std::string& aState, ReplyCallback aOnReply, std::chrono::milliseconds aMaxWait = MAX_WAIT);
    void Close();
    bool IsOpen() const;
    // "http://127.0.0.1:<port>/callback"
    std::string GetRedirectUri() const;

private:
    void Watch(std::chrono::milliseconds aMaxWait);

    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    std::thread _watcher;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _answered = false;
    bool _closing = false;
    int _port = 0;
};
