#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The line and headers of one HTTP/1.x request, read strictly before anything
// else of the request: lines end in CRLF, a bare CR or LF, a NUL, a folded
// header or a header name with blanks is malformed, so that this reading and
// the HTTP library's later one can never disagree on where the head ends or
// what it says.
struct HttpRequestHead {
    std::string Method;
    // As sent: the path and the query.
    std::string Target;
    // The target up to "?".
    std::string Path;
    std::string Version;
    std::vector<std::pair<std::string, std::string>> Headers;

    // The first header of that name (any case), blanks around the value removed.
    const std::string* Find(std::string_view aName) const;
    std::size_t Count(std::string_view aName) const;

    enum class Outcome {
        INCOMPLETE, // no end of head yet, and within the cap
        COMPLETE,
        MALFORMED,
        TOO_LARGE, // no end of head within the cap
    };

    // Reads a head from the start of aBytes (empty lines before it skipped).
    // COMPLETE sets aHead and aLength (the bytes up to and with the empty
    // line); MALFORMED and TOO_LARGE set aWhy.
    static Outcome Parse(std::string_view aBytes, std::size_t aMaxBytes, HttpRequestHead& aHead, std::size_t& aLength,
                         std::string& aWhy);

    // How the body is framed, as the headers declare it.
    struct Body {
        enum class Kind { NONE, LENGTH, CHUNKED, BAD };
        Kind Framing = Kind::NONE;
        std::uint64_t Length = 0;
        std::string Why;
    };
    // One Content-Length of digits only (equal repeats allowed), or
    // "Transfer-Encoding: chunked" alone; both at once, a negative, signed,
    // blank or overflowing length, or another transfer coding is BAD.
    Body ReadBody() const;
};

namespace HttpAuth {

// Whether an Authorization header value carries the token as
// "Bearer <token>" (the scheme in any case, the token exactly). An empty
// token matches nothing. The comparison takes the same time wherever the
// first difference lies.
bool IsBearer(std::string_view aHeaderValue, std::string_view aToken);

} // namespace HttpAuth
