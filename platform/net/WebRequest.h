#pragma once

#include "platform/engine/AsyncOperation.h"
#include "platform/net/MultipartForm.h"
#include "platform/net/Transfer.h"
#include "platform/net/WebForm.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Net {

// One HTTP request. Built and read on the main thread; sent either
// asynchronously (SendWebRequest, then co_await the request in a routine) or
// blocking (SendBlocking). Replies of asynchronous requests are handed to the
// main thread once a frame by WebClient::DispatchReplies.
class WebRequest : public Engine::AsyncOperation {
public:
    using CompletionCallback = std::function<void(WebRequest&)>;

    WebRequest(std::string aMethod, std::string aUrl);
    ~WebRequest() override; // aborts a request still running
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string aUrl);
    static std::unique_ptr<WebRequest> Head(std::string aUrl);
    static std::unique_ptr<WebRequest> Delete(std::string aUrl);
    static std::unique_ptr<WebRequest> Post(std::string aUrl, const WebForm& aForm);
    static std::unique_ptr<WebRequest> Post(std::string aUrl, std::string aBody, std::string aContentType);
    static std::unique_ptr<WebRequest> PostMultipart(std::string aUrl, MultipartForm aForm);
    static std::unique_ptr<WebRequest> Put(std::string aUrl, std::string aBody, std::string aContentType);

    // Set-up; ignored once the request was sent.
    // False (and nothing set) for an empty name or one holding ":" or a line break in either part.
    bool SetRequestHeader(const std::string& aName, const std::string& aValue);
    void SetBody(std::string aBody, const std::string& aContentType);
    void SetConnectTimeout(std::chrono::milliseconds aTimeout);
    void SetTimeout(std::chrono::milliseconds aTimeout);
    // Replies longer than this fail as connection errors before they fill
    // memory; 0 (the default) accepts any length.
    void SetMaxResponseBytes(std::size_t aBytes);
    std::size_t GetMaxResponseBytes() const { return _transfer->MaxResponseBytes; }
    // Off: a redirect fails as a connection error instead of being followed
    // (an address checked before sending stays the one asked). On, only
    // redirects to the origin asked (scheme, host and port) are followed; one
    // to another origin fails the same way, so neither the body nor a
    // credential header ever reaches a server the caller did not name.
    void SetFollowRedirects(bool aFollow) { _followRedirects = aFollow; }
    // Runs on the main thread once the request is done, unless it was aborted.
    void SetOnComplete(CompletionCallback aCallback);

    // Starts the request on the worker; returns the request to be awaited.
    WebRequest& SendWebRequest();
    // Runs the request to its end on the calling thread; true on a reply below 400.
    bool SendBlocking();
    // Stops a running request at once: it is done, with the result Aborted.
    void Abort();

    bool IsDone() const override;
    float GetProgress() const override;

    WebRequestResult GetResult() const;
    bool IsSent() const { return _sent; }
    // No reply arrived: connection failure, time-out or abort.
    bool IsNetworkError() const;
    bool IsHttpError() const;
    bool IsTimedOut() const { return GetResult() == WebRequestResult::TimedOut; }
    // Why no complete reply arrived; None while running and for every reply.
    FailureKind GetFailureKind() const;
    long GetResponseCode() const;
    const std::string& GetError() const;

    std::int64_t GetDownloadedBytes() const;
    // The announced length of the body; -1 while unknown.
    std::int64_t GetExpectedLength() const;
    // 0 to 1; 0 while the length is unknown, 1 once done.
    float GetDownloadProgress() const;

    const std::string& GetText() const;
    std::string_view GetData() const;
    // Case-insensitive; empty when absent.
    std::string GetResponseHeader(const std::string& aName) const;
    const std::map<std::string, std::string>& GetResponseHeaders() const;

    const std::string& GetUrl() const { return _transfer->Url; }
    const std::string& GetMethod() const { return _transfer->Method; }
    std::chrono::milliseconds GetConnectTimeout() const;
    std::chrono::milliseconds GetTimeout() const;

private:
    friend class WebClient;
    void PrepareToSend();
    // Called by WebClient on the main thread when the worker is done with the transfer.
    void OnHandedBack();

    std::shared_ptr<Transfer> _transfer;
    CompletionCallback _onComplete;
    bool _sent = false;
    bool _done = false;
    bool _blocking = false;
    bool _followRedirects = true;
};

} // namespace Net
