/*
 * Keeps a persistent queue of configuration uploads and mails for each account and works through
 * it from the front. AddRequest stores an entry, and StartQueue begins a run in which
 * GetNextRequest, the internet check and HandleRequest lead to one web call. The reply, matched by
 * request id, either removes the entry and goes straight on to the next or counts a try and waits.
 * The running, waiting and in-flight flags decide which of these steps may act. The list objects
 * are replaced whenever the file is read, so code that continues later holds ids, not list
 * references.
 */
#include "src/services/OfflineStorageProxy.h"

#include "src/core/ApplicationProxy.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/AuthCrypto.h"
#include "src/services/auth/MainThreadQueue.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/engine/JsonLimited.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"
#include "platform/os/Files.h"
#include "platform/text/Hex.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace {

using Json = nlohmann::json;
using Type = OfflineStorageProxy::OfflineStorageType;

// Shared by StartDelayedRequest and CancelDelayedRequest, so that both name the same routine of
// this proxy.
constexpr const char* DELAYED_REQUEST_KEY = "OfflineStorageProxy.DelayedRequest";

// Gives an empty text when the date cannot be formatted; ReadStorage puts the clock's time in
// place of a creation date it cannot parse.
std::string FormatDate(const DateTime& aDate)
{
    return DateTimePattern::Format(aDate, OfflineStorageProxy::DATE_FORMAT, DateTimeFormatInfo()).value_or("");
}

// A missing key and a value of another type both give an empty text. A plain get<std::string>()
// would throw on a number, so data from the file or the service goes through here.
std::string TextOf(const Json& aObject, const char* aKey)
{
    const auto found = aObject.find(aKey);
    return found != aObject.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The two enums number their values differently, so a cast would not do: EMAIL_CONFIGURATION_BACK
// is 1 here but must be sent as SAVE_CONFIG_FOR_MAIL_BACK, which is 3.
SaveConfigurationParams::SAVE_ACTION ActionOf(Type aType)
{
    switch (aType) {
    case Type::EMAIL_CONFIGURATION:
        return SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_MAIL;
    case Type::EMAIL_CONFIGURATION_BACK:
        return SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_MAIL_BACK;
    default:
        return SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_GARAGE;
    }
}

// For these types the upload is just the first half of the work; the mail call follows it.
bool IsEmail(Type aType)
{
    return aType == Type::EMAIL_CONFIGURATION || aType == Type::EMAIL_CONFIGURATION_BACK;
}

} // namespace

// _clock is declared before _lastRunTime and so is ready when the latter calls it. Because the
// construction time counts as the last run, an unforced StartQueue in the first 60 s is delayed.
OfflineStorageProxy::OfflineStorageProxy(Clock aClock)
    : Mvc::Proxy(NAME), _clock(aClock ? std::move(aClock) : Clock(&DateTime::UtcNow)), _lastRunTime(_clock())
{}

// Callbacks that are still out test this flag before they use the object. Clearing it here also
// covers the time between this body and the destruction of the members, when the weak pointer
// could still be locked.
OfflineStorageProxy::~OfflineStorageProxy()
{
    *_alive = false;
}

void OfflineStorageProxy::OnRegister()
{
    // The queue holds the user's configurations: the folder is the user's
    // alone, and what a killed write left behind goes.
    std::string error;
    // A failure is just logged: SaveStorage ensures the folder again before each write and reports
    // its own error.
    if (!Os::EnsureFolder(GetStoragePath(), Os::PRIVATE_FOLDER, &error) ||
        !Os::MakePrivate(GetStoragePath(), true, &error)) {
        AppLogger::LogWarning("OfflineStorageProxy: cannot prepare {0}: {1}", GetStoragePath(), error);
    }
    Os::RemoveStaleTempFiles(GetStoragePath(), false);
    // OnMain and OnMainError post the service replies to this queue.
    MainThreadQueue::Install();
}

