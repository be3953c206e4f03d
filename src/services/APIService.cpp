/*
 * Sends web requests, each on a thread of its own, and reports the reply or a classified failure
 * through callbacks on that thread. The dealer and news calls build an address and perhaps a JSON
 * body, then hand both to a DownloadThread, whose download starts the thread and whose doRequest
 * performs the exchange. A failure passes through StatusOf and MessageOf into handleError, which
 * maps it to an error type. One process-wide state under a single mutex holds the service root,
 * the news text and the list of threads. Ended threads are joined by the next download or by
 * WaitForAll.
 */
#include "src/services/APIService.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimits.h"
#include "platform/text/Percent.h"

#include <nlohmann/json.hpp>

#include <array>
#include <condition_variable>
#include <map>
#include <thread>
#include <vector>

namespace {

using Status = APIService::WebExceptionStatus;
using Type = APIService::DOWNLOAD_ERROR_TYPE;

struct StatusEntry {
    const char* Name;
    Type Class;
};

// Indexed by the number of WebExceptionStatus, so the rows must stay in the enum's order and a new
// status needs a row at its own number: 14 finds "Timeout" and SERVER_ERROR.
constexpr std::array<StatusEntry, 21> STATUS_TABLE = {{
    {"Success", Type::SUCCESS},
    {"NameResolutionFailure", Type::NO_CONNECTION},
    {"ConnectFailure", Type::NO_CONNECTION},
    {"ReceiveFailure", Type::SERVER_ERROR},
    {"SendFailure", Type::UNKNOWN_ERROR},
    {"PipelineFailure", Type::UNKNOWN_ERROR},
    {"RequestCanceled", Type::UNKNOWN_ERROR},
    {"ProtocolError", Type::SERVER_ERROR},
    {"ConnectionClosed", Type::NO_CONNECTION},
    {"TrustFailure", Type::SERVER_ERROR},
    {"SecureChannelFailure", Type::NO_CONNECTION},
    {"ServerProtocolViolation", Type::SERVER_ERROR},
    {"KeepAliveFailure", Type::UNKNOWN_ERROR},
    {"Pending", Type::UNKNOWN_ERROR},
    {"Timeout", Type::SERVER_ERROR},
    {"ProxyNameResolutionFailure", Type::NO_CONNECTION},
    {"UnknownError", Type::UNKNOWN_ERROR},
    {"MessageLengthLimitExceeded", Type::UNKNOWN_ERROR},
    {"CacheEntryNotFound", Type::UNKNOWN_ERROR},
    {"RequestProhibitedByCachePolicy", Type::NO_CONNECTION},
    {"RequestProhibitedByProxy", Type::NO_CONNECTION},
}};

// Outside the destructor, Mutex guards every field. Running counts requests under way, Threads
// owns the thread objects by id, and Done lists the ids whose request has ended but which nobody
// has joined yet. An id enters Done in the same locked step that lowers Running.
struct SharedState {
    std::mutex Mutex;
    std::condition_variable Ended;
    int Running = 0;
    // Request threads are joined, never detached: a thread still on its way out
    // when the process ends races the exit handlers (the leak checker among them).
    std::map<std::thread::id, std::thread> Threads;
    std::vector<std::thread::id> Done;
    std::string ApiUrl;
    std::string RacingNewsUrl;

    // Takes the threads whose request has ended; the caller joins them outside the lock.
    std::vector<std::thread> TakeDone()
    {
        // Needs the lock held by the caller. Moving the threads out of the map makes the caller
        // their owner, so no thread can be joined twice.
        std::vector<std::thread> done;
        for (const std::thread::id id : Done) {
            if (auto found = Threads.find(id); found != Threads.end()) {
                done.push_back(std::move(found->second));
                Threads.erase(found);
            }
        }
        Done.clear();
        return done;
    }

