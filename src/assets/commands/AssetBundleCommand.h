#pragma once

#include "src/assets/AssetManagerRequestError.h"

#include "platform/mvc/SimpleCommand.h"

#include <cstdint>
#include <string>

class AssetManagerProxy;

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

    void Execute(const Mvc::Notification& aNotification) override;

    // Null when the proxy is not registered.
    AssetManagerProxy* GetAssetManager();

    static std::string GetNotificationErrorName(NotificationErrorType aType);

private:
    void HandleAddRequest(const Mvc::Body& aBody);
    void HandleAssetRequestResult(const Mvc::Body& aBody);
    void HandleAssetRequestError(const Mvc::Body& aBody);
    void showMessage(NotificationErrorType aType);

    AssetManagerProxy* _AssetManagerProxy = nullptr;
};
