/*
 * Runs an HTTP server whose connections, header sizes, body sizes and waiting times are bounded.
 * The listening thread only admits or refuses a socket; one I/O thread polls the waiting
 * connections, parses heads and answers what needs no worker; a worker then runs one request
 * through the HTTP library and hands the connection back. A client has one owner at a time, so its
 * fields need no lock, while _lock guards the counts, the hand-over list, the worker pointer and
 * the wake pipe.
 */
#include "src/renderserver/channel/BoundedHttpServer.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WRITE_TIMEOUT_MILLISECONDS = 5000;
// Room for the chunk framing around a body at its cap.
constexpr std::size_t BODY_FRAMING_FACTOR = 8;
constexpr int LINGER_MILLISECONDS = 500;
constexpr std::size_t LINGER_BYTES = 256 * 1024;
// The longest the I/O thread sleeps without looking at the deadlines.
constexpr int IO_TICK_MILLISECONDS = 250;
// Refused connections whose requests are read and dropped before they close.
constexpr int MAX_REFUSED_DRAINING = 256;

// Waits for one of aEvents and starts again when a signal interrupts poll. Hang-up and error count
// as ready too, so the caller's next recv or send meets the failure at once instead of waiting out
// the time.
bool WaitFor(int aSocket, short aEvents, int aMilliseconds)
{
    pollfd entry{aSocket, aEvents, 0};
    int result = 0;
    do {
        result = ::poll(&entry, 1, std::max(0, aMilliseconds));
    } while (result < 0 && errno == EINTR);
    return result > 0 && (entry.revents & (aEvents | POLLHUP | POLLERR)) != 0;
}

void AddressOf(const sockaddr_storage& aAddress, std::string& aIp, int& aPort)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (aAddress.ss_family == AF_INET) {
        const auto& address = reinterpret_cast<const sockaddr_in&>(aAddress);
        ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
        aPort = ntohs(address.sin_port);
    } else if (aAddress.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(aAddress);
        ::inet_ntop(AF_INET6, &address.sin6_addr, text, sizeof(text));
        aPort = ntohs(address.sin6_port);
    }
    aIp = text;
}

std::string PeerAddress(int aSocket)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    std::string ip;
    int port = 0;
    if (::getpeername(aSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
    return ip;
}

const char* ReasonOf(int aStatus)
{
    switch (aStatus) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    default:
        return "Error";
    }
}

