/*
 * Runs one HTTP request through a curl easy handle and writes the outcome into the shared
 * Transfer. The constructor turns the request fields into curl options; after that the handle is
 * driven either by Perform on the caller's thread or by a multi handle. While curl runs, it calls
 * back into OnHeader, OnWrite and OnProgress, which fill the reply and may end the transfer by
 * their return value. Finish then translates curl's code, together with the flags the callbacks
 * left behind, into Result, Failure and Error. The Transfer has to outlive the handle, because
 * curl keeps pointers into it.
 */
#include "platform/net/CurlTransfer.h"
#include "platform/net/Url.h"
#include "platform/text/Ascii.h"
#include "platform/text/Trim.h"

#include <algorithm>
#include <mutex>

namespace Net {
namespace {

// Compares in lower case because header names are case-insensitive: a caller's "expect" must count
// as "Expect".
bool HasHeader(const Transfer& aTransfer, const std::string& aName)
{
    const std::string name = Text::ToLowerAscii(aName);
    return std::any_of(aTransfer.Headers.begin(), aTransfer.Headers.end(),
                       [&](const auto& header) { return Text::ToLowerAscii(header.first) == name; });
}

// Codes that the callbacks provoke on purpose, the write error and the abort, have no case here;
// Finish deals with them first and calls this only for what remains.
FailureKind KindOf(CURLcode aCode)
{
    switch (aCode) {
    case CURLE_OK:
        return FailureKind::None;
    case CURLE_COULDNT_RESOLVE_HOST:
        return FailureKind::NameResolution;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return FailureKind::ProxyNameResolution;
    case CURLE_COULDNT_CONNECT:
        return FailureKind::Connect;
    case CURLE_SEND_ERROR:
    case CURLE_READ_ERROR:
        return FailureKind::Send;
    case CURLE_RECV_ERROR:
        return FailureKind::Receive;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return FailureKind::Closed;
    case CURLE_OPERATION_TIMEDOUT:
        return FailureKind::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return FailureKind::TlsTrust;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_USE_SSL_FAILED:
        return FailureKind::TlsChannel;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return FailureKind::ProtocolViolation;
    default:
        return FailureKind::Other;
    }
}

} // namespace

void CurlTransfer::GlobalInit()
{
    // curl_global_init has to be done before other curl use. With call_once a second thread that
    // arrives during the set-up waits for it to end, so each user of curl can simply call this
    // first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(std::shared_ptr<Transfer> aTransfer) : _transfer(std::move(aTransfer))
{
    GlobalInit();
    _easy = curl_easy_init();
    // A null _easy is the mark of a failed set-up that IsValid reads, so the handle is dropped at
    // once and the Transfer gets its final error here. A header list or form built before the
    // failure stays for the destructor to free.
    if (!_easy || !Configure()) {
        if (_easy)
            curl_easy_cleanup(_easy);
        _easy = nullptr;
        _transfer->Result = WebRequestResult::ConnectionError;
        _transfer->Failure = FailureKind::Other;
        if (_transfer->Error.empty())
            _transfer->Error = "Cannot set up the request";
    }
}

CurlTransfer::~CurlTransfer()
{
    // The handle goes first, since it still refers to the form and the header list. Both free
    // functions accept null, so a request that had neither needs no check. A handle that was added
    // to a multi handle must be removed from it before this runs.
    if (_easy)
        curl_easy_cleanup(_easy);
    curl_mime_free(_mime);
    curl_slist_free_all(_headers);
}

bool CurlTransfer::Configure()
{
    // Each step is chained on ok, so the first option curl refuses skips the later ones and the
    // constructor reports the failure.
    Transfer& t = *_transfer;
    auto set = [this](CURLoption aOption, auto aValue) { return curl_easy_setopt(_easy, aOption, aValue) == CURLE_OK; };

    // An address that cannot be read leaves this empty. No origin equals the empty text, so
    // AcceptHeaders then refuses each redirect.
    _origin = OriginOf(t.Url).value_or("");
    bool ok = set(CURLOPT_URL, t.Url.c_str());
    ok = ok && set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // NOSIGNAL keeps curl from using signals for time-outs, which would not be safe with transfers
    // on several threads. The error buffer is a member because curl writes to it for as long as
    // the handle lives.
    ok = ok && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_ERRORBUFFER, _errorBuffer);
    // Curl does the following itself, but AcceptHeaders sees each redirect first and can stop it.
    ok = ok && set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, t.MaxRedirects);
    // Verification is never relaxed; only the trusted authorities may be chosen.
    ok = ok && set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L);
    // These values set the lowest version accepted, not the exact one: with Tls12 a server may
    // still negotiate 1.3.
    ok = ok && set(CURLOPT_SSLVERSION,
                   t.MinTlsVersion == TlsVersion::Tls13 ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_TLSv1_2);
    if (ok && !t.CaFile.empty())
        ok = set(CURLOPT_CAINFO, t.CaFile.c_str());
    // curl_easy_setopt is variadic and reads a long here, hence the casts.
    ok = ok && set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.ConnectTimeout.count()));
    ok = ok && set(CURLOPT_TIMEOUT_MS, static_cast<long>(t.TotalTimeout.count()));
    // Loopback never goes through a proxy from the environment.
    ok = ok && set(CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (ok && !t.UserAgent.empty())
        ok = set(CURLOPT_USERAGENT, t.UserAgent.c_str());

    ok = ok && set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnWrite) && set(CURLOPT_WRITEDATA, this);
    ok = ok && set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader) && set(CURLOPT_HEADERDATA, this);
    ok = ok && set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress) && set(CURLOPT_XFERINFODATA, this);
    // Curl calls the progress function only when NOPROGRESS is off; without this line OnProgress
    // would not run and an abort would go unnoticed during Perform.
    ok = ok && set(CURLOPT_NOPROGRESS, 0L);
    if (!ok)
        return false;

    // GET is curl's default and needs no option. HEAD uses NOBODY so that curl does not wait for a
    // body; a custom request such as DELETE only replaces the method word.
    if (t.Method == "HEAD") {
        ok = set(CURLOPT_NOBODY, 1L);
    } else if (t.Method == "POST") {
        ok = set(CURLOPT_POST, 1L);
    } else if (t.Method != "GET") {
        ok = set(CURLOPT_CUSTOMREQUEST, t.Method.c_str());
    }

    if (ok && t.Multipart) {
        _mime = curl_mime_init(_easy);
        for (const auto& section : t.Multipart->GetSections()) {
            curl_mimepart* part = curl_mime_addpart(_mime);
            // Name and bytes are copied by curl. The size is passed along because file data may
            // contain NUL bytes.
            ok = ok && part && curl_mime_name(part, section.Name.c_str()) == CURLE_OK &&
                 curl_mime_data(part, section.Data.data(), section.Data.size()) == CURLE_OK;
            if (ok && !section.FileName.empty())
                ok = curl_mime_filename(part, section.FileName.c_str()) == CURLE_OK;
            if (ok && !section.ContentType.empty())
                ok = curl_mime_type(part, section.ContentType.c_str()) == CURLE_OK;
        }
        ok = ok && set(CURLOPT_MIMEPOST, _mime);
    } else if (ok && t.Body) {
        // Curl keeps only the pointer to the body, so t.Body must not change or go away while the
        // handle lives. The explicit size lets the body hold NUL bytes.
        ok = set(CURLOPT_POSTFIELDS, t.Body->data()) &&
             set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.Body->size()));
    }

    for (const auto& [name, value] : t.Headers) {
        // In curl's header list "Name:" without a value removes a header, while "Name;" sends it
        // empty. A caller's empty value therefore needs the semicolon.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure the append returns null and leaves the old list intact, so _headers is
        // overwritten only after success and the destructor can still free it.
        curl_slist* grown = curl_slist_append(_headers, line.c_str());
        if (!grown)
            return false;
        _headers = grown;
    }
    // Curl would otherwise hold large bodies back for a 100-continue answer.
    if (!HasHeader(t, "Expect")) {
        curl_slist* grown = curl_slist_append(_headers, "Expect:");
        if (!grown)
            return false;
        _headers = grown;
    }
    return ok && set(CURLOPT_HTTPHEADER, _headers);
}