// The closing slash is part of the contract, since callers append the file name directly.
std::string OfflineStorageProxy::GetStoragePath() const
{
    return (std::filesystem::path(IOUtils::GetAppDataPath()) / "offline").string() + "/";
}

// These texts are also the "type" values in the stored file, and ReadStorage compares against its
// own literals. Changing "saveConfiguration" here alone would make stored saves load as
// EMAIL_CONFIGURATION.
std::string OfflineStorageProxy::TypeName(Type aType)
{
    switch (aType) {
    case Type::EMAIL_CONFIGURATION:
        return "emailConfiguration";
    case Type::EMAIL_CONFIGURATION_BACK:
        return "emailConfigurationBack";
    default:
        return "saveConfiguration";
    }
}

// Gives 32 hex digits for 16 bytes. A short result from the generator counts as a failure, and its
// bytes are thrown away.
std::string OfflineStorageProxy::NewId()
{
    std::string bytes = AuthCrypto::RandomBytes(16);
    if (bytes.size() != 16) {
        // The strong generator failed; the id only has to be unique.
        std::random_device device;
        bytes.clear();
        for (int i = 0; i < 16; ++i) {
            bytes.push_back(static_cast<char>(device() & 0xff));
        }
    }
    return Text::HexEncode(bytes);
}

std::string OfflineStorageProxy::AccountId() const
{
    auto* web = Retrieve<WebApiProxy>();
    return web ? web->GetAccount().getUserId() : std::string();
}

OfflineStorageProxy::RequestList& OfflineStorageProxy::GetQueue()
{
    const std::string id = AccountId();
    if (id.empty()) {
        // Emptied on every call, so a request added while no account is known is gone at the next
        // look and cannot pass to whoever signs in later.
        _unkept.clear();
        return _unkept;
    }
    // Creates an empty list for an account seen for the first time. The reference stays good while
    // other accounts are added, but not past a reload, which replaces the whole map.
    return _queue[id];
}

std::int32_t OfflineStorageProxy::GetOfflineRequestCount()
{
    return static_cast<std::int32_t>(GetQueue().size());
}

// Each call sends a new object, so a receiver that keeps it holds a snapshot. Call it after the
// flags and the list have changed, not before.
void OfflineStorageProxy::AnnounceStatus()
{
    auto status = std::make_shared<OfflineStorageStatusParams>();
    status->Count = GetOfflineRequestCount();
    status->IsRunning = _isRunning;
    status->IsDelayed = _isWaiting;
    status->IsConnected = _isConnected;
    SendNotification(ServiceNotes::OFFLINE_QUEUE_CHANGED, status);
}

void OfflineStorageProxy::Init()
{
    if (_initialized) {
        return;
    }
    _initialized = true;
    // Loaded before the announcement so that the first status carries the stored count.
    LoadStorage();
    AnnounceStatus();
    StartDelayedRequest();
}

// Searches the current account's list only: a reply that arrives after the account has changed
// finds nothing here.
std::shared_ptr<OfflineStorageProxy::OfflineStorageVO> OfflineStorageProxy::FindRequest(const std::string& aId)
{
    RequestList& list = GetQueue();
    const auto found = std::find_if(list.begin(), list.end(), [&aId](const auto& aEntry) { return aEntry->Id == aId; });
    return found != list.end() ? *found : nullptr;
}