// Bytes that are not valid UTF-8 are replaced; the library's default would throw while the reply
// is being built.
std::string MessageBody(const std::string& aMessage)
{
    // A reason may quote what the client sent.
    return nlohmann::json{{"message", aMessage}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

BoundedHttpServer::Answer Refusal(int aStatus, const std::string& aMessage, int aRetryAfterSeconds = 0)
{
    BoundedHttpServer::Answer answer;
    answer.Status = aStatus;
    answer.Body = MessageBody(aMessage);
    if (aRetryAfterSeconds > 0) {
        answer.Headers.emplace("Retry-After", std::to_string(aRetryAfterSeconds));
    }
    return answer;
}

// Builds a full reply outside the HTTP library. It always announces a close, because both callers
// stop writing after it; a HEAD reply keeps the Content-Length of the body it leaves out.
std::string ReplyText(const BoundedHttpServer::Answer& aAnswer, bool aHeadOnly)
{
    std::string text = "HTTP/1.1 " + std::to_string(aAnswer.Status) + " " + ReasonOf(aAnswer.Status) + "\r\n";
    text += "Content-Type: " + aAnswer.ContentType + "\r\n";
    text += "Content-Length: " + std::to_string(aAnswer.Body.size()) + "\r\n";
    text += "Connection: close\r\n";
    for (const auto& [name, value] : aAnswer.Headers) {
        text += name + ": " + value + "\r\n";
    }
    text += "\r\n";
    if (!aHeadOnly) {
        text += aAnswer.Body;
    }
    return text;
}

void SendWithoutWaiting(int aSocket, const std::string& aText)
{
    // A fresh socket's send buffer takes a short reply whole; never wait for the client.
    [[maybe_unused]] const ssize_t sent = ::send(aSocket, aText.data(), aText.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

// One client connection, owned by the I/O thread while its next head is read
// and by one worker while its request runs.
struct BoundedHttpServer::Client {
    // The phase decides what a passed deadline means in Advance: IDLE closes without a word, HEAD
    // is answered with 408, DRAINING closes.
    enum class Phase {
        IDLE,     // between requests: nothing of the next one has come
        HEAD,     // part of a head has come
        DRAINING, // answered and closing: what the client still sends is read and dropped
    };

    // Set to INVALID_SOCKET by Close, which makes a second Close do nothing.
    socket_t Socket = INVALID_SOCKET;
    // Key of this client's count in _openByAddress, so it must stay unchanged until Close has
    // lowered that count.
    std::string Address;
    // Read and not yet handled: the start of the next request.
    std::string Pending;
    Phase State = Phase::IDLE;
    Clock::time_point Deadline;
    std::size_t Drained = 0;
    std::size_t Served = 0;
    // Counted among the open connections (a refused one, draining, is not).
    bool Counted = true;
    // Something new to look at (bytes read, or back from a worker).
    bool Changed = true;
};

// One request as the HTTP library reads and writes it: the head and any start
// of the body come from what the I/O thread has read, the rest is read
// bounded by the body's deadline and byte budget.
class BoundedHttpServer::Connection : public httplib::Stream {
public:
    // The head has been received already, so the budget starts at 0 and the socket is left alone.
    // aLimits is kept by reference and must outlive the connection.
    Connection(socket_t aSocket, const Limits& aLimits, std::string aRead)
        : _socket(aSocket), _limits(aLimits), _data(std::move(aRead))
    {
        _deadline = Clock::now() + std::chrono::milliseconds(_limits.HeaderTimeoutMilliseconds);
    }

    // Called by the pre-routing handler once the library has parsed the head; until then a budget
    // of 0 makes Fill refuse to read from the socket.
    void BeginBody()
    {
        _deadline = Clock::now() + std::chrono::milliseconds(_limits.BodyTimeoutMilliseconds);
        // Content sent in one-byte chunks takes six bytes on the wire for each byte (a size digit,
        // CRLF, the byte, CRLF), so a factor of 8 leaves room. With a cap of 1000 bytes the budget
        // is 9024.
        _budget = _limits.MaxBodyBytes * BODY_FRAMING_FACTOR + 1024;
    }

    void CloseAfterReply() { _closeAfterReply = true; }
    bool ClosesAfterReply() const { return _closeAfterReply; }
    bool TimedOut() const { return _timedOut; }

    // What was read beyond this request: the start of the next one.
    std::string TakeUnread() { return _data.substr(_begin); }

    // Before closing on a client still sending: the reply is out, so stop
    // writing and take in a little more of what it sends, lest the close
    // reset the connection before the client has read the reply.
    void Linger() const
    {
        ::shutdown(_socket, SHUT_WR);
        const auto until = Clock::now() + std::chrono::milliseconds(LINGER_MILLISECONDS);
        std::size_t drained = 0;
        char scrap[4096];
        while (drained < LINGER_BYTES && Clock::now() < until && WaitFor(_socket, POLLIN, LINGER_MILLISECONDS)) {
            const ssize_t got = ::recv(_socket, scrap, sizeof(scrap), 0);
            if (got <= 0) {
                break;
            }
            drained += static_cast<std::size_t>(got);
        }
    }

    bool is_readable() const override
    {
        // Buffered bytes count before the socket is asked: the whole body may have come with its
        // head, and the client may send nothing more.
        return _begin < _data.size() || WaitFor(_socket, POLLIN, RemainingMilliseconds());
    }
    bool is_writable() const override { return WaitFor(_socket, POLLOUT, WRITE_TIMEOUT_MILLISECONDS); }

    ssize_t read(char* aBuffer, size_t aSize) override
    {
        if (_begin == _data.size() && !Fill()) {
            return -1;
        }
        const std::size_t count = std::min(aSize, _data.size() - _begin);
        std::memcpy(aBuffer, _data.data() + _begin, count);
        _begin += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* aData, size_t aSize) override
    {
        if (!WaitFor(_socket, POLLOUT, WRITE_TIMEOUT_MILLISECONDS)) {
            return -1;
        }
        ssize_t sent = 0;
        do {
            sent = ::send(_socket, aData, aSize, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& aIp, int& aPort) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            AddressOf(address, aIp, aPort);
        }
    }

    void get_local_ip_and_port(std::string& aIp, int& aPort) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            AddressOf(address, aIp, aPort);
        }
    }

    socket_t socket() const override { return _socket; }

private:
    int RemainingMilliseconds() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now()).count();
        return static_cast<int>(std::max<long long>(0, left));
    }

    // Refills the buffer, and only once it has been used up, since the old content is overwritten.
    // A failure also sets _closeAfterReply, because the request was cut short and later bytes
    // could not be told from the start of a new one.
    bool Fill()
    {
        if (_budget == 0 || !WaitFor(_socket, POLLIN, RemainingMilliseconds())) {
            // Over the cap or past the deadline: the rest of this connection is not worth reading.
            _timedOut = _budget != 0;
            _closeAfterReply = true;
            return false;
        }
        _data.resize(4096);
        ssize_t got = 0;
        do {
            got = ::recv(_socket, _data.data(), std::min(_data.size(), _budget), 0);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            _data.clear();
            _begin = 0;
            _closeAfterReply = true;
            return false;
        }
        _budget -= static_cast<std::size_t>(got);
        _data.resize(static_cast<std::size_t>(got));
        _begin = 0;
        return true;
    }

    socket_t _socket;
    const Limits& _limits;
    Clock::time_point _deadline;
    // Nothing more is read from the socket before the body begins: the head is in _data.
    std::size_t _budget = 0;
    std::string _data;
    std::size_t _begin = 0;
    bool _closeAfterReply = false;
    bool _timedOut = false;
};

