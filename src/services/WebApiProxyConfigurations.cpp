// The configuration-service requests of WebApiProxy.
#include "src/services/WebApiProxy.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// An "id" given as a number or as decimal text; none for anything else.
std::optional<std::int64_t> IdOf(const Json& aValue)
{
    if (aValue.is_number_integer()) {
        return aValue.get<std::int64_t>();
    }
    if (aValue.is_string()) {
        const std::string text = aValue.get<std::string>();
        char* end = nullptr;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (!text.empty() && end && *end == '\0') {
            return number;
        }
    }
    return std::nullopt;
}

void Stamp(ModelConfigVO& aConfig, int aId, const std::string& aLastModDate)
{
    aConfig.Id = aId;
    aConfig.LastModDate = aLastModDate;
    aConfig.IsChanged = true;
    aConfig.IsSaved = true;
}

} // namespace

std::pair<std::string, std::string> WebApiProxy::PrepareSave(const std::string& aConfigJson, std::int32_t aSaveAction)
{
    Json document = Json::parse(aConfigJson, nullptr, false);
    if (!document.is_object()) {
        return {"POST", aConfigJson};
    }
    const std::int64_t id = document.contains("id") ? IdOf(document["id"]).value_or(0) : 0;
    document["finishAction"] = aSaveAction;
    return {id > 0 ? "PUT" : "POST", document.dump()};
}

std::shared_ptr<Net::WebRequest> WebApiProxy::CreateServiceRequest(const std::string& aMethod, const std::string& aUrl,
                                                                   int aTimeoutMs, bool aWithBearer) const
{
    auto request = std::make_shared<Net::WebRequest>(aMethod, aUrl);
    request->SetTimeout(std::chrono::milliseconds(aTimeoutMs));
    request->SetRequestHeader("Content-Type", "application/json");
    if (aWithBearer) {
        request->SetRequestHeader("Authorization", "Bearer " + _account->GetIdToken());
    }
    return request;
}

void WebApiProxy::saveBikeConfiguration(const std::string& configJson, std::int32_t aSaveAction,
                                        const std::shared_ptr<SaveConfigurationParams>& aParams, int aSlot,
                                        Segments aSegment)
{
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
    WebDownload* key = upload.get();
    upload->SetCompletionHandler([this, key, aParams, aSlot, aSegment](const WebDownload::Completion& aCompletion) {
        OnSaveReply(aCompletion, aParams, aSlot, aSegment);
        std::erase_if(_uploads, [key](const std::shared_ptr<WebDownload>& aUpload) { return aUpload.get() == key; });
    });
    if (!bikeConfigurationUrl || !upload->UploadStringAsync(*bikeConfigurationUrl, method, body)) {
        const std::string message = bikeConfigurationUrl ? "the upload could not start" : "no configuration address";
        AppLogger::LogError("WebApiProxy.saveBikeConfiguration() error {0}", message);
        if (aParams) {
            aParams->SaveSuccessful = false;
            aParams->ErrorMessage = message;
            SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, aParams);
        }
        return;
    }
    _uploads.insert(std::move(upload));
}

