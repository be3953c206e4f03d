#pragma once

#include "platform/net/WebRequest.h"

#include <chrono>
#include <cstddef>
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

    // The dealer-locator and news client. Each call returns at once; the reply
    // comes through the callbacks on the request's own thread.
    static constexpr const char* API_URI_DEALERS_LIST = "dealers";
    static constexpr const char* API_URI_DEALERS_COUNTRIES = "countries";
    static constexpr const char* API_URI_NEWS = "news";
    static constexpr const char* API_URI_EVENTS = "events";
    static constexpr const char* API_URI_LAST_UPDATE_DATE = "lastupdate";
    static constexpr int MAX_DEALER_RESULTS = 10;
    enum class NEWSTYPE : std::int32_t { NEWS = 0, EVENTS = 1 };

    // The publication id of the request paths; set by the caller before a request.
    std::string CountryID = "214";

    // An opaque text the news body carries; a build setting, none built in.
    static std::string GetRacingNewsUrl();
    static void SetRacingNewsUrl(const std::string& aText);

    // The dealer-search body, written without blanks in the service's order.
    static std::string DealerSearchBody(const std::string& aCountry, const std::string& aServices, double aLatitude,
                                        double aLongitude);
    // One path segment of an address: every byte but the unreserved ones
    // percent-encoded, so that an id cannot reach another end point.
    static std::string PathSegment(const std::string& aText);

    // The longest reply body the service clients take: their replies are JSON
    // documents, read with the document limit, so a longer one is refused
    // while it arrives instead of after it filled memory.
    static std::size_t ReplyLimit();

    // One request on a thread of its own; its callbacks run on that thread.
    // A request without a reply limit of its own gets ReplyLimit().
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

    void GetDealers(const std::string& aCountry, const std::string& aServices, double aLatitude, double aLongitude,
                    DownloadThread::onDownloadComplete aCompleteHandler, DownloadThread::onDownloadError aErrorHandler);
    // aCountry is a publication id; an empty, non-numeric or non-positive one sends nothing and calls nothing.
    void GetDealersLastUpdateDate(const std::string& aCountry, DownloadThread::onDownloadComplete aCompleteHandler,
                                  DownloadThread::onDownloadError aErrorHandler);
    void GetDealerCountries(DownloadThread::onDownloadComplete aCompleteHandler,
                            DownloadThread::onDownloadError aErrorHandler);
    void GetNewsEvents(NEWSTYPE aType, const std::string& aCategory, int aItemCount, int aPageCount,
                       DownloadThread::onDownloadComplete aCompleteHandler,
                       DownloadThread::onDownloadError aErrorHandler);
};