// Handlers run on the worker's own thread inside process_request, so a pointer per thread leads
// the static helpers to the connection being served. Serve sets it before the call and clears it
// after.
thread_local BoundedHttpServer::Connection* BoundedHttpServer::_current = nullptr;

// The listening loop hands each accepted socket over at once (Admit runs on
// the listening thread and never blocks); the workers run the requests whose
// heads are in. The I/O thread lives as long as the loop.
class BoundedHttpServer::Queue : public httplib::TaskQueue {
public:
    Queue(BoundedHttpServer& aServer, int aWorkers) : _server(aServer), _pool(static_cast<std::size_t>(aWorkers))
    {
        // The pool is handed over, not this queue, whose enqueue would run Serve at once on the
        // I/O thread, under the very lock that Serve takes at its end.
        _server.StartIo(&_pool);
    }

    // Runs the task on the listening thread. It ends in Admit, which only hands the socket over,
    // so a waiting client takes up no worker.
    void enqueue(std::function<void()> aTask) override { aTask(); }

    void shutdown() override
    {
        // The I/O thread stops first so that it cannot enqueue into a pool that is shutting down;
        // workers that finish later find _ioRunning false and close their clients.
        _server.StopIo();
        _pool.shutdown();
    }

private:
    BoundedHttpServer& _server;
    httplib::ThreadPool _pool;
};

BoundedHttpServer::BoundedHttpServer(const Limits& aLimits) : _limits(aLimits)
{
    // A limit of 0 or less would refuse every client or leave no worker to serve one, so these
    // three are at least 1.
    _limits.MaxConnections = std::max(1, _limits.MaxConnections);
    _limits.MaxConnectionsPerClient = std::max(1, _limits.MaxConnectionsPerClient);
    _limits.Workers = std::max(1, _limits.Workers);
    new_task_queue = [this] { return new Queue(*this, _limits.Workers); };
    set_payload_max_length(_limits.MaxBodyBytes);
    // The library counts whole seconds: 2500 ms becomes 2, and 500 ms is raised to 1. The idle
    // wait itself is kept by the I/O thread, from the deadline Serve sets in milliseconds.
    set_keep_alive_timeout(std::max(1, _limits.KeepAliveMilliseconds / 1000));
    // The head is in: what follows is the body, on its own deadline.
    set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        if (_current) {
            _current->BeginBody();
        }
        return HandlerResponse::Unhandled;
    });
}

