/*
 * Saves the image bytes of a notification, either at once or, if access was not requested before,
 * through a coroutine that requests it and polls for the answer. Both paths end in Save, which
 * checks that access was really granted. The facade travels as a key instead of a pointer, so each
 * stage looks it up again and stops quietly if it is gone.
 */
#include "src/garage/photo/SaveImageToPhotoLibraryCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/garage/photo/ShareImageBytesCommand.h"
#include "src/garage/photo/ShareProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

void SaveImageToPhotoLibraryCommand::Execute(const Mvc::Notification& aNotification)
{
    const auto* image = ShareImageBytesCommand::ImageOf(aNotification);
    if (!image) {
        return;
    }
    auto* proxy = Retrieve<ShareProxy>();
    if (!proxy) {
        AppLogger::LogWarning("SaveImageToPhotoLibraryCommand: no ShareProxy");
        return;
    }
    // This tells whether access was requested, not whether it was granted; a refusal is caught in
    // Save.
    if (!proxy->HasRequestedForPhotoLibraryAccess()) {
        auto* application = Retrieve<ApplicationProxy>();
        if (application) {
            // The routine runs on the application proxy and outlasts this call, so the key and the
            // bytes are captured as copies, not as a pointer into the notification.
            application->StartCoroutine(
                Engine::RoutineFactory([key = GetMultitonKey(), bytes = *image] { return AwaitAccess(key, bytes); }));
        }
        return;
    }
    Save(GetMultitonKey(), *image);
}

// Parameters are taken by value so that they live in the coroutine's own frame across the waits.
Engine::Routine SaveImageToPhotoLibraryCommand::AwaitAccess(std::string aFacadeKey, std::vector<std::uint8_t> aImage)
{
    Mvc::Facade* facade = Mvc::Facade::HasCore(aFacadeKey) ? Mvc::Facade::RetrieveCore(aFacadeKey) : nullptr;
    auto* proxy = facade ? facade->Retrieve<ShareProxy>() : nullptr;
    if (!proxy) {
        co_return;
    }
    proxy->RequestPhotoLibraryAccess();
    while (!proxy->HasRequestedForPhotoLibraryAccess()) {
        co_await Engine::WaitForSeconds{0.5f};
        // The facade or proxy may be removed during the half-second wait, so both are fetched
        // again before the loop condition uses the proxy.
        facade = Mvc::Facade::HasCore(aFacadeKey) ? Mvc::Facade::RetrieveCore(aFacadeKey) : nullptr;
        proxy = facade ? facade->Retrieve<ShareProxy>() : nullptr;
        if (!proxy) {
            co_return;
        }
    }
    Save(aFacadeKey, aImage);
}

void SaveImageToPhotoLibraryCommand::Save(const std::string& aFacadeKey, const std::vector<std::uint8_t>& aImage)
{
    Mvc::Facade* facade = Mvc::Facade::HasCore(aFacadeKey) ? Mvc::Facade::RetrieveCore(aFacadeKey) : nullptr;
    auto* proxy = facade ? facade->Retrieve<ShareProxy>() : nullptr;
    // After a refusal neither the save nor the confirmation box happens. Past this line the facade
    // is known to be non-null, because the proxy came from it.
    if (!proxy || !proxy->HasAccessToPhotoLibrary()) {
        return;
    }
    proxy->SaveImageToPhotoLibrary(aImage);
    auto* locale = facade->Retrieve<LocalizationProxy>();
    auto box = std::make_shared<MessageBoxParams>();
    box->Header = "";
    box->Body = locale ? locale->GetText("CONFIGURATOR_SHARE_CAMERAROLL_SAVED", "NA") : "NA";
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    facade->SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}
