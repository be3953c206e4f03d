/*
 * Records a verdict along one of two paths. An approval is saved and posted directly in Execute;
 * any other verdict starts a coroutine that captures the camera view and then saves the status
 * with the picture. The coroutine works on copies of the command's settings, the facade key and
 * the status, and looks the proxy up again when it resumes. A failed capture costs the picture,
 * not the verdict.
 */
#include "src/reviewtool/commands/SaveSessionItemStatusCommand.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Base64.h"

#include <ctime>

namespace ReviewTool {

namespace {

// All parameters are by value, so they live in the coroutine's own frame and stay valid across the
// wait.
Engine::Routine CaptureAtEndOfFrame(std::string aFacadeKey, SaveSessionItemStatusCommand aSettings, std::string aStatus)
{
    co_await Engine::WaitForEndOfFrame{};
    const std::optional<SessionItemStatusFileVO> file = aSettings.Capture();
    if (!file)
        AppLogger::LogWarning("The verdict goes without a picture: the 3D view could not be captured");
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    // An empty file is passed on as well, so the status is saved even when there is no picture.
    if (auto* client = facade ? facade->Retrieve<ReviewManagementProxy>() : nullptr)
        client->SaveSessionItemStatus(aStatus, file);
}

} // namespace

SaveSessionItemStatusCommand::SaveSessionItemStatusCommand() : Width(DEFAULT_WIDTH), Height(DEFAULT_HEIGHT)
{}

std::string SaveSessionItemStatusCommand::FileNameOf(ReviewTime aTime, const std::string& aType)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(aTime);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d_%I-%M-%S", &parts);
    // The stamp has whole seconds only, so the milliseconds are worked out separately: a time
    // 5.006 s past the minute gives 6, written as "-006". The remainder of a negative count is
    // negative and is shifted by 1000, which keeps the value within 0 to 999.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(aTime.time_since_epoch()).count() % 1000;
    char suffix[8];
    std::snprintf(suffix, sizeof(suffix), "-%03d", static_cast<int>(millis < 0 ? millis + 1000 : millis));
    return std::string(stamp) + suffix + "." + aType;
}

std::optional<SessionItemStatusFileVO> SaveSessionItemStatusCommand::Capture() const
{
    Render::Camera* camera = Render::Camera::GetMain();
    if (!camera)
        return std::nullopt;
    // The size comes from the settings, not from the window: 1920 x 1080 with Upscale 1, 3840 x
    // 2160 with Upscale 2.
    const std::shared_ptr<Render::Texture2D> image = Render::RenderToImage(*camera, Width * Upscale, Height * Upscale);
    if (!image)
        return std::nullopt;
    const std::vector<std::uint8_t> jpeg = image->EncodeToJPG(JPEG_QUALITY);
    if (jpeg.empty())
        return std::nullopt;
    SessionItemStatusFileVO file;
    file.fileName = FileNameOf(std::chrono::system_clock::now(), FileType);
    file.fileType = FileType;
    // The view only borrows the JPEG bytes, so the vector must outlive this call.
    file.data = Text::Base64Encode(std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
    return file;
}

void SaveSessionItemStatusCommand::Execute(const std::string& aVerdict)
{
    AppLogger::LogWarning("SaveSessionItemStatusCommand -> " + GetNotification().GetName());
    auto* client = Retrieve<ReviewManagementProxy>();
    // The status to store depends on the verdict and on whether the user is external; without a
    // proxy the verdict is used as it is. The test below looks at the verdict itself, so this
    // mapping does not affect which path is taken.
    const std::string status =
        client ? SessionItemStatus::ToSessionStatus(aVerdict, client->IsUserExternal()) : aVerdict;
    if (aVerdict == SessionItemStatus::APPROVED) {
        if (!client)
            return;
        const std::shared_ptr<SessionItem> item = client->GetCurrentSessionItem();
        // The count is taken before saving to tell whether an entry was really added. If it goes
        // from 2 to 3, the last entry is the new one and is posted; if it stays at 2, the last
        // entry is an older status and must not be posted again.
        const std::size_t before = item ? item->status.size() : 0;
        client->SaveSessionItemStatus(status, std::nullopt);
        // No comment follows an approval, so it is posted here or never.
        if (item && item->status.size() > before)
            client->UpdateSessionItemStatus(item->status.back());
        return;
    }
    // The coroutine needs a behaviour to run on; without one the verdict is not saved.
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* behaviour = facade ? facade->GetAppBehavior() : nullptr;
    if (!behaviour)
        return;
    const std::string key = facade->GetMultitonKey();
    // Copied because the coroutine resumes after Execute has returned and must not rely on this
    // command object still existing.
    const SaveSessionItemStatusCommand settings = *this;
    behaviour->StartCoroutine(
        Engine::RoutineFactory([key, settings, status] { return CaptureAtEndOfFrame(key, settings, status); }));
}

} // namespace ReviewTool
