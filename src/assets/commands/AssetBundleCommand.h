#pragma once

#include "src/assets/AssetManagerRequestError.h"

#include "platform/mvc/SimpleCommand.h"

#include <cstdint>
#include <memory>
#include <string>

class AssetManagerProxy;
class AssetManagerRequest;
class AssetManagerRequestResult;

// Takes bundle requests from the bus and turns each request's completion into
// the notification its requester named, or into a message box after an error.
class AssetBundleCommand : public Mvc::SimpleCommand {
public:
    enum class NotificationErrorType : std::int32_t {
        NO_INTERNET = 0,
        DOWNLOAD_ERROR = 1,
        STORAGE_ERROR = 2,
        DELETE_ERROR = 3,
        UPDATE_ASSETS_ERROR = 4,
    };

    // The message box's OK-button flag.
    static constexpr std::uint32_t BUTTONS_OK = 2;

    // The handlers of the notes AssetManagerNotes::Register maps to this command.
    void HandleAddRequest(const std::shared_ptr<AssetManagerRequest>& aRequest);
    void HandleAssetRequestResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleAssetRequestError(const std::shared_ptr<AssetManagerRequestError>& aError);

    // Null when the proxy is not registered.
    AssetManagerProxy* GetAssetManager();

    static std::string GetNotificationErrorName(NotificationErrorType aType);

private:
    void showMessage(NotificationErrorType aType);

    AssetManagerProxy* _AssetManagerProxy = nullptr;
};
