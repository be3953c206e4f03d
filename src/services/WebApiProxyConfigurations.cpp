// The configuration-service requests of WebApiProxy.
#include "src/services/WebApiProxy.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ConfigDates.h"
#include "src/services/ServiceNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/net/WebForm.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::json;

// An "id" given as a number or as decimal text; none for anything else.
std::optional<std::int64_t> IdOf(const Json& aValue)
{
    // An unsigned or signed JSON integer is taken as it is. A number with a fraction part, such as
    // 12.0, is not an integer to the library and falls through to the empty result.
    if (aValue.is_number_integer()) {
        return aValue.get<std::int64_t>();
    }
    if (aValue.is_string()) {
        const std::string text = aValue.get<std::string>();
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be consumed: "42" gives 42, while "42a" stops at the "a" and gives
        // nothing. The empty text needs its own test because strtoll reads nothing there and
        // leaves the end pointer on the terminator, which would otherwise pass as 0.
        if (!text.empty() && end && *end == '\0') {
            return number;
        }
    }
    return std::nullopt;
}

// Applied to two separate objects after a save, the configuration the caller passed along and the
// copy loaded from the slot, so that both carry the same service id and date. An empty date
// overwrites an earlier one.
void Stamp(ModelConfigVO& aConfig, int aId, const std::string& aLastModDate)
{
    aConfig.Id = aId;
    aConfig.LastModDate = aLastModDate;
    aConfig.IsChanged = true;
    aConfig.IsSaved = true;
}

} // namespace

// Decides between creating and updating by the document's own "id". For example {"id":"42"} with
// action 1 goes out as PUT with "finishAction":1 added, while an id that is missing, 0, negative
// or unreadable goes out as POST. A "finishAction" already in the document is overwritten.
std::pair<std::string, std::string> WebApiProxy::PrepareSave(const std::string& aConfigJson, std::int32_t aSaveAction)
{
    // With exceptions switched off, a broken text becomes a discarded value, which is no object.
    // It then takes the same way out as an array or a plain value: sent by POST exactly as
    // received, without "finishAction".
    Json document = Json::parse(aConfigJson, nullptr, false);
    if (!document.is_object()) {
        return {"POST", aConfigJson};
    }
    // The id has to be looked up with contains first, since indexing a missing key on a non-const
    // document would insert a null "id" into the body that is sent.
    const std::int64_t id = document.contains("id") ? IdOf(document["id"]).value_or(0) : 0;
    document["finishAction"] = aSaveAction;
    return {id > 0 ? "PUT" : "POST", document.dump()};
}

// Builds the request but sends nothing; callers hand it to a DownloadThread. The time-out is in
// milliseconds, so callers scale DEFAULT_TIMEOUT, which counts seconds, by at least 1000. The
// WebDownload uploads in this code do not come through here and set their own headers.
std::shared_ptr<Net::WebRequest> WebApiProxy::CreateServiceRequest(const std::string& aMethod, const std::string& aUrl,
                                                                   int aTimeoutMs, bool aWithBearer) const
{
    auto request = std::make_shared<Net::WebRequest>(aMethod, aUrl);
    request->SetTimeout(std::chrono::milliseconds(aTimeoutMs));
    request->SetRequestHeader("Content-Type", "application/json");
    if (aWithBearer) {
        // The token is read at this moment and stays fixed in the request. No sign-in check or
        // renewal is made here, so a caller that needs one must call isLoggedIn(true) beforehand.
        request->SetRequestHeader("Authorization", "Bearer " + _account->GetIdToken());
    }
    return request;
}