void WebApiProxy::OnSaveReply(const WebDownload::Completion& aCompletion,
                              const std::shared_ptr<SaveConfigurationParams>& aParams, int aSlot, Segments aSegment)
{
    bool result = false;
    if (aCompletion.Failed) {
        AppLogger::LogError("WebApiProxy.saveBikeConfiguration() error ={0}", aCompletion.Error);
    } else if (!aCompletion.Result.empty()) {
        AppLogger::LogWarning("WebApiProxy.saveBikeConfiguration() reply: {0}", aCompletion.Result);
        const Json reply = Json::parse(aCompletion.Result, nullptr, false);
        // -1 for a reply without "id" or one that is no object.
        const std::int64_t id = reply.is_object() && reply.contains("id") ? IdOf(reply["id"]).value_or(-1) : -1;
        if (id != -1) {
            const std::string lastModDate = reply.contains("lastModDate") && reply["lastModDate"].is_string()
                                                ? reply["lastModDate"].get<std::string>()
                                                : std::string();
            auto* profile = Retrieve<UserProfileProxy>();
            // The slot of the configuration that was sent, never the one the
            // configurator happens to hold: other screens save other slots.
            int slot = aSlot;
            Segments segment = aSegment;
            if (slot < 0 && aParams && aParams->ModelConfigVO) {
                slot = aParams->ModelConfigVO->index;
                segment = aParams->SegmentId;
            }
            if (slot < 0 && profile) {
                const auto* catalogue = Retrieve<ProductDataProxy>();
                const Segments current = catalogue ? catalogue->GetCurrentSegmentByEnum() : Segments::NONE;
                if (auto local = profile->GetConfigById(static_cast<int>(id), current)) {
                    slot = local->index;
                    segment = current;
                }
            }
            if (aParams && aParams->ModelConfigVO) {
                Stamp(*aParams->ModelConfigVO, static_cast<int>(id), lastModDate);
            }
            if (profile && slot >= 0 && segment != Segments::NONE) {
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

void WebApiProxy::SimpleSaveConfiguration(const std::string& aData, std::int32_t aSaveAction,
                                          APIService::DownloadThread::onDownloadComplete aComplete,
                                          APIService::DownloadThread::onDownloadError aError)
{
    const auto [method, body] = PrepareSave(aData, aSaveAction);
    const int timeout = DEFAULT_TIMEOUT * (environment == API_ENVIRONMENT::PRODUCTION ? 1000 : 2000);
    auto request = CreateServiceRequest(method, bikeConfigurationUrl.value_or(""), timeout, true);
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(bikeConfigurationUrl, body, request);
}

void WebApiProxy::deleteBikeConfiguration(int slotIndex, Segments segmentId,
                                          const std::shared_ptr<SaveConfigurationParams>& aParams)
{
    auto* profile = Retrieve<UserProfileProxy>();
    int id = -1;
    if (profile && isLoggedIn(true)) {
        if (auto config = profile->LoadConfigurationFromFile(slotIndex, segmentId)) {
            id = config->Id;
        }
    }
    const auto finish = [this, aParams](bool aResult) {
        if (aParams) {
            aParams->SaveSuccessful = aResult;
            SendNotification(ServiceNotes::SAVE_STATUS_COMPLETE, aParams);
        }
    };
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
            AppLogger::LogError("WebApiProxy.deleteBikeConfiguration() Error: {0}", aCompletion.Error);
        } else if (aCompletion.ResponseCode == 200) {
            if (auto* profile = Retrieve<UserProfileProxy>()) {
                profile->DeleteConfiguration(slotIndex, segmentId, true);
            }
            result = true;
        }
        finish(result);
        std::erase_if(_uploads, [key](const std::shared_ptr<WebDownload>& aUpload) { return aUpload.get() == key; });
    });
    if (!upload->UploadStringAsync(*bikeConfigurationUrl + "/" + std::to_string(id), "DELETE", "")) {
        AppLogger::LogError("WebApiProxy.deleteBikeConfiguration() error {0}", "the request could not start");
        finish(false);
        return;
    }
    _uploads.insert(std::move(upload));
}

void WebApiProxy::GetBikeConfigurations(APIService::DownloadThread::onDownloadComplete aComplete,
                                        APIService::DownloadThread::onDownloadError aError, bool aIsDealer)
{
    const std::optional<std::string>& url = aIsDealer ? dealerBikeConfigurationUrl : bikeConfigurationUrl;
    auto request = CreateServiceRequest("GET", url.value_or(""), DEFAULT_TIMEOUT * 1000, true);
    AppLogger::Log("WebApiProxy.GetBikeConfigurations() {0}", url.value_or(""));
    std::make_shared<APIService::DownloadThread>(std::move(aComplete), std::move(aError))
        ->download(url, url ? request : nullptr);
}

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