// Stores the request at the end of the queue and announces it, but does not start sending; that
// needs StartQueue. The id is always new, so a value set by the caller is overwritten.
void OfflineStorageProxy::AddRequest(const std::shared_ptr<OfflineStorageVO>& aRequest)
{
    if (!aRequest) {
        return;
    }
    AppLogger::Log("AddRequest: {0}", TypeName(aRequest->Type));
    aRequest->Id = NewId();
    RequestList& list = GetQueue();
    if (aRequest->Config) {
        ModelConfigVO& added = *aRequest->Config;
        // Create date, id and index together identify a configuration. With A, B, C queued, adding
        // a newer B gives A, C, B: the old entry goes and the new one joins at the back under its
        // own id, so a late reply to the old one no longer matches anything.
        const auto same = std::find_if(list.begin(), list.end(), [&added](const auto& aEntry) {
            return aEntry->Config && aEntry->Config->GetCreateDate() == added.GetCreateDate() &&
                   aEntry->Config->Id == added.Id && aEntry->Config->index == added.index;
        });
        if (same != list.end()) {
            AppLogger::Log("Found config with the same CreateDate: {0} and ID: {3} and index: {4} - we should "
                           "override this entry. LastMod old: {1} - LastMod new: {2}",
                           added.GetCreateDate(), (*same)->Config->LastModDate, added.LastModDate, added.Id,
                           added.index);
            list.erase(same);
        }
    }
    list.push_back(aRequest);
    SaveStorage();
    // Reading the file back replaces the queue's objects with fresh ones. From here on the list
    // reference above must not be used, and later changes to aRequest no longer reach the queue.
    LoadStorage();
    AnnounceStatus();
}

// Does nothing while a run is active or when nothing is queued. Forcing skips the 60 s rule but
// not these two tests.
void OfflineStorageProxy::StartQueue(bool aForced)
{
    if (_isRunning || GetQueue().empty()) {
        return;
    }
    const DateTime now = _clock();
    // With the last run 45 s ago an unforced start is put off by RETRY_DELAY; at exactly 60 s it
    // goes ahead at once.
    if (!aForced && now.SecondsSince(_lastRunTime) < RESTART_QUEUE_DELAY) {
        AppLogger::Log("Queue not started: Last Run: {0} - now: {1}, waiting: {2} seconds. Starting delayed request.",
                       FormatDate(_lastRunTime), FormatDate(now), RESTART_QUEUE_DELAY);
        // Set before the wait because GetNextRequest sends only while running. It also makes
        // further StartQueue calls, forced ones included, return early during the wait.
        _isRunning = true;
        StartDelayedRequest();
        return;
    }
    AppLogger::Log("OfflineStorageProxy -> StartQueue: {0} items - forced: {1}", GetQueue().size(), aForced);
    // A delayed start still pending (from start-up or a failure while
    // stopped) would otherwise send the same head request again.
    CancelDelayedRequest();
    _isRunning = true;
    AnnounceStatus();
    GetNextRequest();
}

// A web call already under way is not aborted: its reply is still handled, but GetNextRequest then
// takes no further entry. If just the internet check is pending, HandleRequest sees the cleared
// flag and sends nothing.
void OfflineStorageProxy::StopQueue()
{
    if (!_isRunning) {
        return;
    }
    AppLogger::Log("OfflineStorageProxy -> StopQueue: {0} items remaining", GetQueue().size());
    CancelDelayedRequest();
    _isRunning = false;
    // The cancelled routine ends without touching this flag, so it has to be reset here.
    _isWaiting = false;
    AnnounceStatus();
}

// Sends the head of the list or, when the queue is stopped or empty, ends the run.
void OfflineStorageProxy::GetNextRequest()
{
    // One request in flight: its reply takes the next one.
    if (_inFlight) {
        return;
    }
    RequestList& list = GetQueue();
    if (_isRunning && !list.empty()) {
        _currentVO = list.front();
        StartRequest();
        return;
    }
    // Several uploads in one run lead to a single update notification at its end: three saved
    // configurations give one, not three.
    if (_shouldTriggerConfigUpdate) {
        AppLogger::Log("CheckTriggerGarageUpdate");
        SendNotification(ServiceNotes::API_FORCE_CONFIGS_UPDATE);
    }
    _shouldTriggerConfigUpdate = false;
    _isRunning = false;
}

void OfflineStorageProxy::StartRequest()
{
    auto* web = Retrieve<WebApiProxy>();
    if (!web) {
        // A missing web proxy is treated like a lost connection, so the request stays queued and
        // is tried again later.
        HandleNoInternet();
        return;
    }
    _isRunning = true;
    // Covers the check as well as the exchange; a GetNextRequest call in the meantime returns at
    // once instead of sending the head twice.
    _inFlight = true;
    std::weak_ptr<bool> alive = _alive;
    web->checkInternetConnection(
        [this, alive](const WebDownload::Completion*) {
            if (alive.lock() && *alive.lock()) {
                HandleRequest();
            }
        },
        [this, alive](const WebDownload::Completion*) {
            if (alive.lock() && *alive.lock()) {
                HandleNoInternet();
            }
        });
}

