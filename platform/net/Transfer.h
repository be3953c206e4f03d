#pragma once

#include "platform/net/MultipartForm.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Net {

class WebRequest;

enum class WebRequestResult {
    NotSent,
    InProgress,
    Success,         // a reply arrived with a status below 400
    ProtocolError,   // a reply arrived with a status of 400 or more
    ConnectionError, // no complete reply: refused, reset, cut short, bad certificate...
    TimedOut,        // the connect or the total time-out passed
    Aborted,
};

// What went wrong in a request that got no complete reply, from curl's codes,
// for callers that report failures by kind (name, connection, TLS, ...).
enum class FailureKind {
    None,                // a reply arrived (also an HTTP error status)
    NameResolution,      // the host name could not be resolved
    ProxyNameResolution, // the proxy's host name could not be resolved
    Connect,             // no connection to the host (refused, unreachable)
    Send,                // sending the request or its body failed
    Receive,             // receiving the reply failed (reset)
    Closed,              // the peer closed before the reply was complete, or sent nothing
    TimedOut,            // the connect or the total time-out passed
    TlsTrust,            // the server's certificate was not accepted
    TlsChannel,          // the TLS handshake failed (versions, ciphers)
    ProtocolViolation,   // the server's answer was no valid HTTP
    TooLarge,            // the reply was longer than allowed
    Aborted,             // the caller aborted the request
    Other,
};

// Minimum TLS protocol version accepted for https.
enum class TlsVersion { Tls12, Tls13 };

// The shared state of one request between the main thread and the worker.
// The request part is fixed before the transfer is handed to the worker; the
// reply part is written by the worker only and read by the main thread only
// after the hand-back; the counters are live.
struct Transfer {
    // Request.
    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::optional<std::string> Body;
    std::optional<MultipartForm> Multipart;
    std::chrono::milliseconds ConnectTimeout{0};
    std::chrono::milliseconds TotalTimeout{0};
    std::string CaFile;
    std::string UserAgent;
    long MaxRedirects = 10;
    TlsVersion MinTlsVersion = TlsVersion::Tls12;
    // A longer reply ends the transfer as a connection error; 0 for none.
    std::size_t MaxResponseBytes = 0;

    // Reply.
    WebRequestResult Result = WebRequestResult::InProgress;
    long ResponseCode = 0;
    std::string Error;
    std::string ResponseBody;
    std::map<std::string, std::string> ResponseHeaders; // names in lower case
    bool ResponseTooLarge = false;
    // Why a redirect was not followed; the transfer then ends as a connection error.
    std::string RedirectRefused;
    FailureKind Failure = FailureKind::None;

    // Live counters.
    std::atomic<std::int64_t> Downloaded{0};
    std::atomic<std::int64_t> ExpectedLength{-1};
    std::atomic<bool> AbortRequested{false};

    // Main thread only.
    bool HandedBack = false;
    WebRequest* Owner = nullptr;
};

} // namespace Net
