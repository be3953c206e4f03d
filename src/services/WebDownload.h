#pragma once

#include "src/services/APIService.h"

#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// The asynchronous web client of the internet check, the configuration save
// and the dealer mail: a time-out, request headers from an options table and
// no cache. One operation at a time; its completion handler runs on the main
// thread in a later frame and may start the next operation on the same client.
class WebDownload {
public:
    using Options = std::map<std::string, std::string>;

    struct Completion {
        // A transport failure or an HTTP error status.
        bool Failed = false;
        APIService::WebExceptionStatus Status = APIService::WebExceptionStatus::Success;
        std::string Error;
        long ResponseCode = 0;
        // The reply body (the result of a read or an upload).
        std::string Result;
    };
    using CompletionHandler = std::function<void(const Completion&)>;

    // Time-out aSeconds x 1000, truncated; "ContentType" and "Authorization"
    // of aOptions become request headers.
    WebDownload(float aSeconds, const Options& aOptions);
    ~WebDownload();
    WebDownload(const WebDownload&) = delete;
    WebDownload& operator=(const WebDownload&) = delete;

    // Milliseconds.
    int Timeout = 0;
    std::string ContentType;

    void SetCompletionHandler(CompletionHandler aHandler) { _handler = std::move(aHandler); }

    // The request the client sends: no cached answer used or stored, the
    // client's time-out, replies up to APIService::ReplyLimit().
    std::unique_ptr<Net::WebRequest> GetWebRequest(const std::string& aMethod, const std::string& aAddress) const;

    // Start an operation; false (and no completion) when one is running.
    bool OpenReadAsync(const std::string& aAddress);
    bool UploadStringAsync(const std::string& aAddress, const std::string& aMethod, const std::string& aData);
    bool UploadValuesAsync(const std::string& aAddress, const std::string& aMethod, const Net::WebForm& aValues);

    bool IsBusy() const { return _request != nullptr; }
    // Ends a running operation without its completion.
    void CancelAsync();

    // What the last request sent, for logs and tests.
    const std::string& GetLastAddress() const { return _lastAddress; }

private:
    bool Start(std::unique_ptr<Net::WebRequest> aRequest);

    std::string _authorization;
    CompletionHandler _handler;
    std::unique_ptr<Net::WebRequest> _request;
    std::string _lastAddress;
};
