#include "src/renderserver/channel/BoundedHttpServer.h"

#include <arpa/inet.h>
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
// How often a connection waiting for its next request looks whether the server stops.
constexpr int STOP_CHECK_MILLISECONDS = 100;
// Room for the chunk framing around a body at its cap.
constexpr std::size_t BODY_FRAMING_FACTOR = 8;
constexpr int LINGER_MILLISECONDS = 500;
constexpr std::size_t LINGER_BYTES = 256 * 1024;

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

} // namespace

// One client connection as the HTTP library reads and writes it: every read
// is bounded by the deadline and the byte budget of the part of the request
// being read.
class BoundedHttpServer::Connection : public httplib::Stream {
public:
    Connection(socket_t aSocket, const Limits& aLimits) : _socket(aSocket), _limits(aLimits) {}

    void BeginHeaders()
    {
        _deadline = Clock::now() + std::chrono::milliseconds(_limits.HeaderTimeoutMilliseconds);
        _budget = _limits.MaxHeaderBytes;
    }

    void BeginBody()
    {
        _deadline = Clock::now() + std::chrono::milliseconds(_limits.BodyTimeoutMilliseconds);
        _budget = _limits.MaxBodyBytes * BODY_FRAMING_FACTOR + 1024;
    }

    // Waits for the first byte of the next request on a kept-alive connection.
    bool WaitForNextRequest(const std::function<bool()>& aRunning) const
    {
        if (_begin < _end) {
            return true;
        }
        for (int waited = 0; waited < _limits.KeepAliveMilliseconds && aRunning(); waited += STOP_CHECK_MILLISECONDS) {
            if (WaitFor(_socket, POLLIN, std::min(STOP_CHECK_MILLISECONDS, _limits.KeepAliveMilliseconds - waited))) {
                return true;
            }
        }
        return false;
    }

    void CloseAfterReply() { _closeAfterReply = true; }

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
    bool ClosesAfterReply() const { return _closeAfterReply; }

    bool is_readable() const override { return _begin < _end || WaitFor(_socket, POLLIN, RemainingMilliseconds()); }
    bool is_writable() const override { return WaitFor(_socket, POLLOUT, WRITE_TIMEOUT_MILLISECONDS); }

    ssize_t read(char* aBuffer, size_t aSize) override
    {
        if (_begin == _end && !Fill()) {
            return -1;
        }
        const std::size_t count = std::min(aSize, _end - _begin);
        std::memcpy(aBuffer, _buffer + _begin, count);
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

    bool Fill()
    {
        if (_budget == 0 || !WaitFor(_socket, POLLIN, RemainingMilliseconds())) {
            // Over the cap or past the deadline: the rest of this connection is not worth reading.
            _closeAfterReply = true;
            return false;
        }
        ssize_t got = 0;
        do {
            got = ::recv(_socket, _buffer, std::min(sizeof(_buffer), _budget), 0);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            _closeAfterReply = true;
            return false;
        }
        _budget -= static_cast<std::size_t>(got);
        _begin = 0;
        _end = static_cast<std::size_t>(got);
        return true;
    }

    socket_t _socket;
    const Limits& _limits;
    Clock::time_point _deadline = Clock::now();
    std::size_t _budget = 0;
    char _buffer[4096];
    std::size_t _begin = 0;
    std::size_t _end = 0;
    bool _closeAfterReply = false;
};

thread_local BoundedHttpServer::Connection* BoundedHttpServer::_current = nullptr;
thread_local bool BoundedHttpServer::_refusing = false;

// Gives every admitted connection a thread of its own at once; one beyond
// the limit is refused on the listening thread, which never blocks on it.
class BoundedHttpServer::Queue : public httplib::TaskQueue {
public:
    Queue(std::atomic<int>& aOpen, int aLimit)
        : _open(aOpen), _limit(std::max(1, aLimit)), _pool(static_cast<std::size_t>(_limit))
    {}

    void enqueue(std::function<void()> aTask) override
    {
        if (_open.fetch_add(1) >= _limit) {
            _open.fetch_sub(1);
            _refusing = true;
            aTask();
            _refusing = false;
            return;
        }
        _pool.enqueue([this, task = std::move(aTask)] {
            task();
            _open.fetch_sub(1);
        });
    }

    void shutdown() override { _pool.shutdown(); }

private:
    std::atomic<int>& _open;
    int _limit;
    httplib::ThreadPool _pool;
};

BoundedHttpServer::BoundedHttpServer(const Limits& aLimits) : _limits(aLimits)
{
    new_task_queue = [this] { return new Queue(_open, _limits.MaxConnections); };
    set_payload_max_length(_limits.MaxBodyBytes);
    set_keep_alive_timeout(std::max(1, _limits.KeepAliveMilliseconds / 1000));
    // The headers are in: what follows is the body, on its own deadline.
    set_pre_routing_handler([this](const httplib::Request& aRequest, httplib::Response& aResponse) {
        if (_current) {
            _current->BeginBody();
        }
        if (_gate && _gate(aRequest, aResponse) == HandlerResponse::Handled) {
            CloseAfterReply(aResponse);
            return HandlerResponse::Handled;
        }
        return HandlerResponse::Unhandled;
    });
}

BoundedHttpServer::~BoundedHttpServer() = default;

bool BoundedHttpServer::IsListening() const
{
    return svr_sock_ != INVALID_SOCKET;
}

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

void BoundedHttpServer::CloseAfterReply(httplib::Response& aResponse)
{
    aResponse.set_header("Connection", "close");
    if (_current) {
        _current->CloseAfterReply();
    }
}

void BoundedHttpServer::Refuse(socket_t aSocket) const
{
    static const std::string body = R"({"message":"The render server has too many open connections"})";
    const std::string reply = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nRetry-After: 1\r\n"
                              "Connection: close\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
    // A fresh socket's send buffer takes this whole; never wait for the client.
    [[maybe_unused]] const ssize_t sent = ::send(aSocket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool BoundedHttpServer::process_and_close_socket(socket_t aSocket)
{
    if (_refusing) {
        Refuse(aSocket);
    } else {
        Connection connection(aSocket, _limits);
        _current = &connection;
        connection.BeginHeaders();
        const auto running = [this] { return IsListening(); };
        for (std::size_t left = keep_alive_max_count_; left > 0 && IsListening(); --left) {
            if (left != keep_alive_max_count_) {
                if (!connection.WaitForNextRequest(running)) {
                    break;
                }
                connection.BeginHeaders();
            }
            bool closed = false;
            if (!process_request(connection, left == 1, closed, nullptr) || closed || connection.ClosesAfterReply()) {
                break;
            }
        }
        if (connection.ClosesAfterReply()) {
            connection.Linger();
        }
        _current = nullptr;
    }
    ::shutdown(aSocket, SHUT_RDWR);
    ::close(aSocket);
    return true;
}
