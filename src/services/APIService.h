#pragma once

#include "platform/net/WebRequest.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The thread-per-request transport of the web service clients, the
// classification of transport failures and the root of the dealer-locator
// and news service.
class APIService {
public:
    // The class of a failure, as error callbacks and the offline queue carry it.
    enum class DOWNLOAD_ERROR_TYPE : std::int32_t {
        SUCCESS = 0,
        NO_CONNECTION = 1,
        SERVER_ERROR = 2,
        UNKNOWN_ERROR = 3,
    };

    // The transport status of a failed exchange.
    enum class WebExceptionStatus : std::int32_t {
        Success = 0,
        NameResolutionFailure = 1,
        ConnectFailure = 2,
        ReceiveFailure = 3,
        SendFailure = 4,
        PipelineFailure = 5,
        RequestCanceled = 6,
        ProtocolError = 7,
        ConnectionClosed = 8,
        TrustFailure = 9,
        SecureChannelFailure = 10,
        ServerProtocolViolation = 11,
        KeepAliveFailure = 12,
        Pending = 13,
        Timeout = 14,
        ProxyNameResolutionFailure = 15,
        UnknownError = 16,
        MessageLengthLimitExceeded = 17,
        CacheEntryNotFound = 18,
        RequestProhibitedByCachePolicy = 19,
        RequestProhibitedByProxy = 20,
    };

    // Status 0..20 by the transport's table; anything else UNKNOWN_ERROR.
    static DOWNLOAD_ERROR_TYPE ClassOf(std::int32_t aStatus);
    // "ProtocolError"; the decimal number outside 0..20.
    static std::string StatusName(std::int32_t aStatus);
    static std::string ErrorTypeName(DOWNLOAD_ERROR_TYPE aType);

    // The status of a finished request that did not succeed, and its message
    // ("The remote server returned an error: (404) Not Found." for HTTP errors).
    static WebExceptionStatus StatusOf(const Net::WebRequest& aRequest);
    static std::string MessageOf(const Net::WebRequest& aRequest);

    // The root of the dealer-locator and news client; replaced by the app-settings document.
    static std::string GetApiUrl();
    static void SetApiUrl(const std::string& aUrl);

    // Process-wide state back to a fresh start; waits for running requests.
    static void Reset();

    // One request on a thread of its own; its callbacks run on that thread.
    class DownloadThread : public std::enable_shared_from_this<DownloadThread> {
    public:
        using onDownloadComplete = std::function<void(const std::string& aData)>;
        using onDownloadError = std::function<void(const std::string& aErrorMessage, DOWNLOAD_ERROR_TYPE aErrorType)>;

        DownloadThread(onDownloadComplete aCompleteHandler, onDownloadError aErrorHandler);

        // Start the exchange on a new thread and return at once. A null URL
        // without a custom request fails with "URL is empty".
        std::shared_ptr<DownloadThread> download(std::optional<std::string> aURL,
                                                 std::shared_ptr<Net::WebRequest> aCustomRequest = nullptr);
        std::shared_ptr<DownloadThread> download(std::optional<std::string> aURL, std::optional<std::string> aPostData,
                                                 std::shared_ptr<Net::WebRequest> aCustomRequest);

        // Blocks until every request thread of the process has ended, at most aLimit.
        static bool WaitForAll(std::chrono::milliseconds aLimit);
        static int GetRunningCount();

        const std::optional<std::string>& GetURL() const { return URL; }

    private:
        std::shared_ptr<Net::WebRequest> createRequest();
        void doRequest();
        void handleError(const std::string& aErrorMessage, std::int32_t aStatus);

        onDownloadComplete downloadCompleteHandler;
        onDownloadError downloadErrorHandler;
        std::optional<std::string> URL;
        std::optional<std::string> postData;
        std::shared_ptr<Net::WebRequest> customRequest;
    };
};