// Runs in two stages: this method checks the sign-in, prepares the body and starts the upload, and
// OnSaveReply later evaluates the answer. When aParams is given, the early exits send the
// completion notification themselves, because OnSaveReply is not reached through them.
void WebApiProxy::saveBikeConfiguration(const std::string& configJson, std::int32_t aSaveAction,
                                        const std::shared_ptr<SaveConfigurationParams>& aParams, int aSlot,
                                        Segments aSegment)
{
    // Asking with true lets an expired token be renewed before GetIdToken is read below, and may
    // therefore hold the caller for a while. Nobody signed in counts as a successful save,
    // although nothing is sent, so listeners still get their completion.
    if (!isLoggedIn(true)) {
        AppLogger::Log("WebApiProxy.saveBikeConfiguration() Bike configuration can't be saved remotely because you "
                       "are not logged in");
        if (aParams) {
            aParams->SaveSuccessful = true;
            SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, aParams);
        }
        return;
    }
    const auto [method, body] = PrepareSave(configJson, aSaveAction);
    AppLogger::Log("WebApiProxy.saveBikeConfiguration() save configuration using: {0} - JSON: {1}", method, body);
    auto upload =
        std::make_shared<WebDownload>(static_cast<float>(DEFAULT_TIMEOUT),
                                      WebDownload::Options{{"ContentType", "application/json"},
                                                           {"Authorization", "Bearer " + _account->GetIdToken()}});
    // The handler captures a plain pointer and uses it only for comparison. Capturing the shared
    // pointer would make the upload own itself through its handler and keep it from ever being
    // released.
    WebDownload* key = upload.get();
    upload->SetCompletionHandler([this, key, aParams, aSlot, aSegment](const WebDownload::Completion& aCompletion) {
        OnSaveReply(aCompletion, aParams, aSlot, aSegment);
        // Comes after OnSaveReply because it gives up the reference that _uploads holds on the
        // upload whose completion is being handled.
        std::erase_if(_uploads, [key](const std::shared_ptr<WebDownload>& aUpload) { return aUpload.get() == key; });
    });
    // The address is tested first, so it is dereferenced only when present. The same test then
    // picks the message, which tells a missing address from an upload that did not start.
    if (!bikeConfigurationUrl || !upload->UploadStringAsync(*bikeConfigurationUrl, method, body)) {
        const std::string message = bikeConfigurationUrl ? "the upload could not start" : "no configuration address";
        AppLogger::LogWarning("WebApiProxy.saveBikeConfiguration() error {0}", message);
        if (aParams) {
            aParams->SaveSuccessful = false;
            aParams->ErrorMessage = message;
            SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, aParams);
        }
        return;
    }
    // Only a started upload is stored. Without this reference the last owner here would go at the
    // end of the method while the transfer is still under way.
    _uploads.insert(std::move(upload));
}

