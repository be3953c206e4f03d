/*
 * Narrows the general HandOverSocket to sign-in replies by giving it a fixed name, a size limit
 * and IsAppReply as its check. Listener and sender are built by the same constructor, so they
 * agree on all three.
 */
#include "src/services/auth/AuthReplySocket.h"

#include <cstring>

AuthReplySocket::AuthReplySocket() : _socket(SOCKET_NAME, "a sign-in reply", MAX_REPLY, &AuthReplySocket::IsAppReply)
{}

std::filesystem::path AuthReplySocket::GetSocketPath()
{
    return HandOverSocket::PathFor(SOCKET_NAME);
}

bool AuthReplySocket::IsAppReply(const std::string& aText)
{
    if (aText.size() > MAX_REPLY || !aText.starts_with(SCHEME_PREFIX)) {
        return false;
    }
    // The prefix must end where the address part ends: "callback?code=x" passes, "callbackx" does
    // not. A bare prefix counts as followed by '?' and passes.
    const char next = aText.size() > std::strlen(SCHEME_PREFIX) ? aText[std::strlen(SCHEME_PREFIX)] : '?';
    if (next != '?' && next != '#' && next != '/') {
        return false;
    }
    for (const unsigned char c : aText) {
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool AuthReplySocket::Listen(ReplyCallback aOnReply, std::string* aError)
{
    return _socket.Listen(std::move(aOnReply), aError);
}

bool AuthReplySocket::Send(const std::string& aReply, std::string* aError)
{
    const AuthReplySocket sender;
    return sender._socket.Send(aReply, aError);
}