// Being offline does not count as a try: Retries stays as it is, so a long time without a
// connection never pushes a request towards the failure report. _isRunning is left alone so that a
// run goes on after the delay.
void OfflineStorageProxy::HandleNoInternet()
{
    AppLogger::Log("StartHandleNoInternet -> retrying");
    _inFlight = false;
    if (_isConnected) {
        _isConnected = false;
        AnnounceStatus();
    }
    StartDelayedRequest();
}

// Picks the call for the current request once the connection is confirmed: failure report, mail or
// upload.
void OfflineStorageProxy::HandleRequest()
{
    if (!_isRunning || !_currentVO) {
        _inFlight = false;
        return;
    }
    if (!_isConnected) {
        _isConnected = true;
        AnnounceStatus();
    }
    // This copy keeps the request alive while the handlers run. They pass its Id by reference into
    // HandleRequestCompleted, which clears _currentVO, erases the list entry and still logs the id
    // afterwards.
    const std::shared_ptr<OfflineStorageVO> request = _currentVO;
    // Counts 0, 1 and 2 are normal tries; from 3 on the request is reported. A refused report
    // raises the count to 4, which leads here again.
    if (request->Retries >= MAX_RETRIES) {
        SendFailedRequest(request);
        return;
    }
    if (WebApiProxy::isLoggedIn(true)) {
        // A configuration saved only on the device has no server id to mail:
        // it is uploaded first whatever its saved flag says.
        const bool onService = request->IsConfigSaved && request->Config && request->Config->Id > 0;
        if (IsEmail(request->Type) && onService) {
            EmailConfiguration(request);
        } else {
            SaveConfiguration(request);
        }
        return;
    }
    AppLogger::Log("StartHandleRequest() FAILED: isRunning: {0} - isLoggedIn: {1} - _currentVO: {2}", _isRunning, false,
                   request->Id);
    // Without a login the run ends: the request keeps its place and its count, and no delayed
    // start is scheduled, so sending needs a new StartQueue.
    _inFlight = false;
    _isRunning = false;
    AnnounceStatus();
}

// Wraps an action so that the reply is passed to the main thread and the liveness test is made
// there, right before the action runs. Testing earlier would leave time for the proxy to be
// destroyed while the post waits.
APIService::DownloadThread::onDownloadComplete
OfflineStorageProxy::OnMain(std::function<void(const std::string&)> aAction)
{
    std::weak_ptr<bool> alive = _alive;
    return [alive, aAction](const std::string& aData) {
        AppLogger::Log("OnRequestCompleted: {0}", aData);
        MainThreadQueue::Post([alive, aAction, aData] {
            const auto live = alive.lock();
            if (live && *live) {
                aAction(aData);
            }
        });
    };
}

APIService::DownloadThread::onDownloadError OfflineStorageProxy::OnMainError(const std::string& aId)
{
    std::weak_ptr<bool> alive = _alive;
    return [this, alive, aId](const std::string& aMessage, APIService::DOWNLOAD_ERROR_TYPE aType) {
        AppLogger::Log("OnRequestError: {0} - type: {1}", aMessage, APIService::ErrorTypeName(aType));
        // Message and error type are only logged; each kind of transport error counts as one
        // failed try.
        MainThreadQueue::Post([this, alive, aId] {
            const auto live = alive.lock();
            if (live && *live) {
                HandleRequestFailed(aId);
            }
        });
    };
}