// A failed upload or delete is logged as a warning: an error would throw in
// debug builds before the completion is sent, leaving the indicator open and
// the save out of the offline queue.
void WebApiProxy::OnSaveReply(const WebDownload::Completion& aCompletion,
                              const std::shared_ptr<SaveConfigurationParams>& aParams, int aSlot, Segments aSegment)
{
    // Stays false until a reply with a usable id has been read. A failed transfer, an empty reply,
    // broken JSON and a reply without "id" are all reported as an unsuccessful save.
    bool result = false;
    if (aCompletion.Failed) {
        AppLogger::LogWarning("WebApiProxy.saveBikeConfiguration() error ={0}", aCompletion.Error);
    } else if (!aCompletion.Result.empty()) {
        AppLogger::LogWarning("WebApiProxy.saveBikeConfiguration() reply: {0}", aCompletion.Result);
        const Json reply = Json::parse(aCompletion.Result, nullptr, false);
        // -1 for a reply without "id" or one that is no object.
        const std::int64_t id = reply.is_object() && reply.contains("id") ? IdOf(reply["id"]).value_or(-1) : -1;
        // From here on the service has accepted the save. The result becomes true even if no local
        // slot can be found or the slot turns out to be empty, since those cases concern only the
        // local copy.
        if (id != -1) {
            const std::string lastModDate = reply.contains("lastModDate") && reply["lastModDate"].is_string()
                                                ? reply["lastModDate"].get<std::string>()
                                                : std::string();
            auto* profile = Retrieve<UserProfileProxy>();
            // The slot of the configuration that was sent, never the one the
            // configurator happens to hold: other screens save other slots.
            int slot = aSlot;
            Segments segment = aSegment;
            // A given aSlot wins over this step. With aSlot = -1 and a passed configuration whose
            // index is 3, slot 3 of the segment in aParams is used; slot and segment must be taken
            // together, as an index means nothing without its segment.
            if (slot < 0 && aParams && aParams->ModelConfigVO) {
                slot = aParams->ModelConfigVO->index;
                segment = aParams->SegmentId;
            }
            // The last resort looks for the id among the local configurations of the current
            // segment only. If none holds it, slot stays -1 and the stored copy is not touched.
            if (slot < 0 && profile) {
                const auto* catalogue = Retrieve<ProductDataProxy>();
                const Segments current = catalogue ? catalogue->GetCurrentSegmentByEnum() : Segments::NONE;
                if (auto local = profile->GetConfigById(static_cast<int>(id), current)) {
                    slot = local->index;
                    segment = current;
                }
            }
            // Updates the object the caller holds in memory. It is independent of the slot update
            // below, which works on a copy loaded from storage, so either may happen without the
            // other.
            if (aParams && aParams->ModelConfigVO) {
                Stamp(*aParams->ModelConfigVO, static_cast<int>(id), lastModDate);
            }
            // A slot given without a segment is not enough: with Segments::NONE nothing is loaded
            // or written, and the save still counts as successful.
            if (profile && slot >= 0 && segment != Segments::NONE) {
                // The stored configuration is loaded afresh and only stamped, so whatever the slot
                // holds when the reply arrives is kept apart from the fields Stamp sets.
                std::shared_ptr<ModelConfigVO> stored = profile->LoadConfigurationFromFile(slot, segment);
                if (stored) {
                    Stamp(*stored, static_cast<int>(id), lastModDate);
                    profile->SaveConfiguration(stored, slot, segment, true);
                } else {
                    AppLogger::LogWarning("WebApiProxy.saveBikeConfiguration() slot {0} holds no configuration", slot);
                }
            }
            result = true;
        }
    }
    if (aParams) {
        aParams->SaveSuccessful = result;
        SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, aParams);
    }
}

// The plain variant of the save: it reports through the two callbacks, sends no notification,
// leaves the local slots alone and does not check the sign-in. A caller that wants the returned id
// stored has to do that itself.
void WebApiProxy::SimpleSaveConfiguration(const std::string& aData, std::int32_t aSaveAction,
                                          APIService::DownloadThread::onDownloadComplete aComplete,
                                          APIService::DownloadThread::onDownloadError aError)
{
    const auto [method, body] = PrepareSave(aData, aSaveAction);
    // In milliseconds: 30 * 1000 = 30000 in PRODUCTION and 30 * 2000 = 60000 in the other
    // environments.
    const int timeout = DEFAULT_TIMEOUT * (environment == API_ENVIRONMENT::PRODUCTION ? 1000 : 2000);
    auto request = CreateServiceRequest(method, bikeConfigurationUrl.value_or(""), timeout, true);
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(bikeConfigurationUrl, body, request);
}

