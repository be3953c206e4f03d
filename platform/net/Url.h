#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Net {

// The parts of an absolute URL as curl reads it (the same parser that later
// sends the request). Scheme and host are in lower case.
struct UrlParts {
    std::string Scheme;
    std::string Host;
    int Port = 0; // 0 when the URL names none
    std::string Path;
    std::string Query; // without the "?"
};

// Nothing for a text that is no absolute URL with a scheme and a host.
std::optional<UrlParts> ParseUrl(std::string_view aText);

// "scheme://host:port" of an absolute URL, the port always written (the
// scheme's default when the URL names none); nothing for a text ParseUrl refuses.
std::optional<std::string> OriginOf(std::string_view aUrl);

// aReference (absolute, or relative as in a Location header) read against the
// absolute URL aBase; nothing when either cannot be read.
std::optional<std::string> ResolveUrl(std::string_view aBase, std::string_view aReference);

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(std::string_view aHost);

} // namespace Net
