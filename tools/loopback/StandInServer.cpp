/*
 * Adds interruptible waiting and deliberately faulty answers to a LoopbackServer. Stop sets a flag
 * under the owner's mutex and wakes the waiters, so that handlers return and the server thread can
 * be joined. Pause and SendSlowly watch that flag, and Start clears it for the next run.
 */
#include "tools/loopback/StandInServer.h"

#include <httplib.h>

#include <algorithm>

StandInServer::StandInServer(std::mutex& aMutex) : _mutex(aMutex)
{}

StandInServer::~StandInServer()
{
    Stop();
}

bool StandInServer::Start(int aPort, Handler aHandler)
{
    if (_server.IsStarted())
        return false;
    {
        std::lock_guard lock(_mutex);
        _stopping = false;
    }
    return _server.Start(aPort, std::move(aHandler));
}

void StandInServer::Stop()
{
    if (!_server.IsStarted())
        return;
    {
        // The flag changes under the mutex so that a waiter cannot check it, miss the wake-up and
        // sleep on. The lock is released before the join, because handlers need the mutex to
        // finish.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _server.Stop();
}

std::string StandInServer::Origin() const
{
    std::string origin = _server.BaseUrl();
    if (!origin.empty() && origin.back() == '/')
        origin.pop_back();
    return origin;
}

bool StandInServer::Pause(std::chrono::milliseconds aDuration)
{
    std::unique_lock lock(_mutex);
    // wait_for returns the predicate's value: false after the full time, which becomes true here,
    // and true on a stop.
    return !_wake.wait_for(lock, aDuration, [this] { return _stopping; });
}

void StandInServer::SendHalfThenClose(httplib::Response& aResponse, std::shared_ptr<const std::string> aBody,
                                      const std::string& aType)
{
    const std::size_t length = aBody->size();
    aResponse.set_content_provider(
        length, aType, [body = std::move(aBody)](std::size_t aOffset, std::size_t, httplib::DataSink& aSink) {
            // A 5-byte body sends 2 bytes, although the length announced is 5.
            if (aOffset == 0)
                aSink.write(body->data(), body->size() / 2);
            return false; // drops the connection mid-body
        });
}

void StandInServer::SendSlowly(httplib::Response& aResponse, std::shared_ptr<const std::string> aBody,
                               const std::string& aType, std::size_t aChunk, std::chrono::milliseconds aDelay)
{
    const std::size_t length = aBody->size();
    aResponse.set_content_provider(length, aType,
                                   [this, body = std::move(aBody), aChunk,
                                    aDelay](std::size_t aOffset, std::size_t aLength, httplib::DataSink& aSink) {
                                       if (!Pause(aDelay))
                                           return false;
                                       // The last piece is cut to what remains: 10 bytes in chunks
                                       // of 4 go out as 4, 4 and 2.
                                       return aSink.write(body->data() + aOffset, std::min(aChunk, aLength));
                                   });
}