// Uploads the configuration and, for the mail types, goes on to mail it within the same turn, with
// _inFlight still set.
void OfflineStorageProxy::SaveConfiguration(const std::shared_ptr<OfflineStorageVO>& aRequest)
{
    AppLogger::Log("SaveConfiguration: _currentVO: {0} - config: {1} - userinfo: {2}", aRequest->Id,
                   aRequest->Config ? aRequest->Config->ToString() : std::string("none"),
                   aRequest->UserInfo ? aRequest->UserInfo->EmailAddress : std::string("none"));
    const std::string document =
        aRequest->Config ? UserProfileProxy::ModelConfigToJSON(aRequest->Config, true) : std::string();
    auto* web = Retrieve<WebApiProxy>();
    if (document.empty() || !web) {
        AppLogger::LogWarning("SaveConfiguration: FAILED");
        // With no document there is nothing to send, so the request leaves the queue instead of
        // holding up those behind it.
        HandleRequestCompleted(aRequest->Id);
        return;
    }
    const std::string id = aRequest->Id;
    web->SimpleSaveConfiguration(document, static_cast<std::int32_t>(ActionOf(aRequest->Type)),
                                 OnMain([this, id](const std::string& aData) {
                                     const ResponseResult result = ParseResponse(aData);
                                     // Looked up again by id, because an AddRequest during the
                                     // exchange may have replaced the objects or removed this
                                     // entry.
                                     const std::shared_ptr<OfflineStorageVO> request = FindRequest(id);
                                     // A success without an "id" counts as a failure, since the
                                     // mail step needs the server's number.
                                     if (!result.Result || !result.Response.contains("id") || !request) {
                                         AppLogger::Log("OnSaveConfigurationCompleted - response: {0}", aData);
                                         HandleRequestFailed(id);
                                         return;
                                     }
                                     const Json& serverId = result.Response["id"];
                                     if (request->Config) {
                                         // The id may come as a number or as text: 57 and "57"
                                         // both give 57. Text that does not start with a number
                                         // gives 0, which HandleRequest does not take as being on
                                         // the service.
                                         request->Config->Id = serverId.is_number_integer()
                                                                   ? serverId.get<int>()
                                                                   : std::atoi(TextOf(result.Response, "id").c_str());
                                     }
                                     // Set before mailing: if the mail then fails,
                                     // HandleRequestFailed stores the flag, and the next try mails
                                     // without a second upload as long as Config->Id is positive.
                                     request->IsConfigSaved = true;
                                     if (IsEmail(request->Type)) {
                                         EmailConfiguration(request);
                                     } else {
                                         HandleRequestCompleted(id);
                                     }
                                 }),
                                 OnMainError(id));
}

// Needs the server's id in Config->Id, so it runs after an upload or for a configuration already
// on the service. A request without a configuration or a recipient is removed as completed.
void OfflineStorageProxy::EmailConfiguration(const std::shared_ptr<OfflineStorageVO>& aRequest)
{
    AppLogger::Log("EmailConfiguration()");
    auto* web = Retrieve<WebApiProxy>();
    if (!aRequest->Config || !aRequest->UserInfo || !web) {
        HandleRequestCompleted(aRequest->Id);
        return;
    }
    const std::string id = aRequest->Id;
    const ModelConfigVO::TransferUserInfo& user = *aRequest->UserInfo;
    web->EmailConfiguration(user.FirstName, user.LastName, user.EmailAddress, aRequest->Config->Id, "",
                            OnMain([this, id](const std::string& aData) {
                                if (ParseResponse(aData).Result) {
                                    HandleRequestCompleted(id);
                                } else {
                                    HandleRequestFailed(id);
                                }
                            }),
                            OnMainError(id));
}