// Removes the local copy at once when there is nothing to delete remotely, and otherwise only
// after the service has confirmed. A refused delete thus leaves the slot in place, and it can be
// tried again.
void WebApiProxy::deleteBikeConfiguration(int slotIndex, Segments segmentId,
                                          const std::shared_ptr<SaveConfigurationParams>& aParams)
{
    auto* profile = Retrieve<UserProfileProxy>();
    // -1 stands for no id found: no profile, nobody signed in, or an empty slot. Being signed out
    // therefore leads to a purely local delete, even if the configuration has an id on the
    // service.
    int id = -1;
    if (profile && isLoggedIn(true)) {
        if (auto config = profile->LoadConfigurationFromFile(slotIndex, segmentId)) {
            id = config->Id;
        }
    }
    // Shared by the immediate exits and the completion handler. It holds aParams by value because
    // the handler runs after this method has returned.
    const auto finish = [this, aParams](bool aResult) {
        if (aParams) {
            aParams->SaveSuccessful = aResult;
            SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, aParams);
        }
    };
    // Both 0 and -1 mean that there is no id to address. A missing service address takes the same
    // route, so the local copy goes and success is reported in that case too.
    if (id == 0 || id == -1 || !bikeConfigurationUrl) {
        AppLogger::Log("WebApiProxy.deleteBikeConfiguration() Could not find Korvani Bike ID: {0}", id);
        if (profile) {
            profile->DeleteConfiguration(slotIndex, segmentId, true);
        }
        finish(true);
        return;
    }
    AppLogger::Log("WebApiProxy.deleteBikeConfiguration() {0}", id);
    auto upload =
        std::make_shared<WebDownload>(static_cast<float>(DEFAULT_TIMEOUT),
                                      WebDownload::Options{{"ContentType", "application/json"},
                                                           {"Authorization", "Bearer " + _account->GetIdToken()}});
    WebDownload* key = upload.get();
    upload->SetCompletionHandler([this, key, slotIndex, segmentId, finish](const WebDownload::Completion& aCompletion) {
        bool result = false;
        if (aCompletion.Failed) {
            AppLogger::LogWarning("WebApiProxy.deleteBikeConfiguration() Error: {0}", aCompletion.Error);
        } else if (aCompletion.ResponseCode == 200) {
            // The profile is retrieved again rather than captured, as the pointer obtained when
            // the request was started may no longer be valid by the time of the reply.
            if (auto* profile = Retrieve<UserProfileProxy>()) {
                profile->DeleteConfiguration(slotIndex, segmentId, true);
            }
            result = true;
        }
        finish(result);
        std::erase_if(_uploads, [key](const std::shared_ptr<WebDownload>& aUpload) { return aUpload.get() == key; });
    });
    // The id becomes the last part of the path: 17 gives the configuration address followed by
    // "/17". The body is empty because the address alone names what to delete.
    if (!upload->UploadStringAsync(*bikeConfigurationUrl + "/" + std::to_string(id), "DELETE", "")) {
        AppLogger::LogWarning("WebApiProxy.deleteBikeConfiguration() error {0}", "the request could not start");
        finish(false);
        return;
    }
    _uploads.insert(std::move(upload));
}

// aIsDealer selects the address and nothing else; time-out, method and bearer are the same for
// both lists. The answer goes to the callbacks unprocessed.
void WebApiProxy::GetBikeConfigurations(APIService::DownloadThread::onDownloadComplete aComplete,
                                        APIService::DownloadThread::onDownloadError aError, bool aIsDealer)
{
    const std::optional<std::string>& url = aIsDealer ? dealerBikeConfigurationUrl : bikeConfigurationUrl;
    auto request = CreateServiceRequest("GET", url.value_or(""), DEFAULT_TIMEOUT * 1000, true);
    AppLogger::Log("WebApiProxy.GetBikeConfigurations() {0}", url.value_or(""));
    // When no address is set, download receives the empty address together with a null request, so
    // the request built above is not used. As in the other DownloadThread operations, nothing is
    // recorded in _uploads.
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(url, url ? request : nullptr);
}

// The address is put together only when the base address exists. Otherwise the empty value is
// passed on, instead of a relative path such as "/12" that would look like a real address.
void WebApiProxy::GetBikeConfiguration(std::int32_t aId, APIService::DownloadThread::onDownloadComplete aComplete,
                                       APIService::DownloadThread::onDownloadError aError)
{
    std::optional<std::string> url;
    if (bikeConfigurationUrl) {
        url = *bikeConfigurationUrl + "/" + std::to_string(aId);
    }
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(url, url ? CreateServiceRequest("GET", *url, DEFAULT_TIMEOUT * 1000, true) : nullptr);
}

// Sends just the id and the flag, not the whole configuration. It is a POST to the configuration
// address itself, although the entry already exists, so the PUT rule of PrepareSave does not apply
// here.
void WebApiProxy::UpdateFavouriteFlag(std::int32_t aId, bool aValue,
                                      APIService::DownloadThread::onDownloadComplete aComplete,
                                      APIService::DownloadThread::onDownloadError aError)
{
    const Json body = {{"id", aId}, {"isFavourite", aValue}};
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(bikeConfigurationUrl, body.dump(),
                   bikeConfigurationUrl
                       ? CreateServiceRequest("POST", *bikeConfigurationUrl, DEFAULT_TIMEOUT * 1000, true)
                       : nullptr);
}

