/*
 * Turns the current screen into a picture and hands it to the system's share mechanism. Execute
 * copies the request's values and starts ShareRoutine as a coroutine on the ApplicationProxy, then
 * records the analytics event without waiting for it. The routine waits for the end of the frame,
 * takes and stamps the picture, saves it and passes the file to IntentShare. ConfirmShare turns
 * the outcome into a message box where one is needed. The saved settings are updated last.
 */
#include "src/garage/photo/ShareImageCommand.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/assets/SpriteLoaderUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/core/ApplicationProxy.h"
#include "src/garage/capture/CameraScreenShotController.h"
#include "src/garage/photo/ShareImageParams.h"
#include "src/services/TrackerUtil.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"
#include "src/utilities/system/IntentShare.h"

#include "platform/content/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Texture2D.h"

#include <filesystem>

// Builds the result box, or returns without one when the picture was handed over and there is no
// location to show. The box text comes from the localization with an English fallback.
void ShareImageCommand::ConfirmShare(Mvc::Facade& aFacade, LocalizationProxy& aTexts,
                                     const IntentShare::Outcome& aOutcome)
{
    // A device's sheet shows itself; the desktop says where the picture is,
    // and either says when nothing took it.
    if (aOutcome.HandedOver && aOutcome.Where.empty()) {
        return;
    }
    auto box = std::make_shared<MessageBoxParams>();
    box->ID = SHARE_RESULT_BOX;
    if (aOutcome.HandedOver) {
        box->Body = aTexts.GetText("CONFIGURATOR_SHARE_SAVED_TO", "Your picture is ready to share in:\n{0}");
        // Only the first "{0}" is replaced, and the 3 is that marker's length. A translation
        // without the marker is shown as it stands, without the location.
        const std::size_t at = box->Body.find("{0}");
        if (at != std::string::npos) {
            box->Body.replace(at, 3, aOutcome.Where);
        }
    } else {
        box->Body = aTexts.GetText("CONFIGURATOR_SHARE_NOT_SHARED",
                                   "The picture could not be shared: there is nothing here to share it with.");
    }
    box->Mode = MessageBoxBehavior::MESSAGE_BOX_PARAMS::BUTTONS_OK;
    box->ResizeByTextSize = true;
    aFacade.SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
}

// Works out the capture size. 4096x2160 gives a scale of 2 and so 2048x1080, while 1920x1080
// passes unchanged. The height is cut to a whole number, so a very flat wide screen can end at 0,
// which ShareRoutine treats as no picture.
std::pair<int, int> ShareImageCommand::ShareImageSize(int aScreenWidth, int aScreenHeight)
{
    if (aScreenWidth <= MAX_WIDTH) {
        return {aScreenWidth, aScreenHeight};
    }
    const float scale = static_cast<float>(aScreenWidth) / static_cast<float>(MAX_WIDTH);
    return {MAX_WIDTH, static_cast<int>(static_cast<float>(aScreenHeight) / scale)};
}

// A null request is accepted: the members keep the values they already hold, and the event is
// tracked with an empty SKU.
void ShareImageCommand::Execute(const std::shared_ptr<ShareImageParams>& aParams)
{
    AppLogger::Log("Start sharing image");
    if (aParams) {
        _bikeLogoPath = aParams->BikeLogoPath;
        _segmentId = aParams->SegmentId;
    }
    Mvc::Facade* facade = GetFacade();
    auto* application = facade ? facade->Retrieve<ApplicationProxy>() : nullptr;
    if (application) {
        // The lambda captures copies and the facade's key, not this command or a facade pointer,
        // because the routine goes on after Execute has returned.
        application->StartCoroutine(
            Engine::RoutineFactory([key = GetMultitonKey(), path = _bikeLogoPath, segment = _segmentId] {
                return ShareRoutine(key, path, segment);
            }));
    } else {
        AppLogger::LogWarning("ShareImageCommand: no ApplicationProxy; nothing is shared");
    }
    // At once, before the picture is taken.
    TrackerUtil::TrackEvent(TrackerUtil::CAT_SHARE, TrackerUtil::ACTION_IMAGE, aParams ? aParams->ModelSKU : "");
}

// Static, with its strings taken by value: they then live in the coroutine's own frame across the
// wait, where references could dangle.
Engine::Routine ShareImageCommand::ShareRoutine(std::string aFacadeKey, std::string aBikeLogoPath, Segments aSegment)
{
    co_await Engine::WaitForEndOfFrame{};
    // The facade is looked up after the wait, since it may have gone in the meantime; the routine
    // then ends without a picture or a box.
    Mvc::Facade* facade = Mvc::Facade::HasCore(aFacadeKey) ? Mvc::Facade::RetrieveCore(aFacadeKey) : nullptr;
    if (!facade) {
        co_return;
    }
    const int screenWidth = Engine::Screen::GetWidth();
    const int screenHeight = Engine::Screen::GetHeight();
    AppLogger::Log("Screen resolution {0}x{1}", screenWidth, screenHeight);
    const auto [width, height] = ShareImageSize(screenWidth, screenHeight);
    AppLogger::Log("Taking screenshot at {0}x{1}", width, height);
    std::shared_ptr<Render::Texture2D> image =
        width > 0 && height > 0 ? CameraScreenShotController::TakeScreenShotForSharing(width, height) : nullptr;
    if (image) {
        // The bike logo lies in the segment's bundles, the others are built in.
        const auto builtIn = [](const char* aPath) { return Engine::Resources::Load<Render::Texture2D>(aPath); };
        const std::shared_ptr<Render::Texture2D> bikeLogo =
            aBikeLogoPath.empty() ? nullptr : SpriteLoaderUtility::LoadSegmentTexture(aBikeLogoPath, aSegment);
        // The logos from builtIn are temporaries that live until this call has ended, so their raw
        // pointers are valid only during it.
        CameraScreenShotController::StampLogos(*image, bikeLogo.get(), builtIn(APP_LOGO).get(),
                                               builtIn(APPLE_LOGO).get(), builtIn(ANDROID_LOGO).get());
    } else {
        AppLogger::LogWarning("ShareImageCommand: the main camera gave no picture");
    }
    auto* locale = facade->Retrieve<LocalizationProxy>();
    if (locale) {
        IntentShare::Outcome outcome;
        const std::string path = (std::filesystem::path(IOUtils::GetAppDataPath()) / SHARED_FILE).string();
        // An empty return value counts as a failed save. Then, as when there is no picture, the
        // outcome keeps its defaults and still goes to ConfirmShare.
        if (image && !CameraScreenShotController::SaveTexture2DToFile(*image, path).empty()) {
            outcome =
                IntentShare::StartIntentActivity(path, locale->GetText("CONFIGURATOR_SHARE_ANDROID_POPUP_TITLE", "NA"),
                                                 locale->GetText("CONFIGURATOR_SHARE_TITLE", "NA"));
        }
        ConfirmShare(*facade, *locale, outcome);
    }
    if (auto* profile = facade->Retrieve<UserProfileProxy>(); profile && profile->UserSettings) {
        if (profile->UserSettings->FirstShare) {
            facade->SendNotification(BikeloftNotes::RATE_APP);
        }
        // Cleared only after the test above, so that the rating request can go out once;
        // SaveSettings follows so that the new value is stored.
        profile->UserSettings->FirstShare = false;
        profile->SaveSettings();
    }
}
