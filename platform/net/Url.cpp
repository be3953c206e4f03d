#include "platform/net/Url.h"

#include "platform/net/CurlTransfer.h"
#include "platform/text/Ascii.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <cstdlib>

namespace Net {
namespace {

std::optional<std::string> Part(CURLU* aUrl, CURLUPart aPart)
{
    char* text = nullptr;
    if (curl_url_get(aUrl, aPart, &text, 0) != CURLUE_OK || !text) {
        return std::nullopt;
    }
    std::string value(text);
    curl_free(text);
    return value;
}

} // namespace

std::optional<UrlParts> ParseUrl(std::string_view aText)
{
    CurlTransfer::GlobalInit();
    // curl needs a terminated text without inner NULs.
    const std::string text(aText);
    if (text.empty() || text.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    CURLU* url = curl_url();
    if (!url) {
        return std::nullopt;
    }
    std::optional<UrlParts> parts;
    if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        auto scheme = Part(url, CURLUPART_SCHEME);
        auto host = Part(url, CURLUPART_HOST);
        if (scheme && host && !host->empty()) {
            parts = UrlParts{};
            parts->Scheme = Text::ToLowerAscii(*scheme);
            parts->Host = Text::ToLowerAscii(*host);
            if (auto port = Part(url, CURLUPART_PORT)) {
                parts->Port = std::atoi(port->c_str());
            }
            parts->Path = Part(url, CURLUPART_PATH).value_or("");
            parts->Query = Part(url, CURLUPART_QUERY).value_or("");
        }
    }
    curl_url_cleanup(url);
    return parts;
}

bool IsLoopbackHost(std::string_view aHost)
{
    std::string host = Text::ToLowerAscii(aHost);
    if (host == "localhost") {
        return true;
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace Net