namespace {

// Gives milliseconds: 30000 in PRODUCTION, 60000 in TEST and STAGING. Used by the configuration
// mail and the failure report.
int TimeoutOfQueueRequests(WebApiProxy::API_ENVIRONMENT aEnvironment)
{
    return WebApiProxy::DEFAULT_TIMEOUT * (aEnvironment == WebApiProxy::API_ENVIRONMENT::PRODUCTION ? 1000 : 2000);
}

// The transfer requests name no time-out of their own; without one a
// silent service would hold the caller's wait for ever.
constexpr int CLIENT_DEFAULT_TIMEOUT_MS = WebApiProxy::DEFAULT_TIMEOUT * 1000;

// Accepts the year as a number or as text, so 2021 and "2021" both give 2021. Anything unreadable
// becomes 0, which is then looked up in the catalogue like any other year.
int YearOf(const Json& aValue)
{
    if (aValue.is_number_integer()) {
        return aValue.get<int>();
    }
    return static_cast<int>(IdOf(aValue).value_or(0));
}

} // namespace

// The transfer address serves three operations that differ by method: GET with the configuration
// id in the path fetches a code, POST redeems one, and PUT mails a configuration. A change to
// transferURL affects all three.
void WebApiProxy::GetTransferCode(std::int32_t aConfigurationId, const std::string& /*aToken*/,
                                  APIService::DownloadThread::onDownloadComplete aComplete,
                                  APIService::DownloadThread::onDownloadError aError)
{
    std::optional<std::string> url;
    if (transferURL) {
        url = *transferURL + "/" + std::to_string(aConfigurationId);
    }
    AppLogger::Log("WebApiProxy.GetTransferCode() {0}", url.value_or(""));
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(url, url ? CreateServiceRequest("GET", *url, CLIENT_DEFAULT_TIMEOUT_MS, true) : nullptr);
}

void WebApiProxy::EnterTransferCode(const std::string& aTransferCode, const std::string& /*aToken*/,
                                    APIService::DownloadThread::onDownloadComplete aComplete,
                                    APIService::DownloadThread::onDownloadError aError)
{
    // The code travels in the JSON body rather than in the path, so it needs no escaping for an
    // address and does not appear in the log line below.
    const Json body = {{"transferCode", aTransferCode}};
    AppLogger::Log("WebApiProxy.EnterTransferCode() {0}", transferURL.value_or(""));
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(transferURL, body.dump(),
                   transferURL ? CreateServiceRequest("POST", *transferURL, CLIENT_DEFAULT_TIMEOUT_MS, true) : nullptr);
}

void WebApiProxy::EmailConfiguration(const std::string& aFirstName, const std::string& aLastName,
                                     const std::string& aEmailAddress, std::int32_t aConfigurationId,
                                     const std::string& /*aLocale*/,
                                     APIService::DownloadThread::onDownloadComplete aComplete,
                                     APIService::DownloadThread::onDownloadError aError)
{
    // The library turns a braced list into an object when every element is a pair that starts with
    // a string. Both levels here rely on that; an element of another shape would turn its level
    // into an array. The "message" field is sent empty.
    const Json body = {
        {"bikeConfigurationId", aConfigurationId},
        {"user", {{"username", aEmailAddress}, {"firstName", aFirstName}, {"lastName", aLastName}}},
        {"message", ""},
    };
    AppLogger::Log("WebApiProxy.EmailConfiguration() {0} - configuration {1}", transferURL.value_or(""),
                   aConfigurationId);
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(transferURL, body.dump(),
                   transferURL ? CreateServiceRequest("PUT", *transferURL, TimeoutOfQueueRequests(environment), true)
                               : nullptr);
}

// Both ids are passed through PathSegment before they join the path, since they come from the
// caller and become separate parts of the address.
void WebApiProxy::GetDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                                APIService::DownloadThread::onDownloadComplete aComplete,
                                APIService::DownloadThread::onDownloadError aError)
{
    // The root ends with "/" already; the doubled slash is what the locator has always been sent.
    const std::string url = APIService::GetApiUrl() + "/" + APIService::PathSegment(aPublicationId) + "/dealer/" +
                            APIService::PathSegment(aVicinityId);
    AppLogger::Log("WebApiProxy.GetDealerInfo() {0}", url);
    // No request object is handed over here, in contrast to the operations that need a bearer, so
    // no token is attached by this method.
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))->download(url);
}

