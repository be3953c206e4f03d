#pragma once

#include "src/renderserver/channel/HttpRequestHead.h"

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// An HTTP server that slow or hostile clients cannot hold up. One I/O thread
// accepts every connection and reads each request's line and headers, for
// all connections at once and without blocking on any: a client that sends
// half a head costs a socket, never a thread. At most MaxConnections are open
// at once and at most MaxConnectionsPerClient from one remote address (one
// more is answered 503 or 429 and closed). A head must arrive within the
// header deadline and the header cap (408, 431), and a kept-alive connection
// that sends nothing for KeepAliveMilliseconds is closed. Once a head is in,
// the gate and the framing checks answer on the I/O thread (a refusal, a bad
// or too large body length: 400, 413) and the fast route may answer there
// too; only then does a worker read the body, within the body deadline and
// cap, and run the request's route.
class BoundedHttpServer : public httplib::Server {
public:
    struct Limits {
        int MaxConnections = 128;
        // Room for a load balancer's connections, which all come from one address.
        int MaxConnectionsPerClient = 32;
        // Requests whose heads are in, handled at once: more than one address
        // may hold with slow bodies.
        int Workers = 64;
        int HeaderTimeoutMilliseconds = 5000;
        int BodyTimeoutMilliseconds = 10000;
        int KeepAliveMilliseconds = 1000;
        std::size_t MaxHeaderBytes = 16 * 1024;
        // The decoded body; the bytes on the wire may be a few times more (chunk framing).
        std::size_t MaxBodyBytes = 64 * 1024;
    };

    // A reply written by the I/O thread; the connection closes after it.
    struct Answer {
        int Status = 200;
        std::string ContentType = "application/json";
        std::string Body;
        httplib::Headers Headers;
    };
    using HeadHandler = std::function<std::optional<Answer>(const HttpRequestHead&)>;

    explicit BoundedHttpServer(const Limits& aLimits);
    ~BoundedHttpServer() override;

    BoundedHttpServer(const BoundedHttpServer&) = delete;
    BoundedHttpServer& operator=(const BoundedHttpServer&) = delete;

    // Runs on the I/O thread once a head is in, before anything else looks at
    // it (the place for the token): an answer it gives is the reply.
    void SetGate(HeadHandler aGate) { _gate = std::move(aGate); }
    // Runs on the I/O thread after the gate and the framing checks: an answer
    // it gives is the reply, and no worker is needed. It must never block.
    void SetFastRoute(HeadHandler aRoute) { _fastRoute = std::move(aRoute); }

    // The body of the request being handled on this thread, read whole up to
    // the cap: false when it is larger (aTooLarge) or could not be read in
    // time (BodyTimedOut tells) or at all.
    static bool ReadBody(const httplib::ContentReader& aReader, std::size_t aCap, std::string& aBody, bool& aTooLarge);
    // The body read on this thread stopped at its deadline.
    static bool BodyTimedOut();
    // The connection of the request being handled on this thread closes after
    // its reply (part of its body was left unread).
    static void CloseAfterReply(httplib::Response& aResponse);

    int GetOpenConnections() const;

    // After binding: lets the kernel hold a burst of connections for the
    // listening thread (the HTTP library asks for 5), so a burst of clients
    // is taken, or refused, at once instead of after SYN retries.
    void WidenBacklog();

private:
    class Connection;
    class Queue;
    struct Client;
    using ClientPtr = std::shared_ptr<Client>;

    bool process_and_close_socket(socket_t aSocket) override;
    bool IsListening() const;

    // Listening thread: takes a new connection, or refuses it.
    void Admit(socket_t aSocket);
    // The I/O thread and its stop, for one run of the listening loop.
    void StartIo(httplib::TaskQueue* aWorkers);
    void StopIo();
    void RunIo();
    // Under _lock, while the I/O thread runs.
    void WakeIo() const;
    // I/O thread: reads what the client has sent; false when it has gone.
    bool ReadFrom(Client& aClient) const;
    // I/O thread: acts on what a client has sent or its deadline; false when
    // the client has left the I/O thread (handed to a worker, or closed).
    bool Advance(const ClientPtr& aClient);
    std::optional<Answer> Check(const HttpRequestHead& aHead) const;
    void Reply(Client& aClient, const Answer& aAnswer, bool aHeadOnly) const;
    // Worker: one request, then back to the I/O thread or closed.
    void Serve(const ClientPtr& aClient);
    void HandBack(const ClientPtr& aClient);
    void Close(Client& aClient);

    // The connection whose request this thread handles.
    static thread_local Connection* _current;

    Limits _limits;
    HeadHandler _gate;
    HeadHandler _fastRoute;

    mutable std::mutex _lock; // guards everything below
    int _open = 0;
    int _refusedDraining = 0;
    std::map<std::string, int> _openByAddress;
    std::vector<ClientPtr> _incoming;
    bool _ioRunning = false;
    httplib::TaskQueue* _workers = nullptr;
    int _wake[2] = {-1, -1};
    std::thread _io;
    std::atomic<bool> _ioStop{false};
};