size_t CurlTransfer::OnWrite(char* aData, size_t aSize, size_t aCount, void* aSelf)
{
    auto* self = static_cast<CurlTransfer*>(aSelf);
    const size_t length = aSize * aCount;
    Transfer& t = *self->_transfer;
    // Checks the room left before appending. With a limit of 100 and 90 bytes held, a block of 20
    // exceeds the remaining 10 and is refused whole. The min keeps the unsigned subtraction from
    // wrapping below zero.
    if (t.MaxResponseBytes && length > t.MaxResponseBytes - std::min(t.MaxResponseBytes, t.ResponseBody.size())) {
        t.ResponseTooLarge = true;
        return 0; // curl ends the transfer with a write error
    }
    self->_transfer->ResponseBody.append(aData, length);
    self->_transfer->Downloaded.store(static_cast<std::int64_t>(self->_transfer->ResponseBody.size()));
    return length;
}

// Curl calls this once for each header line, the status line and the closing blank line included.
// Returning anything but length ends the transfer with a write error.
size_t CurlTransfer::OnHeader(char* aData, size_t aSize, size_t aCount, void* aSelf)
{
    auto* self = static_cast<CurlTransfer*>(aSelf);
    Transfer& t = *self->_transfer;
    const size_t length = aSize * aCount;
    std::string line(aData, length);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response starts (after a redirect or an interim answer): forget the last one.
        self->_statusLine = Text::Trim(line);
        t.ResponseHeaders.clear();
        t.ResponseBody.clear();
        t.Downloaded.store(0);
        t.ExpectedLength.store(-1);
        return length;
    }
    const std::string trimmed = Text::Trim(line);
    if (trimmed.empty()) {
        // The blank line closes the headers. The length must be stored before AcceptHeaders, which
        // compares it with the limit; curl gives -1 when the server announced none.
        curl_off_t expected = -1;
        if (curl_easy_getinfo(self->_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK)
            t.ExpectedLength.store(expected);
        return self->AcceptHeaders() ? length : 0;
    }
    auto colon = trimmed.find(':');
    if (colon == std::string::npos)
        return length;
    std::string name = Text::ToLowerAscii(Text::TrimView(std::string_view(trimmed).substr(0, colon)));
    std::string value = Text::Trim(std::string_view(trimmed).substr(colon + 1));
    // A repeated header is joined to the first: values "a" and "b" under one name become "a, b".
    auto [entry, added] = t.ResponseHeaders.emplace(name, value);
    if (!added)
        entry->second += ", " + value;
    return length;
}