// Bridges the configurator's interface to GetDealerInfo. The success callback is passed through as
// it is; only the error callback needs a wrapper, which turns the error type into a plain integer.
void WebApiProxy::RequestDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                                    DealerInfoComplete aComplete, DealerInfoError aError)
{
    GetDealerInfo(aVicinityId, aPublicationId, std::move(aComplete),
                  [error = std::move(aError)](const std::string& aMessage, APIService::DOWNLOAD_ERROR_TYPE aType) {
                      // The wrapper itself is never empty, so a test for a missing callback
                      // further down cannot catch an empty aError. It has to be made here.
                      if (error) {
                          error(aMessage, static_cast<std::int32_t>(aType));
                      }
                  });
}

// The address comes from APIUrl() and not from an optional end point, so there is no branch for a
// missing address. The bearer is attached without checking the sign-in first.
void WebApiProxy::GetTermsAndConditionsLinks(APIService::DownloadThread::onDownloadComplete aComplete,
                                             APIService::DownloadThread::onDownloadError aError)
{
    const std::string url = APIUrl() + "/SiteSettings";
    AppLogger::Log("WebApiProxy.GetTermsAndConditionsLinks() {0}", url);
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(url, CreateServiceRequest("GET", url, DEFAULT_TIMEOUT * 1000, true));
}

std::string WebApiProxy::DealerMailUrl(const std::string& aConfigurationUrl)
{
    const std::size_t api = aConfigurationUrl.rfind("/api");
    // Without "/api" the address is returned unchanged, and an empty one stays empty.
    if (api == std::string::npos) {
        return aConfigurationUrl;
    }
    return aConfigurationUrl.substr(0, api) + "/api/DealerMails";
}

// The checks run in a fixed order, sign-in first, then the id, then the vicinity id, and each
// returns right after reporting. This is what keeps the callbacks to a single call per request.
void WebApiProxy::bikeConfigurationsEmailDealer(const std::optional<std::string>& aId,
                                                const std::optional<std::string>& aVicinityId,
                                                const std::optional<std::string>& aMessage,
                                                std::function<void()> aOnSent, std::function<void()> aOnFailed)
{
    // Holds the callback by reference and so may be used only while this method runs. The
    // completion handler works with its own copies, and aOnFailed must be copied there, not moved,
    // as this helper still needs it if the upload does not start.
    const auto failed = [&aOnFailed] {
        if (aOnFailed) {
            aOnFailed();
        }
    };
    if (!isLoggedIn(true)) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() Bike configuration emaildealer can't be used "
                       "because you are not logged in ->{0} {1}",
                       aId.value_or(""), aVicinityId.value_or(""));
        failed();
        return;
    }
    if (!aId) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() id parameter cannot be null");
        failed();
        return;
    }
    if (!aVicinityId) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() vicinityId parameter cannot be null");
        failed();
        return;
    }
    AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() Bike configuration {0} {1}", *aId, *aVicinityId);
    Net::WebForm form;
    form.AddField("configurationId", *aId);
    form.AddField("vicinityId", *aVicinityId);
    // A missing message leaves the field out of the form, whereas an empty one is sent as an empty
    // field.
    if (aMessage) {
        form.AddField("message", *aMessage);
    }
    const std::string url = DealerMailUrl(bikeConfigurationUrl.value_or(""));
    AppLogger::Log("bikeConfigurationsEmailDealerUrl -->{0}", url);
    auto upload =
        std::make_shared<WebDownload>(static_cast<float>(DEFAULT_TIMEOUT),
                                      WebDownload::Options{{"ContentType", "application/x-www-form-urlencoded"},
                                                           {"Authorization", "Bearer " + _account->GetIdToken()}});
    WebDownload* key = upload.get();
    upload->SetCompletionHandler([this, key, aOnSent, aOnFailed](const WebDownload::Completion& aCompletion) {
        bool sent = false;
        if (aCompletion.Failed) {
            // A failed mail is the caller's to report; an error line would
            // throw in debug builds before the caller heard of it.
            AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() error ={0}", aCompletion.Error);
        } else {
            // An empty or broken reply parses to a discarded value, fails the object test and
            // counts as not sent. {"request":200} and {"request":"200"} both count as sent; an
            // unreadable value gives an empty optional, which never equals 200.
            const Json reply = Json::parse(aCompletion.Result, nullptr, false);
            // The service has answered 200 both as a number and as text.
            sent = reply.is_object() && reply.contains("request") && IdOf(reply["request"]) == 200;
        }
        const auto& callback = sent ? aOnSent : aOnFailed;
        if (callback) {
            callback();
        }
        std::erase_if(_uploads, [key](const std::shared_ptr<WebDownload>& aUpload) { return aUpload.get() == key; });
    });
    // On this path the upload was not stored, so there is nothing to remove from _uploads, and it
    // is released when the method returns.
    if (!upload->UploadValuesAsync(url, "POST", form)) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() error {0}", "the upload could not start");
        failed();
        return;
    }
    _uploads.insert(std::move(upload));
}

