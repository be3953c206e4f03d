/*
 * Builds web requests with common headers, a time-out and a reply limit, and runs them one at a
 * time. The read and upload methods differ in HTTP method and body, then all pass through Start().
 * There _request both owns the running request and marks the client as busy. When the request
 * ends, its outcome is copied into a Completion, _request is emptied and the handler is called.
 */
#include "src/services/WebDownload.h"

#include <chrono>
#include <cmath>

// The product is taken in double and then truncated, so 2.5 gives 2500 ms, while 0.7, stored as a
// float just below 0.7, gives 699. Option keys other than the two read here are ignored.
WebDownload::WebDownload(float aSeconds, const Options& aOptions)
    : Timeout(static_cast<int>(std::trunc(static_cast<double>(aSeconds) * 1000.0)))
{
    if (auto found = aOptions.find("ContentType"); found != aOptions.end()) {
        ContentType = found->second;
    }
    if (auto found = aOptions.find("Authorization"); found != aOptions.end()) {
        _authorization = found->second;
    }
}

WebDownload::~WebDownload()
{
    // The request's callback holds a raw pointer to this client, so the request must not outlive
    // it.
    CancelAsync();
}

std::unique_ptr<Net::WebRequest> WebDownload::GetWebRequest(const std::string& aMethod,
                                                            const std::string& aAddress) const
{
    auto request = std::make_unique<Net::WebRequest>(aMethod, aAddress);
    request->SetTimeout(std::chrono::milliseconds(Timeout));
    request->SetMaxResponseBytes(APIService::ReplyLimit());
    request->SetRequestHeader("Cache-Control", "no-cache, no-store");
    request->SetRequestHeader("Pragma", "no-cache");
    if (!ContentType.empty()) {
        request->SetRequestHeader("Content-Type", ContentType);
    }
    if (!_authorization.empty()) {
        request->SetRequestHeader("Authorization", _authorization);
    }
    return request;
}

bool WebDownload::OpenReadAsync(const std::string& aAddress)
{
    return Start(GetWebRequest("GET", aAddress));
}

bool WebDownload::UploadStringAsync(const std::string& aAddress, const std::string& aMethod, const std::string& aData)
{
    auto request = GetWebRequest(aMethod, aAddress);
    request->SetBody(aData, "");
    return Start(std::move(request));
}

bool WebDownload::UploadValuesAsync(const std::string& aAddress, const std::string& aMethod,
                                    const Net::WebForm& aValues)
{
    auto request = GetWebRequest(aMethod, aAddress);
    request->SetBody(aValues.Encode(), "application/x-www-form-urlencoded");
    return Start(std::move(request));
}

bool WebDownload::Start(std::unique_ptr<Net::WebRequest> aRequest)
{
    // A refused start leaves the running request and _lastAddress as they were; the new request is
    // destroyed on return.
    if (_request) {
        return false;
    }
    _lastAddress = aRequest->GetUrl();
    _request = std::move(aRequest);
    _request->SetOnComplete([this](Net::WebRequest& aDone) {
        Completion completion;
        completion.Failed = aDone.GetResult() != Net::WebRequestResult::Success;
        completion.Status = APIService::StatusOf(aDone);
        completion.Error = completion.Failed ? APIService::MessageOf(aDone) : std::string();
        completion.ResponseCode = aDone.GetResponseCode();
        // Result stays empty after a failure, while ResponseCode is filled in either case.
        if (!completion.Failed) {
            completion.Result = aDone.GetText();
        }
        // The handler may start the next operation on this client.
        std::unique_ptr<Net::WebRequest> finished = std::move(_request);
        if (_handler) {
            // Runs a copy, because the handler may replace _handler or destroy this client, as the
            // dealer mail does. No member may be touched after the call.
            CompletionHandler handler = _handler;
            handler(completion);
        }
    });
    _request->SendWebRequest();
    return true;
}

void WebDownload::CancelAsync()
{
    // Does nothing when idle; after an abort the client can start again.
    if (_request) {
        _request->Abort();
        _request.reset();
    }
}