// Returning false makes OnHeader return 0, and curl ends with a write error. RedirectRefused or
// ResponseTooLarge tells Finish which reason it was.
bool CurlTransfer::AcceptHeaders()
{
    Transfer& t = *_transfer;
    long code = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &code);
    if (code < 200)
        return true; // an interim answer; the real one follows
    const auto location = t.ResponseHeaders.find("location");
    if (code >= 300 && code < 400 && code != 304 && location != t.ResponseHeaders.end()) {
        // Curl would follow this one next: the request, its body and its
        // headers (credentials among them) go only where the caller sent them.
        const char* current = nullptr;
        // A relative Location belongs to the hop that sent it, so it is resolved against the
        // current address and not the first one. The comparison below still uses the origin of the
        // first.
        curl_easy_getinfo(_easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::optional<std::string> target = ResolveUrl(current ? current : t.Url, location->second);
        const std::optional<std::string> origin = target ? OriginOf(*target) : std::nullopt;
        const std::string where = origin ? *origin : "an address that cannot be read";
        if (t.MaxRedirects <= 0)
            t.RedirectRefused = "HTTP " + std::to_string(code) + " redirect to " + where + " not followed";
        else if (!origin || *origin != _origin)
            t.RedirectRefused = "HTTP " + std::to_string(code) + " redirect to another origin (" + where + ") refused";
        return t.RedirectRefused.empty();
    }
    const curl_off_t expected = t.ExpectedLength.load();
    // A HEAD reply may announce a length although no body follows, so it is exempt. For others,
    // 5000 announced against a limit of 1000 stops before the body is read; an unknown length
    // passes here and is counted in OnWrite.
    if (t.MaxResponseBytes && t.Method != "HEAD" && expected > 0 &&
        static_cast<std::uint64_t>(expected) > t.MaxResponseBytes) {
        t.ResponseTooLarge = true;
        return false;
    }
    return true;
}

int CurlTransfer::OnProgress(void* aSelf, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* self = static_cast<CurlTransfer*>(aSelf);
    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK.
    return self->_transfer->AbortRequested.load() ? 1 : 0;
}

void CurlTransfer::Finish(CURLcode aCode)
{
    Transfer& t = *_transfer;
    long code = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &code);
    t.ResponseCode = code;
    if (aCode == CURLE_OK) {
        t.Result = code >= 400 ? WebRequestResult::ProtocolError : WebRequestResult::Success;
        // An HTTP error keeps Failure at None, since a reply did arrive. Its text is the status
        // line, or for example "HTTP 404" when there is none.
        t.Error = code < 400 ? std::string() : !_statusLine.empty() ? _statusLine : "HTTP " + std::to_string(code);
        // With no announced length the received size stands in, so the two counters agree at the
        // end.
        if (t.ExpectedLength.load() < 0)
            t.ExpectedLength.store(static_cast<std::int64_t>(t.ResponseBody.size()));
        return;
    }
    // Curl reports the same write error for both deliberate stops, so the flags decide between
    // them. This has to come before KindOf, which would yield Other.
    if (aCode == CURLE_WRITE_ERROR && !t.RedirectRefused.empty()) {
        t.Result = WebRequestResult::ConnectionError;
        t.Failure = FailureKind::ProtocolViolation;
        t.Error = t.RedirectRefused;
        return;
    }
    if (aCode == CURLE_WRITE_ERROR && t.ResponseTooLarge) {
        t.Result = WebRequestResult::ConnectionError;
        t.Failure = FailureKind::TooLarge;
        t.Error = "the reply is longer than " + std::to_string(t.MaxResponseBytes) + " bytes";
        return;
    }
    if (aCode == CURLE_ABORTED_BY_CALLBACK && t.AbortRequested.load()) {
        t.Result = WebRequestResult::Aborted;
        t.Failure = FailureKind::Aborted;
        t.Error = "Request aborted";
        return;
    }
    t.Failure = KindOf(aCode);
    t.Result = aCode == CURLE_OPERATION_TIMEDOUT ? WebRequestResult::TimedOut : WebRequestResult::ConnectionError;
    // The buffer holds curl's detailed message, if it wrote one; otherwise the general text for
    // the code is used.
    t.Error = _errorBuffer[0] ? std::string(_errorBuffer) : std::string(curl_easy_strerror(aCode));
}

void CurlTransfer::Perform()
{
    // The constructor has already stored the error for a handle that could not be set up.
    if (!_easy)
        return;
    Finish(curl_easy_perform(_easy));
}

} // namespace Net