    ~SharedState()
    {
        for (std::thread& thread : TakeDone()) {
            thread.join();
        }
        // A request still under way at exit cannot be waited for here.
        for (auto& [id, thread] : Threads) {
            // Destroying a std::thread that is still joinable would terminate the process, so the
            // remaining ones are let go.
            thread.detach();
        }
    }
};

// Must run without the lock: an ending thread needs the mutex to report its end, and joining while
// holding it could block both.
void JoinAll(std::vector<std::thread> aThreads)
{
    for (std::thread& thread : aThreads) {
        thread.join();
    }
}

SharedState& State()
{
    // Built at first use, so it is ready even for a call made during static initialisation.
    static SharedState state;
    return state;
}

} // namespace

APIService::DOWNLOAD_ERROR_TYPE APIService::ClassOf(std::int32_t aStatus)
{
    // The unsigned cast turns a negative status into a very large index, so one comparison rejects
    // both ends: -1 becomes 4294967295 and yields UNKNOWN_ERROR.
    const auto index = static_cast<std::uint32_t>(aStatus);
    return index < STATUS_TABLE.size() ? STATUS_TABLE[index].Class : Type::UNKNOWN_ERROR;
}

std::string APIService::StatusName(std::int32_t aStatus)
{
    const auto index = static_cast<std::uint32_t>(aStatus);
    return index < STATUS_TABLE.size() ? STATUS_TABLE[index].Name : std::to_string(aStatus);
}

std::string APIService::ErrorTypeName(DOWNLOAD_ERROR_TYPE aType)
{
    switch (aType) {
    case Type::SUCCESS:
        return "SUCCESS";
    case Type::NO_CONNECTION:
        return "NO_CONNECTION";
    case Type::SERVER_ERROR:
        return "SERVER_ERROR";
    default:
        return "UNKNOWN_ERROR";
    }
}

// The overall result decides first; the failure kind is looked at only for a connection error. A
// request that could not connect gives ConnectFailure, which ClassOf turns into NO_CONNECTION. A
// time-out gives Timeout by either route.
APIService::WebExceptionStatus APIService::StatusOf(const Net::WebRequest& aRequest)
{
    switch (aRequest.GetResult()) {
    case Net::WebRequestResult::Success:
        return Status::Success;
    case Net::WebRequestResult::ProtocolError:
        return Status::ProtocolError;
    case Net::WebRequestResult::TimedOut:
        return Status::Timeout;
    case Net::WebRequestResult::Aborted:
        return Status::RequestCanceled;
    case Net::WebRequestResult::NotSent:
    case Net::WebRequestResult::InProgress:
        return Status::Pending;
    case Net::WebRequestResult::ConnectionError:
        break;
    }
    switch (aRequest.GetFailureKind()) {
    case Net::FailureKind::NameResolution:
        return Status::NameResolutionFailure;
    case Net::FailureKind::ProxyNameResolution:
        return Status::ProxyNameResolutionFailure;
    case Net::FailureKind::Connect:
        return Status::ConnectFailure;
    case Net::FailureKind::Send:
        return Status::SendFailure;
    case Net::FailureKind::Receive:
        return Status::ReceiveFailure;
    case Net::FailureKind::Closed:
        return Status::ConnectionClosed;
    case Net::FailureKind::TimedOut:
        return Status::Timeout;
    case Net::FailureKind::TlsTrust:
        return Status::TrustFailure;
    case Net::FailureKind::TlsChannel:
        return Status::SecureChannelFailure;
    case Net::FailureKind::ProtocolViolation:
        return Status::ServerProtocolViolation;
    case Net::FailureKind::TooLarge:
        return Status::MessageLengthLimitExceeded;
    case Net::FailureKind::Aborted:
        return Status::RequestCanceled;
    default:
        return Status::UnknownError;
    }
}

