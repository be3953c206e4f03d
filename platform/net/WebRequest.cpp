/*
 * Builds an HTTP request inside a shared Transfer, sends it and gives access to the reply. Setters
 * write to the Transfer until PrepareToSend fills in the defaults and marks the request sent. An
 * asynchronous send then passes the Transfer to WebClient, which later calls OnHandedBack on the
 * main thread; a blocking send runs curl on the calling thread instead. Reply getters look at
 * _done first and give neutral values until it is set. Abort settles the request at once by
 * swapping in a Transfer of its own.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/CurlTransfer.h"
#include "platform/net/WebClient.h"
#include "platform/text/Ascii.h"
#include "platform/text/Percent.h"

#include <algorithm>
#include <curl/curl.h>

namespace Net {
namespace {

// Getters that return references need an object that outlives the call while there is no reply
// yet.
const std::string EMPTY_TEXT;
const std::map<std::string, std::string> EMPTY_HEADERS;

} // namespace

WebRequest::WebRequest(std::string aMethod, std::string aUrl) : _transfer(std::make_shared<Transfer>())
{
    _transfer->Method = std::move(aMethod);
    _transfer->Url = std::move(aUrl);
}

WebRequest::~WebRequest()
{
    // Abort replaces _transfer and clears the owner of the old one. The line after it covers
    // requests that were never sent or are already done, so no Transfer keeps a pointer to a
    // destroyed request.
    if (_sent && !_done)
        Abort();
    _transfer->Owner = nullptr;
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string aUrl)
{
    return std::make_unique<WebRequest>("GET", std::move(aUrl));
}

std::unique_ptr<WebRequest> WebRequest::Head(std::string aUrl)
{
    return std::make_unique<WebRequest>("HEAD", std::move(aUrl));
}

std::unique_ptr<WebRequest> WebRequest::Delete(std::string aUrl)
{
    return std::make_unique<WebRequest>("DELETE", std::move(aUrl));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string aUrl, const WebForm& aForm)
{
    return Post(std::move(aUrl), aForm.Encode(), "application/x-www-form-urlencoded");
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string aUrl, std::string aBody, std::string aContentType)
{
    auto request = std::make_unique<WebRequest>("POST", std::move(aUrl));
    request->SetBody(std::move(aBody), aContentType);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::PostMultipart(std::string aUrl, MultipartForm aForm)
{
    auto request = std::make_unique<WebRequest>("POST", std::move(aUrl));
    request->_transfer->Multipart = std::move(aForm);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string aUrl, std::string aBody, std::string aContentType)
{
    auto request = std::make_unique<WebRequest>("PUT", std::move(aUrl));
    request->SetBody(std::move(aBody), aContentType);
    return request;
}

bool WebRequest::SetRequestHeader(const std::string& aName, const std::string& aValue)
{
    if (_sent)
        return false;
    // Header injection: a name or value with a line break would start a header of its own.
    auto breaks = [](const std::string& aText) { return aText.find_first_of("\r\n") != std::string::npos; };
    if (aName.empty() || breaks(aName) || breaks(aValue) || aName.find(':') != std::string::npos)
        return false;
    // Names are compared without case, so setting "content-type" after "Content-Type" replaces the
    // first entry. The new entry goes to the end with the spelling given.
    auto& headers = _transfer->Headers;
    const std::string name = Text::ToLowerAscii(aName);
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const auto& header) { return Text::ToLowerAscii(header.first) == name; }),
                  headers.end());
    headers.emplace_back(aName, aValue);
    return true;
}

void WebRequest::SetBody(std::string aBody, const std::string& aContentType)
{
    if (_sent)
        return;
    _transfer->Body = std::move(aBody);
    // An empty content type leaves a header set earlier as it is.
    if (!aContentType.empty())
        SetRequestHeader("Content-Type", aContentType);
}

void WebRequest::SetConnectTimeout(std::chrono::milliseconds aTimeout)
{
    if (!_sent)
        _transfer->ConnectTimeout = aTimeout;
}

void WebRequest::SetTimeout(std::chrono::milliseconds aTimeout)
{
    if (!_sent)
        _transfer->TotalTimeout = aTimeout;
}

void WebRequest::SetMaxResponseBytes(std::size_t aBytes)
{
    if (!_sent)
        _transfer->MaxResponseBytes = aBytes;
}

std::chrono::milliseconds WebRequest::GetConnectTimeout() const
{
    // PrepareToSend stores the resolved value in the Transfer, so after sending, this no longer
    // follows changes to the client settings.
    auto value = _transfer->ConnectTimeout;
    return value.count() > 0 ? value : WebClient::GetSettings().ConnectTimeout;
}

std::chrono::milliseconds WebRequest::GetTimeout() const
{
    auto value = _transfer->TotalTimeout;
    return value.count() > 0 ? value : WebClient::GetSettings().TotalTimeout;
}

void WebRequest::SetOnComplete(CompletionCallback aCallback)
{
    // There is no check of _sent, so a callback set while the request runs is still called. Only
    // OnHandedBack calls it; a blocking send does not.
    _onComplete = std::move(aCallback);
}

void WebRequest::PrepareToSend()
{
    const HttpSettings settings = WebClient::GetSettings();
    Transfer& t = *_transfer;
    // Each timeout is settled in three steps: the request's own value if positive, else the client
    // setting, else the built-in default of HttpSettings. The last step matters when the client
    // setting itself is zero or negative.
    t.ConnectTimeout = GetConnectTimeout();
    t.TotalTimeout = GetTimeout();
    if (t.ConnectTimeout.count() <= 0)
        t.ConnectTimeout = HttpSettings{}.ConnectTimeout;
    if (t.TotalTimeout.count() <= 0)
        t.TotalTimeout = HttpSettings{}.TotalTimeout;
    t.CaFile = settings.CaFile;
    t.UserAgent = settings.UserAgent;
    // The redirect choice is read only here, so changing it after the send has no effect.
    t.MaxRedirects = _followRedirects ? settings.MaxRedirects : 0;
    t.MinTlsVersion = settings.MinTlsVersion;
    _sent = true;
}

WebRequest& WebRequest::SendWebRequest()
{
    // A second call neither submits the Transfer twice nor raises the running count again.
    if (_sent)
        return *this;
    PrepareToSend();
    // The owner must be set before Submit, because HandBack finds the request to notify through
    // it.
    _transfer->Owner = this;
    WebClient::Submit(_transfer);
    return *this;
}

bool WebRequest::SendBlocking()
{
    // A repeated call reports the outcome of the first send. If an asynchronous send is still
    // running it returns false without waiting.
    if (_sent)
        return _done && GetResult() == WebRequestResult::Success;
    PrepareToSend();
    _blocking = true;
    {
        // The inner scope destroys the curl object before the request counts as done.
        CurlTransfer curl(_transfer);
        curl.Perform();
    }
    _done = true;
    _transfer->HandedBack = true;
    return GetResult() == WebRequestResult::Success;
}

void WebRequest::Abort()
{
    if (!_sent || _done)
        return;
    // Marking the request done first makes a repeated Abort return early, and dropping the
    // callback keeps it from running for an aborted request.
    _done = true;
    _onComplete = nullptr;
    // The worker drops the transfer without touching the reply fields again.
    _transfer->AbortRequested.store(true);
    // If this Transfer is already in the list HandBack is walking, the flag makes HandBack skip
    // it. The running count is then lowered once, by OnAborted, and not a second time.
    _transfer->HandedBack = true;
    _transfer->Owner = nullptr;
    // The worker may still hold the old Transfer, so the request moves to a new one that only it
    // uses. Method, address, timeouts and byte counts are carried over for the getters; any
    // partial body and headers stay behind.
    auto aborted = std::make_shared<Transfer>();
    aborted->Method = _transfer->Method;
    aborted->Url = _transfer->Url;
    aborted->Result = WebRequestResult::Aborted;
    aborted->Failure = FailureKind::Aborted;
    aborted->Error = "Request aborted";
    aborted->Downloaded.store(_transfer->Downloaded.load());
    aborted->ExpectedLength.store(_transfer->ExpectedLength.load());
    aborted->ConnectTimeout = _transfer->ConnectTimeout;
    aborted->TotalTimeout = _transfer->TotalTimeout;
    aborted->HandedBack = true;
    _transfer = std::move(aborted);
    WebClient::OnAborted();
}

void WebRequest::OnHandedBack()
{
    // Set before the callback runs, so that the callback can already read the result and the
    // reply.
    _done = true;
    if (!_onComplete)
        return;
    // The callback may destroy this request, so it must not live inside it while it runs.
    CompletionCallback callback = std::move(_onComplete);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. After the
    // call below no member may be touched.
    _onComplete = nullptr;
    callback(*this);
}

bool WebRequest::IsDone() const
{
    return _done;
}

float WebRequest::GetProgress() const
{
    return GetDownloadProgress();
}

WebRequestResult WebRequest::GetResult() const
{
    if (!_sent)
        return WebRequestResult::NotSent;
    if (!_done)
        return WebRequestResult::InProgress;
    return _transfer->Result;
}

bool WebRequest::IsNetworkError() const
{
    auto result = GetResult();
    return result == WebRequestResult::ConnectionError || result == WebRequestResult::TimedOut ||
           result == WebRequestResult::Aborted;
}

FailureKind WebRequest::GetFailureKind() const
{
    // The reply fields belong to the running transfer until the request is done, so the getters do
    // not read them earlier.
    return _done ? _transfer->Failure : FailureKind::None;
}

bool WebRequest::IsHttpError() const
{
    return GetResult() == WebRequestResult::ProtocolError;
}

long WebRequest::GetResponseCode() const
{
    return _done ? _transfer->ResponseCode : 0;
}

const std::string& WebRequest::GetError() const
{
    return _done ? _transfer->Error : EMPTY_TEXT;
}

std::int64_t WebRequest::GetDownloadedBytes() const
{
    // Readable while the request runs, because the counter is atomic.
    return _transfer->Downloaded.load();
}

std::int64_t WebRequest::GetExpectedLength() const
{
    return _transfer->ExpectedLength.load();
}

float WebRequest::GetDownloadProgress() const
{
    if (_done)
        return 1.0f;
    const std::int64_t expected = GetExpectedLength();
    // Covers both an unknown length (-1) and an announced length of 0, which would otherwise
    // divide by zero. With 50 of 200 bytes received the result is 0.25; the clamp holds it at 1 if
    // more arrives than was announced.
    if (expected <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(GetDownloadedBytes()) / static_cast<float>(expected), 0.0f, 1.0f);
}

const std::string& WebRequest::GetText() const
{
    return _done ? _transfer->ResponseBody : EMPTY_TEXT;
}

std::string_view WebRequest::GetData() const
{
    return GetText();
}

std::string WebRequest::GetResponseHeader(const std::string& aName) const
{
    const auto& headers = GetResponseHeaders();
    // The lookup relies on the map's keys being in lower case.
    auto found = headers.find(Text::ToLowerAscii(aName));
    return found == headers.end() ? std::string() : found->second;
}

const std::map<std::string, std::string>& WebRequest::GetResponseHeaders() const
{
    return _done ? _transfer->ResponseHeaders : EMPTY_HEADERS;
}

} // namespace Net
