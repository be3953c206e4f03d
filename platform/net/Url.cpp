/*
 * Reads, compares and resolves addresses with curl's own URL parser, so that a check made here
 * agrees with what a transfer later does. ParseUrl, OriginOf and ResolveUrl share one pattern:
 * copy the text, load it into a CURLU handle, take the parts out and clean the handle up on the
 * single way out. IsLoopbackHost works on a bare host text and does not use curl.
 */
#include "platform/net/Url.h"

#include "platform/net/CurlTransfer.h"
#include "platform/text/Ascii.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <cstdlib>

namespace Net {
namespace {

// Curl allocates the text, so it is copied and released with curl_free. A part the URL lacks comes
// back as nothing.
std::optional<std::string> Part(CURLU* aUrl, CURLUPart aPart, unsigned int aFlags = 0)
{
    char* text = nullptr;
    if (curl_url_get(aUrl, aPart, &text, aFlags) != CURLUE_OK || !text) {
        return std::nullopt;
    }
    std::string value(text);
    curl_free(text);
    return value;
}

// A terminated copy for curl; nothing for an empty text or one with inner NULs.
std::optional<std::string> CurlText(std::string_view aText)
{
    if (aText.empty() || aText.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(aText);
}

} // namespace

std::optional<UrlParts> ParseUrl(std::string_view aText)
{
    CurlTransfer::GlobalInit();
    const std::optional<std::string> text = CurlText(aText);
    CURLU* url = text ? curl_url() : nullptr;
    if (!url) {
        return std::nullopt;
    }
    std::optional<UrlParts> parts;
    if (curl_url_set(url, CURLUPART_URL, text->c_str(), 0) == CURLUE_OK) {
        auto scheme = Part(url, CURLUPART_SCHEME);
        auto host = Part(url, CURLUPART_HOST);
        if (scheme && host && !host->empty()) {
            parts = UrlParts{};
            parts->Scheme = Text::ToLowerAscii(*scheme);
            parts->Host = Text::ToLowerAscii(*host);
            // Without the default-port flag curl reports no port unless the URL names one, and
            // Port stays 0.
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

std::optional<std::string> OriginOf(std::string_view aUrl)
{
    CurlTransfer::GlobalInit();
    const std::optional<std::string> text = CurlText(aUrl);
    CURLU* url = text ? curl_url() : nullptr;
    if (!url) {
        return std::nullopt;
    }
    std::optional<std::string> origin;
    if (curl_url_set(url, CURLUPART_URL, text->c_str(), 0) == CURLUE_OK) {
        auto scheme = Part(url, CURLUPART_SCHEME);
        auto host = Part(url, CURLUPART_HOST);
        // The flag fills in the scheme's port, 443 for https. An https address with ":443" and one
        // without it therefore give the same origin, which lets callers compare origins as plain
        // text.
        auto port = Part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
        if (scheme && host && !host->empty() && port) {
            origin = Text::ToLowerAscii(*scheme) + "://" + Text::ToLowerAscii(*host) + ":" + *port;
        }
    }
    curl_url_cleanup(url);
    return origin;
}

std::optional<std::string> ResolveUrl(std::string_view aBase, std::string_view aReference)
{
    CurlTransfer::GlobalInit();
    const std::optional<std::string> base = CurlText(aBase);
    const std::optional<std::string> reference = CurlText(aReference);
    CURLU* url = base && reference ? curl_url() : nullptr;
    if (!url) {
        return std::nullopt;
    }
    std::optional<std::string> resolved;
    // Setting a relative URL on a handle that holds one reads it against that one.
    if (curl_url_set(url, CURLUPART_URL, base->c_str(), 0) == CURLUE_OK &&
        curl_url_set(url, CURLUPART_URL, reference->c_str(), 0) == CURLUE_OK) {
        // With a base path of "/a/b", the reference "c" gives "/a/c" and "/c" gives "/c"; an
        // absolute reference replaces the base altogether.
        resolved = Part(url, CURLUPART_URL);
    }
    curl_url_cleanup(url);
    return resolved;
}

bool IsLoopbackHost(std::string_view aHost)
{
    std::string host = Text::ToLowerAscii(aHost);
    if (host == "localhost") {
        return true;
    }
    // An IPv6 host in a URL stands in brackets, which inet_pton does not accept: "[::1]" becomes
    // "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    // A host name other than "localhost" parses as neither kind of address and gives false; no
    // name is looked up.
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace Net