// The report is the stored form of the request with device data added, and dealer data for dealer
// accounts. Acceptance removes the request; a refusal keeps it for another report after the delay.
void OfflineStorageProxy::SendFailedRequest(const std::shared_ptr<OfflineStorageVO>& aRequest)
{
    AppLogger::Log("SendFailedRequest: {0}", aRequest->Id);
    Json report = GetRequestOfVO(*aRequest);
    auto* web = Retrieve<WebApiProxy>();
    if (report.is_null() || !web) {
        HandleRequestFailed(aRequest->Id);
        return;
    }
    if (web->userType == WebApiProxy::USER_TYPE::TYPE_DEALER) {
        AccountSession& account = web->GetAccount();
        report["dealerInfo"] = {{"id", account.getUserId()},
                                {"dealerName", account.DealerName()},
                                {"vicinityId", account.DealerVicinityId()}};
    }
    // The system data is filled on demand, so it has to be refreshed before device and OS are
    // read.
    if (web->systemDataVO.device.empty()) {
        web->UpdateSystemInfoData();
    }
    report["device"] = web->systemDataVO.device;
    report["os"] = web->systemDataVO.OS;
    const std::string id = aRequest->Id;
    web->SendFailedApiRequest(report.dump(), OnMain([this, id](const std::string& aData) {
                                  if (ParseResponse(aData).Result) {
                                      HandleRequestCompleted(id);
                                  } else {
                                      HandleRequestFailed(id);
                                  }
                              }),
                              OnMainError(id));
}

// Anything but an object with a "request" field gives a failed result with an empty Response. For
// {"request": "200", "id": 57} Result is true and Response keeps the id for the caller.
OfflineStorageProxy::ResponseResult OfflineStorageProxy::ParseResponse(const std::string& aResponse)
{
    AppLogger::Log("ParseResponse: {0}", aResponse);
    ResponseResult result;
    Json reply = Engine::ReadJsonLimited(aResponse, Engine::JsonKind::Document, "service reply");
    if (!reply.is_object() || !reply.contains("request")) {
        return result;
    }
    const Json& request = reply["request"];
    bool ok = false;
    if (request.is_number_integer()) {
        ok = request.get<std::int64_t>() == 200;
    } else if (request.is_string()) {
        ok = request.get<std::string>() == "200";
    }
    result.Result = ok;
    if (!ok) {
        result.Message = TextOf(reply, "message");
    }
    // Moved last: the status reference and the message lookup above still read from reply.
    result.Response = std::move(reply);
    return result;
}

// Also the way out for requests that cannot be sent. An unknown id removes nothing, but the queue
// still moves on.
void OfflineStorageProxy::HandleRequestCompleted(const std::string& aId)
{
    RequestList& list = GetQueue();
    const auto found = std::find_if(list.begin(), list.end(), [&aId](const auto& aEntry) { return aEntry->Id == aId; });
    if (found != list.end()) {
        // Tested before the erase, which invalidates the iterator. A count of 3 or more means the
        // failure report was accepted, not the save, so no update is due. The 2 is MAX_RETRIES
        // less one and has to change with it.
        if ((*found)->Type == Type::SAVE_CONFIGURATION && (*found)->Retries <= 2) {
            _shouldTriggerConfigUpdate = true;
        }
        list.erase(found);
        AppLogger::Log("HandleRequestCompleted, removing {0} from queue", aId);
        _currentVO = nullptr;
        SaveStorage();
        _lastRunTime = _clock();
        AnnounceStatus();
    }
    _currentVO = nullptr;
    // Must be cleared before GetNextRequest, which otherwise returns at once and leaves the queue
    // standing.
    _inFlight = false;
    GetNextRequest();
}

// The request keeps its place at the head, so those behind it wait until it is saved, mailed or
// reported.
void OfflineStorageProxy::HandleRequestFailed(const std::string& aId)
{
    if (const auto request = FindRequest(aId)) {
        ++request->Retries;
        // Written at once so that the number of tries survives a restart.
        SaveStorage();
        _lastRunTime = _clock();
    }
    _currentVO = nullptr;
    _inFlight = false;
    StartDelayedRequest();
}

// Raising the generation makes an older routine end at its next check even when there is no
// ApplicationProxy to stop it: one started with 4 finds 5 and returns.
void OfflineStorageProxy::CancelDelayedRequest()
{
    ++_delayGeneration;
    if (auto* application = Retrieve<ApplicationProxy>()) {
        application->StopCoroutine(Engine::RoutineFactory(this, DELAYED_REQUEST_KEY, [] { return Engine::Routine(); }));
    }
}