std::string APIService::MessageOf(const Net::WebRequest& aRequest)
{
    if (aRequest.GetResult() != Net::WebRequestResult::ProtocolError) {
        return aRequest.GetError();
    }
    // The status line's reason phrase after the code: "HTTP/1.1 404 Not Found".
    const std::string code = std::to_string(aRequest.GetResponseCode());
    // For "HTTP/1.1 404 Not Found", " 404" is found at 8 and the rest is taken from 12, giving "
    // Not Found"; the blank is then removed. A line without the code, or with nothing after it,
    // leaves the reason out and the message ends in "(404).".
    const std::string& line = aRequest.GetError();
    std::string reason;
    if (auto at = line.find(" " + code); at != std::string::npos) {
        reason = line.substr(at + 1 + code.size());
        if (!reason.empty() && reason.front() == ' ') {
            reason.erase(0, 1);
        }
    }
    return "The remote server returned an error: (" + code + ")" + (reason.empty() ? "" : " " + reason) + ".";
}

std::size_t APIService::ReplyLimit()
{
    return Engine::ReaderLimits::Get(Engine::JsonKind::Document).MaxBytes;
}

std::string APIService::GetApiUrl()
{
    // Returns a copy made under the lock, so a request thread can go on using it while another
    // thread sets a new root.
    std::lock_guard lock(State().Mutex);
    return State().ApiUrl;
}

void APIService::SetApiUrl(const std::string& aUrl)
{
    std::lock_guard lock(State().Mutex);
    State().ApiUrl = aUrl;
}

std::string APIService::GetRacingNewsUrl()
{
    std::lock_guard lock(State().Mutex);
    return State().RacingNewsUrl;
}

void APIService::SetRacingNewsUrl(const std::string& aText)
{
    std::lock_guard lock(State().Mutex);
    State().RacingNewsUrl = aText;
}

std::string APIService::PathSegment(const std::string& aText)
{
    return Text::PercentEncode(aText, Text::PercentKeep::Unreserved);
}

std::string APIService::DealerSearchBody(const std::string& aCountry, const std::string& aServices, double aLatitude,
                                         double aLongitude)
{
    // The ordered JSON type keeps members as they are inserted; the plain type would sort them by
    // name. The order of these assignments is therefore the order in the body.
    nlohmann::ordered_json body;
    body["Country"] = aCountry;
    // The service takes a list, so the one text becomes an array with a single element.
    body["Services"] = nlohmann::ordered_json::array({aServices});
    body["Lat"] = aLatitude;
    body["Long"] = aLongitude;
    body["OnlyWithEmail"] = false;
    body["Start"] = 0;
    body["Count"] = MAX_DEALER_RESULTS;
    body["MaxResults"] = "1000";
    return body.dump();
}

void APIService::GetDealers(const std::string& aCountry, const std::string& aServices, double aLatitude,
                            double aLongitude, DownloadThread::onDownloadComplete aCompleteHandler,
                            DownloadThread::onDownloadError aErrorHandler)
{
    // The path carries the member CountryID, while aCountry goes only into the body. Nothing is
    // put between root and id, so the root has to end in its own slash: root + "214/dealers".
    const std::string url = GetApiUrl() + PathSegment(CountryID) + "/" + API_URI_DEALERS_LIST;
    // The temporary pointer may go at once, because the request thread holds another one to the
    // same object.
    std::make_shared<DownloadThread>(std::move(aCompleteHandler), std::move(aErrorHandler))
        ->download(url, DealerSearchBody(aCountry, aServices, aLatitude, aLongitude), nullptr);
}

void APIService::GetDealersLastUpdateDate(const std::string& aCountry,
                                          DownloadThread::onDownloadComplete aCompleteHandler,
                                          DownloadThread::onDownloadError aErrorHandler)
{
    AppLogger::Log("APIService.GetDealersLastUpdateDate country = {0}", aCountry);
    const bool digits =
        !aCountry.empty() && aCountry.size() <= 9 && aCountry.find_first_not_of("0123456789") == std::string::npos;
    const long number = digits ? std::stol(aCountry) : 0;
    if (number <= 0) {
        return;
    }
    // The number is written anew, not the text: "0214" asks for 214, so leading zeros do not reach
    // the address.
    const std::string url = GetApiUrl() + std::to_string(number) + "/" + API_URI_LAST_UPDATE_DATE;
    AppLogger::Log("APIService.GetDealersLastUpdateDate API_URL ={0}", url);
    std::make_shared<DownloadThread>(std::move(aCompleteHandler), std::move(aErrorHandler))->download(url);
}

