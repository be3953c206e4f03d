#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

// The hand-over of a sign-in reply through the app's own scheme: the
// desktop runs "bikeloft --auth-reply URL", which passes the URL over a Unix
// socket (0600, in a 0700 folder of $XDG_RUNTIME_DIR) to the running app.
// Only peers of the same user are heard, and only replies of the app's
// scheme, at most MAX_REPLY bytes.
class AuthReplySocket {
public:
    static constexpr std::size_t MAX_REPLY = 8192;
    static constexpr const char* SCHEME_PREFIX = "com.korvani.bikeloft://callback";
    using ReplyCallback = std::function<void(const std::string& aReply)>;

    AuthReplySocket() = default;
    ~AuthReplySocket();
    AuthReplySocket(const AuthReplySocket&) = delete;
    AuthReplySocket& operator=(const AuthReplySocket&) = delete;

    // Empty without $XDG_RUNTIME_DIR.
    static std::filesystem::path GetSocketPath();
    static bool IsAppReply(const std::string& aText);

    // The running app's side; aOnReply runs on the listener's thread. False
    // when the socket cannot be made or another app already listens.
    bool Listen(ReplyCallback aOnReply, std::string* aError = nullptr);
    void Close();
    bool IsListening() const { return _socket >= 0; }

    // "bikeloft --auth-reply"'s side: false (aError filled) when no app takes it.
    static bool Send(const std::string& aReply, std::string* aError);

private:
    void Run(ReplyCallback aOnReply);

    int _socket = -1;
    std::filesystem::path _path;
    std::thread _thread;
    std::atomic<bool> _closing{false};
};