void OfflineStorageProxy::StartDelayedRequest()
{
    AppLogger::Log("StartDelayedRequest: in {0} seconds", RETRY_DELAY);
    // Cancelling first leaves at most one delayed start that can act.
    CancelDelayedRequest();
    auto* application = Retrieve<ApplicationProxy>();
    if (!application) {
        AppLogger::LogWarning("OfflineStorageProxy: no application behaviour for the delayed start");
        return;
    }
    // Read after the cancel, which has just raised it; an earlier value would make the new routine
    // stale from the start.
    const std::uint64_t generation = _delayGeneration;
    std::weak_ptr<bool> alive = _alive;
    application->StartCoroutine(Engine::RoutineFactory(
        this, DELAYED_REQUEST_KEY, [this, alive, generation] { return DelayedRequest(this, alive, generation); }));
}

// Static, with its data as parameters: a coroutine keeps its parameters in its own frame, whereas
// the captures of a lambda would go with the lambda object.
Engine::Routine OfflineStorageProxy::DelayedRequest(OfflineStorageProxy* aSelf, std::weak_ptr<bool> aAlive,
                                                    std::uint64_t aGeneration)
{
    // The order matters: aSelf may be read only after the flag shows that the object still exists.
    // The test is repeated after each wait, during which the proxy may be destroyed or the start
    // cancelled.
    const auto current = [&] {
        const auto live = aAlive.lock();
        return live && *live && aSelf->_delayGeneration == aGeneration;
    };
    if (!current()) {
        co_return;
    }
    aSelf->_isWaiting = true;
    aSelf->AnnounceStatus();
    co_await Engine::WaitForSeconds{static_cast<float>(RETRY_DELAY)};
    if (!current()) {
        co_return;
    }
    aSelf->_isWaiting = false;
    if (!aSelf->_isRunning) {
        co_await Engine::WaitForNextFrame{};
        if (!current()) {
            co_return;
        }
    }
    aSelf->GetNextRequest();
}

// Serves both the storage file and the failure report, so a field added here appears in both. The
// configuration goes in as one text holding its own JSON, not as a nested object.
Json OfflineStorageProxy::GetRequestOfVO(const OfflineStorageVO& aRequest)
{
    const std::string document = aRequest.Config ? UserProfileProxy::ModelConfigToJSON(aRequest.Config, true) : "";
    if (document.empty()) {
        return nullptr;
    }
    Json stored = {
        {"id", aRequest.Id},
        {"isConfigSaved", aRequest.IsConfigSaved},
        {"retries", aRequest.Retries},
        {"errorType", aRequest.ErrorType},
        {"created", FormatDate(aRequest.Created)},
        {"configuration", document},
    };
    if (aRequest.UserInfo) {
        stored["userInfo"] = {{"firstName", aRequest.UserInfo->FirstName},
                              {"lastName", aRequest.UserInfo->LastName},
                              {"emailAddress", aRequest.UserInfo->EmailAddress}};
    }
    stored["type"] = TypeName(aRequest.Type);
    return stored;
}

// Writes the queues of all accounts, not just the current one, because the file is replaced as a
// whole.
bool OfflineStorageProxy::SaveStorage()
{
    Json file = Json::object();
    for (const auto& [user, list] : _queue) {
        Json entries = Json::array();
        for (const auto& request : list) {
            Json stored = GetRequestOfVO(*request);
            if (stored.is_null()) {
                AppLogger::LogWarning("SaveStorage -> Configuration is empty! ");
                // Left out of the file but not out of the list in memory; such a request
                // disappears at the next reload.
                continue;
            }
            entries.push_back(std::move(stored));
        }
        file[user] = std::move(entries);
    }
    const std::string path = GetStoragePath() + GetStorageFileName();
    std::string error;
    if (!Os::EnsureFolder(GetStoragePath(), Os::PRIVATE_FOLDER, &error) ||
        !Os::WriteFileAtomic(path, file.dump(), Os::PRIVATE_FILE, &error)) {
        // The old file stays whole; the queue in memory is kept.
        AppLogger::LogError("Writing offline storage failed: {0}: {1}", path, error);
        return false;
    }
    AppLogger::Log("Writing offline storage: {0}", path);
    return true;
}

