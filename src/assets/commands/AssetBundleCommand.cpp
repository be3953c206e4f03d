/*
 * Passes asset requests to the asset manager and reports how they ended. A result sends the
 * notification that the request carries. An error is logged, shown in a message box if MessageOf
 * has texts for it, and then sends that same notification with an empty body, so a requester that
 * named one hears back either way. MessageOf is the one table that ties request errors to message
 * types and localization keys; it is read once to pick the type and again to find the texts.
 */
#include "src/assets/commands/AssetBundleCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

#include <optional>

namespace {

using ErrorType = AssetManagerRequestError::ErrorType;
using MessageType = AssetBundleCommand::NotificationErrorType;

// Header and Body are localization keys, not display text; showMessage translates them. They point
// at string literals, so they stay valid in every copy.
struct MessageKeys {
    MessageType Type;
    const char* Header;
    const char* Body;
};

// None for errors the user need not hear of (a cancel, or no error at all).
std::optional<MessageKeys> MessageOf(ErrorType aError)
{
    // A missing manifest and a missing asset share one type and one pair of keys. Each type must
    // keep a single pair, because showMessage finds the texts by type alone.
    switch (aError) {
    case ErrorType::MANIFEST_NOT_FOUND:
    case ErrorType::ASSET_NOT_FOUND:
        return MessageKeys{MessageType::NO_INTERNET, "NO_INTERNET_CONNECTION_HEADER", "NO_INTERNET_BODY"};
    case ErrorType::DOWNLOAD_FAILED:
        return MessageKeys{MessageType::DOWNLOAD_ERROR, "DOWNLOAD_FAILED_HEADER", "DOWNLOAD_FAILED_BODY"};
    case ErrorType::STORAGE_FAILED:
        return MessageKeys{MessageType::STORAGE_ERROR, "STORAGE_FAILED_HEADER", "STORAGE_FAILED_BODY"};
    case ErrorType::DELETE_FAILED:
        return MessageKeys{MessageType::DELETE_ERROR, "DELETE_FAILED_HEADER", "DELETE_FAILED_BODY"};
    case ErrorType::UPDATE_ASSETS_FAILED:
        return MessageKeys{MessageType::UPDATE_ASSETS_ERROR, "UPDATE_FAILED_HEADER", "UPDATE_FAILED_BODY"};
    case ErrorType::NONE:
    case ErrorType::DOWNLOAD_ABORTED:
        break;
    }
    return std::nullopt;
}

} // namespace

AssetManagerProxy* AssetBundleCommand::GetAssetManager()
{
    // Looked up on first use and then kept. A failed lookup leaves null, so the next call tries
    // again.
    if (!_AssetManagerProxy) {
        if (Mvc::Facade* facade = GetFacade()) {
            _AssetManagerProxy = facade->Retrieve<AssetManagerProxy>();
        }
    }
    return _AssetManagerProxy;
}

std::string AssetBundleCommand::GetNotificationErrorName(NotificationErrorType aType)
{
    switch (aType) {
    case NotificationErrorType::NO_INTERNET:
        return "NO_INTERNET";
    case NotificationErrorType::DOWNLOAD_ERROR:
        return "DOWNLOAD_ERROR";
    case NotificationErrorType::STORAGE_ERROR:
        return "STORAGE_ERROR";
    case NotificationErrorType::DELETE_ERROR:
        return "DELETE_ERROR";
    case NotificationErrorType::UPDATE_ASSETS_ERROR:
        return "UPDATE_ASSETS_ERROR";
    }
    // Reached only by a value outside the enum, such as one cast from an integer: 7 gives "7".
    return std::to_string(static_cast<int>(aType));
}

void AssetBundleCommand::HandleAddRequest(const std::shared_ptr<AssetManagerRequest>& aRequest)
{
    std::shared_ptr<AssetManagerRequest> request = aRequest;
    if (!request) {
        return;
    }
    if (AssetManagerProxy* manager = GetAssetManager()) {
        manager->AddAssetRequest(std::move(request));
    }
}

void AssetBundleCommand::HandleAssetRequestResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    const std::shared_ptr<AssetManagerRequestResult>& result = aResult;
    if (!result || !result->Request || !result->Request->CompleteNotification) {
        return;
    }
    // The result is sent, not stored in the requester's notification: the
    // result holds the request, which holds that notification.
    const Mvc::Notification& complete = *result->Request->CompleteNotification;
    // A body set by the requester wins over the result; such a requester gets its own data back
    // instead.
    const Mvc::Body body = complete.GetBody().IsNone() ? Mvc::Body(result) : complete.GetBody();
    SendNotification(complete.GetName(), body, complete.GetType());
}

void AssetBundleCommand::HandleAssetRequestError(const std::shared_ptr<AssetManagerRequestError>& aError)
{
    const std::shared_ptr<AssetManagerRequestError>& error = aError;
    if (!error) {
        return;
    }
    AppLogger::LogWarning("HandleAssetRequestError Error: {0}", AssetManagerRequestError::GetErrorName(error->Error));
    // A cancelled download shows no box, yet its completion notification is still sent below.
    if (const std::optional<MessageKeys> message = MessageOf(error->Error)) {
        showMessage(message->Type);
    }
    if (error->Request && error->Request->CompleteNotification) {
        const Mvc::Notification& complete = *error->Request->CompleteNotification;
        // The body is left empty even if the requester's notification has one, so a failure does
        // not look like a completed request.
        SendNotification(complete.GetName(), Mvc::Body(), complete.GetType());
    }
}

void AssetBundleCommand::showMessage(NotificationErrorType aType)
{
    const char* headerKey = "";
    const char* bodyKey = "";
    // Works back from the type to its keys by asking MessageOf about each listed error.
    // DOWNLOAD_ERROR, for example, matches at DOWNLOAD_FAILED. ASSET_NOT_FOUND can be left out
    // because MANIFEST_NOT_FOUND gives the same keys, but an error with a new message type has to
    // be added here, or its keys stay empty.
    for (ErrorType error : {ErrorType::MANIFEST_NOT_FOUND, ErrorType::DOWNLOAD_FAILED, ErrorType::STORAGE_FAILED,
                            ErrorType::DELETE_FAILED, ErrorType::UPDATE_ASSETS_FAILED}) {
        if (const std::optional<MessageKeys> message = MessageOf(error); message && message->Type == aType) {
            headerKey = message->Header;
            bodyKey = message->Body;
        }
    }
    Mvc::Facade* facade = GetFacade();
    auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr;
    auto params = std::make_shared<MessageBoxParams>();
    params->Header = localization ? localization->GetText(headerKey, "NA") : "NA";
    params->Body = localization ? localization->GetText(bodyKey, "NA") : "NA";
    params->Mode = BUTTONS_OK;
    params->ResizeByTextSize = true;
    SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, params);
    // The body is the type's name as text, for example "STORAGE_ERROR".
    SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR, GetNotificationErrorName(aType));
}
