#pragma once

#include "tools/loopback/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

// What every local stand-in serves on: a LoopbackServer, and the stop that
// releases the requests it holds back on purpose (hanging, paced or held
// answers). The stop is kept under the owner's own mutex, so that a request
// can wait for the owner's state and for the stop at once without missing
// either.
class StandInServer {
public:
    using Handler = LoopbackServer::Handler;

    // aMutex guards the owner's state; it must outlive this server (declare
    // it before the server).
    explicit StandInServer(std::mutex& aMutex);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Binds 127.0.0.1:aPort (0 picks a free port) and serves every request
    // through aHandler on a thread of its own. False if already started or
    // the port is taken.
    bool Start(int aPort, Handler aHandler);
    // Releases every waiting request, then joins the server thread; safe to
    // call twice.
    void Stop();
    bool IsStarted() const { return _server.IsStarted(); }
    bool IsRunning() const { return _server.IsRunning(); }

    int Port() const { return _server.Port(); }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const { return _server.BaseUrl(); }
    // "http://127.0.0.1:<port>", the form an issuer or a service root is named in.
    std::string Origin() const;

    // Sleeps aDuration, cut short by Stop(); false when the stand-in stops.
    // Called without the owner's mutex held.
    bool Pause(std::chrono::milliseconds aDuration);
    // With aLock holding the owner's mutex: waits until aReady() is true or
    // the stand-in stops; false when it stops.
    template <class Ready>
    bool WaitUntil(std::unique_lock<std::mutex>& aLock, Ready aReady)
    {
        _wake.wait(aLock, [&] { return _stopping || aReady(); });
        return !_stopping;
    }
    // After a change of the owner's state that a waiting request looks for.
    void Wake() { _wake.notify_all(); }

    // Answers that go wrong on purpose, for clients tested against failures.
    // Announces aBody's whole length, sends its first half and drops the
    // connection.
    static void SendHalfThenClose(httplib::Response& aResponse, std::shared_ptr<const std::string> aBody,
                                  const std::string& aType);
    // Sends aBody aChunk bytes at a time, aDelay apart; a stop drops the rest.
    void SendSlowly(httplib::Response& aResponse, std::shared_ptr<const std::string> aBody, const std::string& aType,
                    std::size_t aChunk, std::chrono::milliseconds aDelay);

private:
    std::mutex& _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    LoopbackServer _server;
};