void WebApiProxy::SendFailedApiRequest(const std::string& aData,
                                       APIService::DownloadThread::onDownloadComplete aComplete,
                                       APIService::DownloadThread::onDownloadError aError)
{
    // Reports at once, on the caller's own call stack, before this method returns. The return also
    // guards the dereferences of the address below.
    if (!apifailureServiceURL) {
        AppLogger::LogWarning("apifailureServiceURL is NULL");
        if (aError) {
            aError("apifailureServiceURL is NULL", APIService::DOWNLOAD_ERROR_TYPE::UNKNOWN_ERROR);
        }
        return;
    }
    AppLogger::Log("WebApiProxy.SendFailedApiRequest() {0} - {1}", *apifailureServiceURL, aData);
    // The data goes out unchanged as the body, without the "finishAction" handling of a save. The
    // last argument, false, leaves out the Authorization header.
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(apifailureServiceURL, aData,
                   CreateServiceRequest("POST", *apifailureServiceURL, TimeoutOfQueueRequests(environment), false));
}

bool WebApiProxy::getAllBikeConfigurations(const std::string& /*afterScreenShotsCompleteRedirectTo*/)
{
    return false;
}

// The comparison is reversed, later before earlier, which gives the newest-first order. It stays
// strict, so two equal dates compare false both ways, as the sort requires.
bool WebApiProxy::CompareByDate(const Json& aFirst, const Json& aSecond)
{
    const auto date = [](const Json& aEntry) {
        // An entry whose "lastModDate" is missing or is no text is still compared, with an empty
        // text handed to the date parser, so reading it cannot throw a type error.
        const auto found = aEntry.find("lastModDate");
        return ConfigDates::Parse(found != aEntry.end() && found->is_string() ? found->get<std::string>()
                                                                              : std::string());
    };
    return date(aFirst) > date(aSecond);
}

// Works on copies and leaves aList as it is. Filtering comes before sorting, so the comparison
// sees only entries known to be objects.
std::vector<Json> WebApiProxy::SortByDate(const std::vector<Json>& aList) const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    std::vector<Json> kept;
    for (const Json& entry : aList) {
        // Without a catalogue every entry is skipped and the result is empty. The type tests must
        // precede the lookup, since get<std::string>() throws on a value that is no text; "year"
        // needs only to exist, because YearOf copes with other types.
        if (!catalogue || !entry.is_object() || !entry.contains("model") || !entry["model"].is_string() ||
            !entry.contains("year")) {
            continue;
        }
        if (catalogue->GetModelByCode(entry["model"].get<std::string>(), YearOf(entry["year"]))) {
            kept.push_back(entry);
        }
    }
    // A stable sort keeps entries with the same date in the order of the incoming list, so equal
    // dates do not swap places from one call to the next.
    std::stable_sort(kept.begin(), kept.end(), &WebApiProxy::CompareByDate);
    return kept;
}