BoundedHttpServer::~BoundedHttpServer()
{
    // A std::thread that is still joinable when destroyed ends the process; after a normal
    // shutdown this call does nothing.
    StopIo();
}

bool BoundedHttpServer::IsListening() const
{
    return svr_sock_ != INVALID_SOCKET;
}

void BoundedHttpServer::WidenBacklog()
{
    if (svr_sock_ != INVALID_SOCKET) {
        ::listen(svr_sock_, SOMAXCONN);
    }
}

int BoundedHttpServer::GetOpenConnections() const
{
    std::lock_guard<std::mutex> guard(_lock);
    return _open;
}

// Collects the body up to aCap bytes: with a cap of 10 and 8 held, a piece of 3 is refused whole,
// while one of 2 fits. After a failed read the connection closes behind the reply, because the
// unread rest of the body would be taken for the next request.
bool BoundedHttpServer::ReadBody(const httplib::ContentReader& aReader, std::size_t aCap, std::string& aBody,
                                 bool& aTooLarge)
{
    aTooLarge = false;
    aBody.clear();
    const bool read = aReader([&](const char* aData, std::size_t aLength) {
        if (aBody.size() + aLength > aCap) {
            aTooLarge = true;
            return false;
        }
        aBody.append(aData, aLength);
        return true;
    });
    if (!read && _current) {
        _current->CloseAfterReply();
    }
    return read && !aTooLarge;
}

// True when a body read ran out of time with budget left, so a handler can tell a slow client from
// a body that used up its budget; outside a request it is false.
bool BoundedHttpServer::BodyTimedOut()
{
    return _current && _current->TimedOut();
}

void BoundedHttpServer::CloseAfterReply(httplib::Response& aResponse)
{
    aResponse.set_header("Connection", "close");
    if (_current) {
        _current->CloseAfterReply();
    }
}

// The library's hook for an accepted socket, run on the listening thread through Queue::enqueue.
// Despite the name the socket is not closed here: it passes to Admit, which keeps or closes it.
bool BoundedHttpServer::process_and_close_socket(socket_t aSocket)
{
    Admit(aSocket);
    return true;
}

// Counts and queues a new client or refuses it, looking at the shutdown state first, then at the
// total, then at the count of its address. Testing _ioRunning and queuing happen under one lock,
// so StopIo cannot miss a client queued in between.
void BoundedHttpServer::Admit(socket_t aSocket)
{
    auto client = std::make_shared<Client>();
    client->Socket = aSocket;
    client->Address = PeerAddress(aSocket);
    client->Deadline = Clock::now() + std::chrono::milliseconds(_limits.HeaderTimeoutMilliseconds);
    std::optional<Answer> refusal;
    {
        std::lock_guard<std::mutex> guard(_lock);
        // What a refused client has sent is read before the close, lest the close reset the connection
        // before the client has read its refusal; the I/O thread does that, for a bounded number of them.
        const auto drainRefused = [&] {
            SendWithoutWaiting(aSocket, ReplyText(*refusal, false));
            if (!_ioRunning || _refusedDraining >= MAX_REFUSED_DRAINING) {
                return false;
            }
            ::shutdown(aSocket, SHUT_WR);
            client->Counted = false;
            client->State = Client::Phase::DRAINING;
            client->Deadline = Clock::now() + std::chrono::milliseconds(LINGER_MILLISECONDS);
            ++_refusedDraining;
            _incoming.push_back(client);
            WakeIo();
            return true;
        };
        // The lookup creates an entry of 0 for a new address, which is erased again below when the
        // client is refused, lest such entries pile up.
        int& fromAddress = _openByAddress[client->Address];
        if (!_ioRunning) {
            refusal = Refusal(503, "The render server is shutting down", 1);
        } else if (_open >= _limits.MaxConnections) {
            refusal = Refusal(503, "The render server has too many open connections", 1);
        } else if (fromAddress >= _limits.MaxConnectionsPerClient) {
            refusal = Refusal(429, "Too many open connections from this address", 1);
        } else {
            ++_open;
            ++fromAddress;
            _incoming.push_back(client);
            WakeIo();
        }
        if (fromAddress == 0) {
            _openByAddress.erase(client->Address);
        }
        // A client that cannot be drained was never counted, so its socket is closed directly;
        // Close would lower a count that was not raised.
        if (!refusal || drainRefused()) {
            return;
        }
    }
    ::shutdown(aSocket, SHUT_RDWR);
    ::close(aSocket);
}

