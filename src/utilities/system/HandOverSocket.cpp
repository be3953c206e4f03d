/*
 * Passes one text between two processes over a Unix stream socket and returns a one-line verdict
 * to the sender. Listen binds the socket file and starts a thread in Run, which serves one peer at
 * a time: it checks the peer's user, reads the text, asks _accept, answers, and then calls the
 * receiver. Send applies its own _accept check before connecting, marks the end of its text by
 * closing its writing half, and waits for the verdict. Close has to stop the thread before it
 * releases the descriptor the thread polls.
 */
#include "src/utilities/system/HandOverSocket.h"

#include "platform/os/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool Fail(std::string* aError, const std::string& aText)
{
    if (aError) {
        *aError = aText;
    }
    return false;
}

bool FillAddress(const std::filesystem::path& aPath, sockaddr_un& aAddress)
{
    std::memset(&aAddress, 0, sizeof aAddress);
    aAddress.sun_family = AF_UNIX;
    const std::string path = aPath.string();
    // The length must stay below the size of sun_path so that the terminating zero copied below
    // fits too: with Linux's 108 bytes, 107 characters are the most accepted.
    if (path.empty() || path.size() >= sizeof aAddress.sun_path) {
        return false;
    }
    std::memcpy(aAddress.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void SetTimeout(int aSocket, int aOption, int aSeconds)
{
    timeval timeout{aSeconds, 0};
    setsockopt(aSocket, SOL_SOCKET, aOption, &timeout, sizeof timeout);
}

} // namespace

HandOverSocket::HandOverSocket(std::string aName, std::string aWhat, std::size_t aMaxBytes, Accept aAccept)
    : _name(std::move(aName)), _what(std::move(aWhat)), _maxBytes(aMaxBytes), _accept(std::move(aAccept))
{}

HandOverSocket::~HandOverSocket()
{
    Close();
}

std::filesystem::path HandOverSocket::PathFor(const std::string& aName)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/') {
        return {};
    }
    return std::filesystem::path(runtime) / "bikeloft" / aName;
}

bool HandOverSocket::Listen(Received aOnReceived, std::string* aError)
{
    if (_socket >= 0) {
        return Fail(aError, "already listening");
    }
    _path = GetPath();
    sockaddr_un address{};
    if (!FillAddress(_path, address)) {
        return Fail(aError, "no socket path: XDG_RUNTIME_DIR is unset or too long");
    }
    std::string error;
    if (!Os::EnsureFolder(_path.parent_path(), std::filesystem::perms::owner_all, &error)) {
        return Fail(aError, error);
    }
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        return Fail(aError, std::strerror(errno));
    }
    // A socket left by an app that ended is taken over; a live one is not.
    struct stat info {};
    if (lstat(_path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            close(listener);
            return Fail(aError, _path.string() + " is no socket");
        }
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A connect succeeds only while a process listens on this file. A leftover socket refuses
        // it and is unlinked below, because bind fails on a path that exists.
        const bool live = probe >= 0 && connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0) {
            close(probe);
        }
        if (live) {
            close(listener);
            return Fail(aError, "another Bikeloft is waiting for " + _what);
        }
        unlink(_path.c_str());
    }
    // With 0177 masked out, the file is created for its owner alone, with no moment of wider
    // access before chmod. The mask belongs to the whole process, so it is restored right after
    // bind.
    const mode_t previous = umask(0177);
    const bool bound = bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    umask(previous);
    if (!bound || chmod(_path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(listener, 4) != 0) {
        const std::string why = std::strerror(errno);
        close(listener);
        return Fail(aError, why);
    }
    // Run reads _socket and _closing from its first step, so both are set before the thread
    // starts. Clearing _closing lets the object listen again after a Close.
    _socket = listener;
    _closing = false;
    _thread = std::thread([this, aOnReceived] { Run(aOnReceived); });
    return true;
}

void HandOverSocket::Run(Received aOnReceived)
{
    while (!_closing) {
        pollfd watched{_socket, POLLIN, 0};
        // The 100 ms limit lets an idle thread notice _closing; without it Close would wait in
        // join until the next peer came.
        if (poll(&watched, 1, 100) <= 0) {
            continue;
        }
        const int peer = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            continue;
        }
        ucred credentials{};
        socklen_t length = sizeof credentials;
        const bool sameUser =
            getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == geteuid();
        std::string text;
        if (sameUser) {
            SetTimeout(peer, SO_RCVTIMEO, 2);
            char buffer[1024];
            ssize_t count = 0;
            // Reading ends at the peer's half-close, on an error or timeout, or past the limit.
            // The text may overshoot by part of a buffer: with _maxBytes at 2000, two full reads
            // give 2048 bytes, which the size check below refuses.
            while (text.size() <= _maxBytes && (count = read(peer, buffer, sizeof buffer)) > 0) {
                text.append(buffer, static_cast<std::size_t>(count));
            }
        }
        const bool taken = sameUser && text.size() <= _maxBytes && _accept(text);
        const char* answer = taken ? "ok\n" : "refused\n";
        // A peer that hung up early (the probe of a second listener) must not raise SIGPIPE.
        [[maybe_unused]] const ssize_t written = send(peer, answer, std::strlen(answer), MSG_NOSIGNAL);
        close(peer);
        if (taken) {
            // The peer is already answered and closed, so a slow receiver does not delay it. The
            // receiver must not call Close, as this thread would then join itself.
            aOnReceived(text);
        }
    }
}

void HandOverSocket::Close()
{
    if (_socket < 0) {
        return;
    }
    _closing = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    close(_socket);
    _socket = -1;
    unlink(_path.c_str());
}

bool HandOverSocket::Send(const std::string& aText, std::string* aError) const
{
    if (aText.size() > _maxBytes || !_accept(aText)) {
        return Fail(aError, "not " + _what);
    }
    sockaddr_un address{};
    if (!FillAddress(GetPath(), address)) {
        return Fail(aError, "no socket path: XDG_RUNTIME_DIR is unset or too long");
    }
    const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (peer < 0 || connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (peer >= 0) {
            close(peer);
        }
        return Fail(aError, "no Bikeloft is waiting for " + _what);
    }
    SetTimeout(peer, SO_RCVTIMEO, 5);
    const bool sent = send(peer, aText.data(), aText.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(aText.size());
    // Ends the listener's read loop while leaving this side able to read the answer. Without it
    // the listener would sit out its two-second timeout.
    shutdown(peer, SHUT_WR);
    char answer[16] = {};
    const ssize_t count = read(peer, answer, sizeof answer - 1);
    close(peer);
    if (!sent || count <= 0 || std::string(answer, static_cast<std::size_t>(count)) != "ok\n") {
        return Fail(aError, "the running Bikeloft refused " + _what);
    }
    return true;
}
