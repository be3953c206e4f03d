#pragma once

#include "src/utilities/system/HandOverSocket.h"

#include <filesystem>
#include <functional>
#include <string>

// The hand-over of a sign-in reply through the app's own scheme: the
// desktop runs "bikeloft --auth-reply URL", which passes the URL over a Unix
// socket (0600, in a 0700 folder of $XDG_RUNTIME_DIR) to the running app.
// Only peers of the same user are heard, and only replies of the app's
// scheme, at most MAX_REPLY bytes.
class AuthReplySocket {
public:
    static constexpr std::size_t MAX_REPLY = 8192;
    static constexpr const char* SCHEME_PREFIX = "com.korvani.bikeloft://callback";
    static constexpr const char* SOCKET_NAME = "auth-reply.sock";
    using ReplyCallback = std::function<void(const std::string& aReply)>;

    AuthReplySocket();

    // Empty without $XDG_RUNTIME_DIR.
    static std::filesystem::path GetSocketPath();
    static bool IsAppReply(const std::string& aText);

    // The running app's side; aOnReply runs on the listener's thread. False
    // when the socket cannot be made or another app already listens.
    bool Listen(ReplyCallback aOnReply, std::string* aError = nullptr);
    void Close() { _socket.Close(); }
    bool IsListening() const { return _socket.IsListening(); }

    // "bikeloft --auth-reply"'s side: false (aError filled) when no app takes it.
    static bool Send(const std::string& aReply, std::string* aError);

private:
    HandOverSocket _socket;
};