// Called with _lock held, which keeps StopIo from closing the pipe in the middle of the write. A
// full pipe may drop the byte without harm, since the bytes already in it wake the thread.
void BoundedHttpServer::WakeIo() const
{
    const char wake = 1;
    [[maybe_unused]] const ssize_t woken = ::write(_wake[1], &wake, 1);
}

void BoundedHttpServer::StartIo(httplib::TaskQueue* aWorkers)
{
    StopIo();
    // Non-blocking, so that WakeIo never waits and the loop can empty the pipe until nothing is
    // left. When no pipe can be made _ioRunning stays false and Admit refuses new clients.
    if (::pipe2(_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        _wake[0] = _wake[1] = -1;
        return;
    }
    _ioStop = false;
    {
        std::lock_guard<std::mutex> guard(_lock);
        _workers = aWorkers;
        _ioRunning = true;
    }
    _io = std::thread([this] { RunIo(); });
}

void BoundedHttpServer::StopIo()
{
    if (!_io.joinable()) {
        return;
    }
    {
        // From here on nothing new is handed to the I/O thread.
        std::lock_guard<std::mutex> guard(_lock);
        _ioRunning = false;
        _ioStop = true;
        WakeIo();
    }
    // Joined without the lock, because RunIo takes it on its way out when it closes its clients.
    _io.join();
    std::vector<ClientPtr> left;
    {
        std::lock_guard<std::mutex> guard(_lock);
        // Clients queued after the loop's last pass have no other owner and are closed below; the
        // loop has closed its own.
        left.swap(_incoming);
        _workers = nullptr;
        ::close(_wake[0]);
        ::close(_wake[1]);
        _wake[0] = _wake[1] = -1;
    }
    for (const ClientPtr& client : left) {
        Close(*client);
    }
}

void BoundedHttpServer::RunIo()
{
    std::vector<ClientPtr> clients;
    std::vector<pollfd> entries;
    while (!_ioStop) {
        {
            std::lock_guard<std::mutex> guard(_lock);
            clients.insert(clients.end(), _incoming.begin(), _incoming.end());
            _incoming.clear();
        }
        // What came in with a connection handed back may already be a whole request.
        std::erase_if(clients, [this](const ClientPtr& aClient) { return !Advance(aClient); });

        // Slot 0 is the wake pipe, so the entry of clients[i] is entries[i + 1]; the list must not
        // change between here and the loop that reads the results.
        entries.assign(1, pollfd{_wake[0], POLLIN, 0});
        auto wait = std::chrono::milliseconds(IO_TICK_MILLISECONDS);
        const auto now = Clock::now();
        for (const ClientPtr& client : clients) {
            entries.push_back(pollfd{client->Socket, POLLIN, 0});
            // The extra millisecond makes up for the cut-off fraction: a deadline 0.4 ms away
            // would give 0 and make the loop spin until it has passed.
            wait = std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(client->Deadline - now) +
                                      std::chrono::milliseconds(1));
        }
        const int ready =
            ::poll(entries.data(), entries.size(), static_cast<int>(std::max<long long>(0, wait.count())));
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (entries[0].revents != 0) {
            char scrap[64];
            while (::read(_wake[0], scrap, sizeof(scrap)) > 0) {
            }
        }
        std::vector<ClientPtr> kept;
        kept.reserve(clients.size());
        for (std::size_t i = 0; i < clients.size(); ++i) {
            const ClientPtr& client = clients[i];
            if (entries[i + 1].revents != 0 && !ReadFrom(*client)) {
                Close(*client);
                continue;
            }
            if (Advance(client)) {
                kept.push_back(client);
            }
        }
        clients.swap(kept);
    }
    for (const ClientPtr& client : clients) {
        Close(*client);
    }
}

