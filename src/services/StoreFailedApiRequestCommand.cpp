/*
 * Turns a failed save or configuration e-mail into an entry of the offline queue. Execute copies
 * the parameters into a new OfflineStorageVO, stamps it with the current UTC time, picks an error
 * text and hands it to the registered OfflineStorageProxy. Null parameters or a missing queue end
 * the call, and the request is then not kept.
 */
#include "src/services/StoreFailedApiRequestCommand.h"

#include "src/services/OfflineStorageProxy.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/utilities/logging/AppLogger.h"

void StoreFailedApiRequestCommand::Execute(const std::shared_ptr<StoreFailedApiParams>& aParams)
{
    if (!aParams) {
        return;
    }
    AppLogger::Log("StoreFailedApiRequestCommand: {0}", OfflineStorageProxy::TypeName(aParams->Type));
    auto* queue = Retrieve<OfflineStorageProxy>();
    if (!queue) {
        AppLogger::LogWarning("StoreFailedApiRequestCommand: no offline queue registered");
        return;
    }
    auto request = std::make_shared<OfflineStorageProxy::OfflineStorageVO>();
    request->Config = aParams->Config;
    // Taken as a snapshot, while Config stays shared with the caller; a request without a
    // configuration counts as not saved.
    request->IsConfigSaved = aParams->Config && aParams->Config->IsSaved;
    request->UserInfo = aParams->UserInfo;
    request->Type = aParams->Type;
    request->Created = DateTime::UtcNow();
    // A concrete message wins over the error type, so the fixed texts below serve failures that
    // came without one.
    if (!aParams->ErrorMessage.empty()) {
        request->ErrorType = aParams->ErrorMessage;
    } else if (aParams->ErrorType == APIService::DOWNLOAD_ERROR_TYPE::SERVER_ERROR) {
        request->ErrorType = "(500) Internal Server Error";
    } else if (aParams->ErrorType == APIService::DOWNLOAD_ERROR_TYPE::NO_CONNECTION) {
        request->ErrorType = "No internet connection";
    } else {
        request->ErrorType = "Unknown error";
    }
    queue->AddRequest(request);
}
