/*
 * Turns the raw bytes of an HTTP/1.x request into a method, target, path, version and header list,
 * then judges from the headers how the body is framed. Parse finds the end of the head, cuts it
 * into lines and passes the first to ParseRequestLine and the others to ParseHeader, which fill
 * the same head or give a reason for refusing. Find, Count and ReadBody only look through the
 * header list, so they mean something once Parse has returned COMPLETE. No state is kept between
 * calls: a head that was INCOMPLETE is scanned again from its first byte.
 */
#include "src/renderserver/channel/HttpRequestHead.h"

#include "platform/text/Ascii.h"
#include "platform/text/Trim.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr std::string_view BLANKS = " \t";

// A token character of RFC 9110: method and header names.
bool IsTokenChar(char aChar)
{
    const auto byte = static_cast<unsigned char>(aChar);
    if (byte <= 0x20 || byte >= 0x7F) {
        return false;
    }
    return std::string_view("\"(),/:;<=>?@[\\]{}").find(aChar) == std::string_view::npos;
}

// The empty check is needed because all_of is true for an empty range, which would let ": value"
// through as a header.
bool IsToken(std::string_view aText)
{
    return !aText.empty() && std::all_of(aText.begin(), aText.end(), IsTokenChar);
}

bool HasLineBreakOrNul(std::string_view aText)
{
    // The length 3 is given explicitly; without it the set would end at its NUL and NUL bytes
    // would go unnoticed.
    return aText.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool ParseRequestLine(std::string_view aLine, HttpRequestHead& aHead, std::string& aWhy)
{
    const std::size_t first = aLine.find(' ');
    const std::size_t last = aLine.rfind(' ');
    // With one blank, as in "GET /", both searches find the same position and no version is left
    // to cut out.
    if (first == std::string_view::npos || first == last) {
        aWhy = "the request line is not \"<method> <target> HTTP/1.x\"";
        return false;
    }
    aHead.Method = std::string(aLine.substr(0, first));
    aHead.Target = std::string(aLine.substr(first + 1, last - first - 1));
    aHead.Version = std::string(aLine.substr(last + 1));
    if (!IsToken(aHead.Method)) {
        aWhy = "the method is no token";
        return false;
    }
    // The target is all that lies between the first and last blank, so "GET /a b HTTP/1.1" gives
    // "/a b" and is refused here.
    const bool plainTarget =
        !aHead.Target.empty() && std::all_of(aHead.Target.begin(), aHead.Target.end(), [](char aChar) {
            const auto byte = static_cast<unsigned char>(aChar);
            return byte > 0x20 && byte < 0x7F;
        });
    if (!plainTarget) {
        aWhy = "the request target is empty or holds blanks or control characters";
        return false;
    }
    if (aHead.Version != "HTTP/1.1" && aHead.Version != "HTTP/1.0") {
        aWhy = "only HTTP/1.0 and HTTP/1.1 are spoken";
        return false;
    }
    // Without a '?' the find gives npos and the whole target is the path; "/a?x=1" gives "/a".
    aHead.Path = aHead.Target.substr(0, aHead.Target.find('?'));
    return true;
}

// The line must not be empty, since front() is read unchecked; Parse refuses empty lines first.
// Repeated names are all kept, in order of arrival.
bool ParseHeader(std::string_view aLine, HttpRequestHead& aHead, std::string& aWhy)
{
    if (aLine.front() == ' ' || aLine.front() == '\t') {
        aWhy = "folded header lines are not taken";
        return false;
    }
    const std::size_t colon = aLine.find(':');
    // A blank before the colon, as in "Host : x", fails here too, because a blank is no token
    // character.
    if (colon == std::string_view::npos || !IsToken(aLine.substr(0, colon))) {
        aWhy = "a header line is not \"<name>: <value>\"";
        return false;
    }
    aHead.Headers.emplace_back(std::string(aLine.substr(0, colon)), Text::Trim(aLine.substr(colon + 1), BLANKS));
    return true;
}

} // namespace

// The first header of that name wins. The pointer leads into Headers and is good only until that
// list changes.
const std::string* HttpRequestHead::Find(std::string_view aName) const
{
    for (const auto& [name, value] : Headers) {
        if (Text::EqualsIgnoringAsciiCase(name, aName)) {
            return &value;
        }
    }
    return nullptr;
}

std::size_t HttpRequestHead::Count(std::string_view aName) const
{
    return static_cast<std::size_t>(std::count_if(Headers.begin(), Headers.end(), [&](const auto& aHeader) {
        return Text::EqualsIgnoringAsciiCase(aHeader.first, aName);
    }));
}

