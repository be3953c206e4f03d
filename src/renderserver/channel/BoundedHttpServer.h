#pragma once

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <functional>

// An HTTP server that slow or hostile clients cannot hold up: at most
// MaxConnections connections are served at once (one more is answered 503
// at once and closed), a request's line and headers must arrive within the
// header deadline and its body within the body deadline, and neither may
// take more bytes than its cap, whatever the transfer encoding. A slow client
// thus costs only its own connection.
class BoundedHttpServer : public httplib::Server {
public:
    struct Limits {
        int MaxConnections = 32;
        int HeaderTimeoutMilliseconds = 5000;
        int BodyTimeoutMilliseconds = 10000;
        int KeepAliveMilliseconds = 1000;
        std::size_t MaxHeaderBytes = 16 * 1024;
        // The decoded body; the bytes on the wire may be a few times more (chunk framing).
        std::size_t MaxBodyBytes = 64 * 1024;
    };

    explicit BoundedHttpServer(const Limits& aLimits);
    ~BoundedHttpServer() override;

    BoundedHttpServer(const BoundedHttpServer&) = delete;
    BoundedHttpServer& operator=(const BoundedHttpServer&) = delete;

    // Runs once a request's headers are in, before its body is read: a
    // request it answers (Handled) never has its body read, and its
    // connection closes after the reply.
    void SetGate(HandlerWithResponse aGate) { _gate = std::move(aGate); }

    // The body of the request being handled on this thread, read whole up to
    // the cap: false when it is larger (aTooLarge) or could not be read in time.
    static bool ReadBody(const httplib::ContentReader& aReader, std::size_t aCap, std::string& aBody, bool& aTooLarge);
    // The connection of the request being handled on this thread closes after
    // its reply (part of its body was left unread).
    static void CloseAfterReply(httplib::Response& aResponse);

    int GetOpenConnections() const { return _open.load(); }

private:
    class Connection;
    class Queue;

    bool process_and_close_socket(socket_t aSocket) override;
    void Refuse(socket_t aSocket) const;
    bool IsListening() const;

    // The connection whose request this thread handles.
    static thread_local Connection* _current;
    // Set while the listening thread hands over a connection beyond the limit.
    static thread_local bool _refusing;

    Limits _limits;
    HandlerWithResponse _gate;
    std::atomic<int> _open{0};
};