void APIService::GetDealerCountries(DownloadThread::onDownloadComplete aCompleteHandler,
                                    DownloadThread::onDownloadError aErrorHandler)
{
    const std::string url = GetApiUrl() + PathSegment(CountryID) + "/" + API_URI_DEALERS_COUNTRIES;
    std::make_shared<DownloadThread>(std::move(aCompleteHandler), std::move(aErrorHandler))->download(url);
}

void APIService::GetNewsEvents(NEWSTYPE aType, const std::string& aCategory, int aItemCount, int aPageCount,
                               DownloadThread::onDownloadComplete aCompleteHandler,
                               DownloadThread::onDownloadError aErrorHandler)
{
    nlohmann::ordered_json body;
    body["Category"] = aCategory;
    // Sent as an explicit JSON null; the member is present in the body, not left out.
    body["Segment"] = nullptr;
    body["IncludeEurope"] = false;
    body["Count"] = aItemCount;
    body["Page"] = aPageCount;
    // Read through the getter, which takes the lock itself and returns a copy.
    body["RacingNewsUrl"] = GetRacingNewsUrl();
    const std::string url =
        GetApiUrl() + PathSegment(CountryID) + "/" + (aType == NEWSTYPE::EVENTS ? API_URI_EVENTS : API_URI_NEWS);
    std::make_shared<DownloadThread>(std::move(aCompleteHandler), std::move(aErrorHandler))
        ->download(url, body.dump(), nullptr);
}

void APIService::Reset()
{
    // Every request has a time-out, so the wait ends.
    DownloadThread::WaitForAll(std::chrono::minutes(2));
    SetApiUrl("");
}

APIService::DownloadThread::DownloadThread(onDownloadComplete aCompleteHandler, onDownloadError aErrorHandler)
    : downloadCompleteHandler(std::move(aCompleteHandler)), downloadErrorHandler(std::move(aErrorHandler))
{}

// Without post data the request becomes a GET unless a custom request brings its own method.
std::shared_ptr<APIService::DownloadThread>
APIService::DownloadThread::download(std::optional<std::string> aURL, std::shared_ptr<Net::WebRequest> aCustomRequest)
{
    return download(std::move(aURL), std::nullopt, std::move(aCustomRequest));
}

// One object serves one exchange. The fields set here are read by the request thread without a
// lock, so it must not be called again while that thread runs; afterwards the callbacks are gone
// and a further call would report nothing.
std::shared_ptr<APIService::DownloadThread>
APIService::DownloadThread::download(std::optional<std::string> aURL, std::optional<std::string> aPostData,
                                     std::shared_ptr<Net::WebRequest> aCustomRequest)
{
    URL = std::move(aURL);
    postData = std::move(aPostData);
    customRequest = std::move(aCustomRequest);
    // The lambda's copy keeps the object alive until the thread ends. This needs an object owned
    // by a shared_ptr; otherwise shared_from_this throws std::bad_weak_ptr.
    std::shared_ptr<DownloadThread> self = shared_from_this();
    std::vector<std::thread> ended;
    {
        std::lock_guard lock(State().Mutex);
        // Each new request collects the threads that ended before it, so they do not pile up. A
        // callback may start a request too: its own thread enters Done only after doRequest, so it
        // never tries to join itself.
        ended = State().TakeDone();
        ++State().Running;
        // Started under the lock, so the thread is listed before it can report its end.
        std::thread thread([self] {
            // The callbacks run inside this call. They must not throw, since an exception that
            // leaves a thread's function terminates the process.
            self->doRequest();
            // The callbacks may hold what the caller owns: release them on this thread.
            self->downloadCompleteHandler = nullptr;
            self->downloadErrorHandler = nullptr;
            self->customRequest.reset();
            // Taken only after the callbacks are released, so their destructors may use functions
            // that lock the same mutex.
            std::lock_guard lock(State().Mutex);
            State().Done.push_back(std::this_thread::get_id());
            --State().Running;
            State().Ended.notify_all();
        });
        const std::thread::id id = thread.get_id();
        State().Threads.emplace(id, std::move(thread));
    }
    // Outside the lock. These threads have already reported their end, so the wait covers just
    // their last steps.
    JoinAll(std::move(ended));
    return self;
}