HttpRequestHead::Outcome HttpRequestHead::Parse(std::string_view aBytes, std::size_t aMaxBytes, HttpRequestHead& aHead,
                                                std::size_t& aLength, std::string& aWhy)
{
    // Empty lines before a request (left by a client after a body) are skipped.
    std::size_t start = 0;
    while (aBytes.substr(start, 2) == CRLF) {
        start += 2;
    }
    const std::size_t end = aBytes.find("\r\n\r\n", start);
    // Skipped empty lines count towards the cap. With a cap of 100, 99 bytes without an end are
    // INCOMPLETE and 100 are TOO_LARGE.
    if (end == std::string_view::npos || end + 4 > aMaxBytes) {
        if (aBytes.size() >= aMaxBytes || end != std::string_view::npos) {
            aWhy = "the request line and headers are longer than " + std::to_string(aMaxBytes) + " bytes";
            return Outcome::TOO_LARGE;
        }
        return Outcome::INCOMPLETE;
    }
    // Cleared only now, so INCOMPLETE and TOO_LARGE leave the caller's head as it was, while
    // MALFORMED may leave it partly filled.
    aHead = HttpRequestHead();
    const std::string_view head = aBytes.substr(start, end - start);
    std::size_t lineStart = 0;
    bool first = true;
    // The last line has no CRLF within head, so its end is head.size() and the next start lies
    // past it, which ends the loop.
    while (lineStart <= head.size()) {
        const std::size_t lineEnd = std::min(head.find(CRLF, lineStart), head.size());
        const std::string_view line = head.substr(lineStart, lineEnd - lineStart);
        if (line.empty() || HasLineBreakOrNul(line)) {
            aWhy = line.empty() ? "the request line is empty" : "a line holds a bare CR, LF or NUL";
            return Outcome::MALFORMED;
        }
        if (!(first ? ParseRequestLine(line, aHead, aWhy) : ParseHeader(line, aHead, aWhy))) {
            return Outcome::MALFORMED;
        }
        first = false;
        lineStart = lineEnd + CRLF.size();
    }
    // Counted from the start of aBytes, so the body begins at this offset: "\r\nGET /
    // HTTP/1.1\r\n\r\n" gives 16 + 4 = 20.
    aLength = end + 4;
    return Outcome::COMPLETE;
}

HttpRequestHead::Body HttpRequestHead::ReadBody() const
{
    Body body;
    const auto bad = [&body](std::string aWhy) {
        body.Framing = Body::Kind::BAD;
        body.Why = std::move(aWhy);
        return body;
    };
    bool chunked = false;
    for (const auto& [name, value] : Headers) {
        if (!Text::EqualsIgnoringAsciiCase(name, "Transfer-Encoding")) {
            continue;
        }
        // The whole value must be "chunked": a list such as "gzip, chunked" is refused, and so is
        // a second header of this name.
        if (chunked || !Text::EqualsIgnoringAsciiCase(value, "chunked")) {
            return bad("only \"Transfer-Encoding: chunked\" is taken");
        }
        chunked = true;
    }
    std::optional<std::uint64_t> length;
    for (const auto& [name, value] : Headers) {
        if (!Text::EqualsIgnoringAsciiCase(name, "Content-Length")) {
            continue;
        }
        std::uint64_t parsed = 0;
        const auto read = std::from_chars(value.data(), value.data() + value.size(), parsed);
        const bool digitsOnly = !value.empty() && std::all_of(value.begin(), value.end(),
                                                              [](char aChar) { return aChar >= '0' && aChar <= '9'; });
        // from_chars stops at the first non-digit, so "12abc" is caught by the end pointer; a
        // number too large for 64 bits is caught by the error code.
        if (!digitsOnly || read.ec != std::errc() || read.ptr != value.data() + value.size()) {
            return bad("Content-Length \"" + value + "\" is no length in bytes");
        }
        // Numbers are compared, not text: "5" and "05" agree and pass.
        if (length && *length != parsed) {
            return bad("the request has two different Content-Length headers");
        }
        length = parsed;
    }
    // Two framings could put the end of the body in different places, and the next request on the
    // connection would be read from the wrong byte.
    if (chunked && length) {
        return bad("the request has both Content-Length and Transfer-Encoding");
    }
    if (chunked) {
        body.Framing = Body::Kind::CHUNKED;
    } else if (length) {
        body.Framing = Body::Kind::LENGTH;
        body.Length = *length;
    }
    return body;
}

namespace HttpAuth {

bool IsBearer(std::string_view aHeaderValue, std::string_view aToken)
{
    constexpr std::string_view SCHEME = "bearer ";
    // An empty token matches nothing, not even a header with nothing after the scheme.
    if (aToken.empty() || aHeaderValue.size() < SCHEME.size() ||
        !Text::EqualsIgnoringAsciiCase(aHeaderValue.substr(0, SCHEME.size()), SCHEME)) {
        return false;
    }
    const std::string_view given = aHeaderValue.substr(SCHEME.size());
    if (given.size() != aToken.size()) {
        return false;
    }
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not tell how many leading characters were right.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ aToken[i]);
    }
    return difference == 0;
}

} // namespace HttpAuth