void OfflineStorageProxy::LoadStorage()
{
    const std::string path = GetStoragePath() + GetStorageFileName();
    const std::optional<std::string> text = Os::ReadFile(path);
    if (!text || text->empty()) {
        // A missing or empty file leaves the queue in memory as it is.
        return;
    }
    if (ReadStorage(*text)) {
        AppLogger::Log("Load offline storage: {0}", path);
    }
}

bool OfflineStorageProxy::ReadStorage(const std::string& aText)
{
    std::string error;
    const Json file = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "offline storage", &error);
    if (!file.is_object()) {
        AppLogger::LogWarning("Load offline storage: the file is no JSON object {0}", error);
        return false;
    }
    // UserProfileProxy must be registered before the first load: without it no configuration can
    // be built, and each entry is skipped below.
    const auto* profile = Retrieve<UserProfileProxy>();
    const DateTimeFormatInfo invariant;
    // Built aside and moved in at the end, so a rejected text never leaves a half-filled queue.
    std::map<std::string, RequestList> loaded;
    for (const auto& [user, entries] : file.items()) {
        RequestList& list = loaded[user];
        if (!entries.is_array()) {
            continue;
        }
        for (const Json& entry : entries) {
            if (!entry.is_object()) {
                continue;
            }
            auto request = std::make_shared<OfflineStorageVO>();
            request->Id = TextOf(entry, "id");
            if (request->Id.empty()) {
                // Replies find their request by id, so an entry without one needs its own.
                request->Id = NewId();
            }
            request->IsConfigSaved = entry.value("isConfigSaved", false);
            const auto retries = entry.find("retries");
            request->Retries =
                retries != entry.end() && retries->is_number_integer() ? retries->get<std::int32_t>() : 0;
            request->ErrorType = TextOf(entry, "errorType");
            const std::optional<DateTime> created =
                DateTimePattern::ParseExact(TextOf(entry, "created"), DATE_FORMAT, invariant);
            // DATE_FORMAT carries no time zone, so the parsed value is marked as universal time,
            // which the default clock also uses.
            request->Created = created ? created->SpecifyKind(DateTime::Kind::Utc) : _clock();
            const std::string document = TextOf(entry, "configuration");
            request->Config = profile && !document.empty() ? profile->JSONToModelConfigVO(-1, document) : nullptr;
            const std::string type = TextOf(entry, "type");
            // An unknown or missing type is read as EMAIL_CONFIGURATION, not as the struct's
            // default.
            request->Type = type == "saveConfiguration"        ? Type::SAVE_CONFIGURATION
                            : type == "emailConfigurationBack" ? Type::EMAIL_CONFIGURATION_BACK
                                                               : Type::EMAIL_CONFIGURATION;
            ModelConfigVO::TransferUserInfo userInfo;
            if (const auto info = entry.find("userInfo"); info != entry.end() && info->is_object()) {
                userInfo.FirstName = TextOf(*info, "firstName");
                userInfo.LastName = TextOf(*info, "lastName");
                userInfo.EmailAddress = TextOf(*info, "emailAddress");
            }
            // Set even when the entry has no "userInfo"; the three texts are then empty.
            request->UserInfo = userInfo;
            if (!request->Config) {
                AppLogger::LogWarning("LoadStorage -> Request does not contain valid config! id: {0}", request->Id);
                // A skipped entry is not in the new queue, so the next SaveStorage drops it from
                // the file too.
                continue;
            }
            list.push_back(std::move(request));
        }
        AppLogger::Log("LoadStorage: Found {0} requests for userID: {1}", list.size(), user);
    }
    _queue = std::move(loaded);
    return true;
}