// Takes in what has arrived without waiting; false tells RunIo to close the client. A draining
// client's bytes are only counted, up to LINGER_BYTES.
bool BoundedHttpServer::ReadFrom(Client& aClient) const
{
    char buffer[4096];
    while (true) {
        const bool draining = aClient.State == Client::Phase::DRAINING;
        if (!draining && aClient.Pending.size() > _limits.MaxHeaderBytes) {
            // Enough to tell the head is too large; the rest stays unread.
            return true;
        }
        const ssize_t got = ::recv(aClient.Socket, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (got == 0) {
            return false;
        }
        if (got < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        if (draining) {
            aClient.Drained += static_cast<std::size_t>(got);
            if (aClient.Drained >= LINGER_BYTES) {
                return false;
            }
        } else {
            aClient.Pending.append(buffer, static_cast<std::size_t>(got));
            aClient.Changed = true;
        }
    }
}

// Decides from the head alone whether a worker is needed; nullopt means yes. The gate comes first,
// so its answer wins over a complaint about the body, and the fast route is asked only after the
// framing and any declared length have passed. A length equal to MaxBodyBytes still passes.
std::optional<BoundedHttpServer::Answer> BoundedHttpServer::Check(const HttpRequestHead& aHead) const
{
    if (_gate) {
        if (std::optional<Answer> answer = _gate(aHead)) {
            return answer;
        }
    }
    const HttpRequestHead::Body body = aHead.ReadBody();
    if (body.Framing == HttpRequestHead::Body::Kind::BAD) {
        return Refusal(400, body.Why);
    }
    if (body.Framing == HttpRequestHead::Body::Kind::LENGTH && body.Length > _limits.MaxBodyBytes) {
        return Refusal(413, "The request body is larger than " + std::to_string(_limits.MaxBodyBytes) + " bytes");
    }
    if (_fastRoute) {
        return _fastRoute(aHead);
    }
    return std::nullopt;
}

// Answers on the I/O thread and starts draining. The client stays counted among the open
// connections until it is closed. Pending is dropped, so no further request on this connection is
// looked at.
void BoundedHttpServer::Reply(Client& aClient, const Answer& aAnswer, bool aHeadOnly) const
{
    SendWithoutWaiting(aClient.Socket, ReplyText(aAnswer, aHeadOnly));
    ::shutdown(aClient.Socket, SHUT_WR);
    aClient.State = Client::Phase::DRAINING;
    aClient.Deadline = Clock::now() + std::chrono::milliseconds(LINGER_MILLISECONDS);
    aClient.Pending.clear();
    aClient.Drained = 0;
}

// Moves a client on as far as its bytes and its deadline allow. True keeps it with the I/O thread;
// false means that it has been closed or belongs to a worker, and the caller must drop it.
bool BoundedHttpServer::Advance(const ClientPtr& aClient)
{
    Client& client = *aClient;
    const auto now = Clock::now();
    if (client.State == Client::Phase::DRAINING) {
        if (now >= client.Deadline) {
            Close(client);
            return false;
        }
        return true;
    }
    if (client.Changed) {
        client.Changed = false;
        // The header deadline starts with the first bytes and is not extended by later ones, so a
        // head that trickles in must still be complete within the same time.
        if (client.State == Client::Phase::IDLE && !client.Pending.empty()) {
            client.State = Client::Phase::HEAD;
            client.Deadline = now + std::chrono::milliseconds(_limits.HeaderTimeoutMilliseconds);
        }
        HttpRequestHead head;
        std::size_t length = 0;
        std::string why;
        switch (HttpRequestHead::Parse(client.Pending, _limits.MaxHeaderBytes, head, length, why)) {
        case HttpRequestHead::Outcome::COMPLETE:
            if (std::optional<Answer> answer = Check(head)) {
                Reply(client, *answer, head.Method == "HEAD");
                return true;
            }
            if (!IsListening()) {
                Close(client);
                return false;
            }
            {
                std::lock_guard<std::mutex> guard(_lock);
                if (_workers) {
                    // From here the worker owns the client and may already be serving or closing
                    // it, so nothing of it is touched after this line. Enqueuing under the lock
                    // keeps StopIo from clearing _workers in between.
                    _workers->enqueue([this, aClient] { Serve(aClient); });
                    return false;
                }
            }
            Close(client);
            return false;
        case HttpRequestHead::Outcome::MALFORMED:
            Reply(client, Refusal(400, "Malformed request: " + why), false);
            return true;
        case HttpRequestHead::Outcome::TOO_LARGE:
            Reply(client, Refusal(431, "The request line and headers are too large"), false);
            return true;
        case HttpRequestHead::Outcome::INCOMPLETE:
            break;
        }
    }
    if (now >= client.Deadline) {
        if (client.State == Client::Phase::IDLE) {
            Close(client);
            return false;
        }
        Reply(client,
              Refusal(408, "The request line and headers did not arrive within " +
                               std::to_string(_limits.HeaderTimeoutMilliseconds) + " ms"),
              false);
    }
    return true;
}

void BoundedHttpServer::Serve(const ClientPtr& aClient)
{
    Client& client = *aClient;
    Connection connection(client.Socket, _limits, std::move(client.Pending));
    client.Pending.clear();
    ++client.Served;
    // With a library limit of 100 the hundredth request is the last; passing this on lets the
    // library announce the close in its reply.
    const bool last = client.Served >= keep_alive_max_count_;
    bool closed = false;
    _current = &connection;
    const bool handled = IsListening() && process_request(connection, last, closed, nullptr);
    _current = nullptr;
    if (!handled || closed || last || connection.ClosesAfterReply() || !IsListening()) {
        if (connection.ClosesAfterReply()) {
            connection.Linger();
        }
        Close(client);
        return;
    }
    // Bytes of the next request may have come with this one; setting Changed makes Advance parse
    // them even if the socket stays quiet.
    client.Pending = connection.TakeUnread();
    client.State = Client::Phase::IDLE;
    client.Changed = true;
    client.Deadline = Clock::now() + std::chrono::milliseconds(_limits.KeepAliveMilliseconds);
    HandBack(aClient);
}

// Gives the client back to the I/O thread, or closes it when that thread is stopping. The close
// waits until the lock is released, because Close takes it again.
void BoundedHttpServer::HandBack(const ClientPtr& aClient)
{
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (_ioRunning) {
            _incoming.push_back(aClient);
            WakeIo();
            return;
        }
    }
    Close(*aClient);
}

// Must be called without _lock held, since it takes the non-recursive mutex itself, and only by
// the client's current owner. A refused client gives back its draining place, a counted one its
// place in the total and under its address.
void BoundedHttpServer::Close(Client& aClient)
{
    if (aClient.Socket == INVALID_SOCKET) {
        return;
    }
    ::shutdown(aClient.Socket, SHUT_RDWR);
    ::close(aClient.Socket);
    aClient.Socket = INVALID_SOCKET;
    std::lock_guard<std::mutex> guard(_lock);
    if (!aClient.Counted) {
        --_refusedDraining;
        return;
    }
    --_open;
    const auto found = _openByAddress.find(aClient.Address);
    if (found != _openByAddress.end() && --found->second <= 0) {
        _openByAddress.erase(found);
    }
}
