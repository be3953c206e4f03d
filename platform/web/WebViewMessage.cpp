/*
 * Cuts an address at its separators in one left-to-right pass, decoding argument names and values
 * but keeping scheme and path as written.
 */
#include "platform/web/WebViewMessage.h"

#include "platform/text/Percent.h"

namespace Web {

namespace {

// '+' is a blank in a query, as the page's forms write it.
std::string DecodeQueryValue(std::string_view aText)
{
    std::string plus(aText);
    for (char& c : plus) {
        if (c == '+')
            c = ' ';
    }
    // Blanks are put back before percent-decoding, so an escaped plus survives: "a+b%2Bc" becomes
    // "a b+c".
    return Text::PercentDecode(plus);
}

} // namespace

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view aUrl)
{
    const std::size_t sep = aUrl.find("://");
    if (sep == std::string_view::npos || sep == 0)
        return std::nullopt;
    WebViewMessage message;
    message.RawMessage = std::string(aUrl);
    message.Scheme = std::string(aUrl.substr(0, sep));
    std::string_view rest = aUrl.substr(sep + 3);
    const std::size_t query = rest.find('?');
    // Without a '?' query is npos, and substr then takes the whole rest as the path.
    message.Path = std::string(rest.substr(0, query));
    if (query == std::string_view::npos)
        return message;
    std::string_view pairs = rest.substr(query + 1);
    while (!pairs.empty()) {
        const std::size_t amp = pairs.find('&');
        std::string_view pair = pairs.substr(0, amp);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            std::string name = DecodeQueryValue(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? std::string() : DecodeQueryValue(pair.substr(eq + 1));
            message.Args[name] = std::move(value);
        }
        if (amp == std::string_view::npos)
            break;
        pairs = pairs.substr(amp + 1);
    }
    return message;
}

} // namespace Web