bool APIService::DownloadThread::WaitForAll(std::chrono::milliseconds aLimit)
{
    std::unique_lock lock(State().Mutex);
    // True when no request is left, false when aLimit passed first. Called from a request's
    // callback it cannot succeed, because that request still counts as running.
    const bool ended = State().Ended.wait_for(lock, aLimit, [] { return State().Running == 0; });
    // Threads that have ended are joined even after a time-out; those still running stay in the
    // map.
    std::vector<std::thread> done = State().TakeDone();
    lock.unlock();
    JoinAll(std::move(done));
    return ended;
}

int APIService::DownloadThread::GetRunningCount()
{
    std::lock_guard lock(State().Mutex);
    return State().Running;
}

std::shared_ptr<Net::WebRequest> APIService::DownloadThread::createRequest()
{
    // A custom request wins over the URL, which then serves only GetURL and the error text.
    std::shared_ptr<Net::WebRequest> request = customRequest;
    if (!request) {
        if (!URL) {
            return nullptr;
        }
        request = std::make_shared<Net::WebRequest>(postData ? "POST" : "GET", *URL);
    }
    // With post data, doRequest passes the content type along with the body instead.
    if (!postData) {
        request->SetRequestHeader("Content-Type", "application/json");
    }
    // Zero counts as no limit set; a custom request with its own limit keeps it.
    if (request->GetMaxResponseBytes() == 0) {
        request->SetMaxResponseBytes(ReplyLimit());
    }
    return request;
}

void APIService::DownloadThread::doRequest()
{
    const std::shared_ptr<Net::WebRequest> request = createRequest();
    if (!request) {
        // UnknownError has class UNKNOWN_ERROR, so the caller gets that type with the text.
        handleError("URL is empty", static_cast<std::int32_t>(Status::UnknownError));
        return;
    }
    if (postData) {
        request->SetBody(*postData, "application/json");
        request->SetRequestHeader("Accept-Language", "en-US,en");
    }
    // Writing the body and reading the reply are one exchange: a failure in
    // either ends the request with the error callback alone.
    request->SendBlocking();
    if (request->GetResult() != Net::WebRequestResult::Success) {
        handleError(MessageOf(*request), static_cast<std::int32_t>(StatusOf(*request)));
        return;
    }
    // A null handler is allowed and the reply is then dropped; calling an empty std::function
    // would throw.
    if (downloadCompleteHandler) {
        downloadCompleteHandler(request->GetText());
    }
}

void APIService::DownloadThread::handleError(const std::string& aErrorMessage, std::int32_t aStatus)
{
    const DOWNLOAD_ERROR_TYPE type = ClassOf(aStatus);
    // An HTTP 404 gives "... failed: The remote server returned an error: (404) Not Found. -
    // WebExceptionStatus: ProtocolError - error type: SERVER_ERROR". Without a URL its place stays
    // empty.
    const std::string text = "Download: " + URL.value_or("") + " failed: " + aErrorMessage +
                             " - WebExceptionStatus: " + StatusName(aStatus) + " - error type: " + ErrorTypeName(type);
    AppLogger::Log("APIService -> handleError: " + text);
    if (downloadErrorHandler) {
        // Moved out before the call, so the error callback runs at most once. The member is
        // cleared explicitly because a moved-from std::function has no specified content.
        onDownloadError handler = std::move(downloadErrorHandler);
        downloadErrorHandler = nullptr;
        handler(text, type);
    }
}
