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

// 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(std::string_view aHost);

} // namespace Net
