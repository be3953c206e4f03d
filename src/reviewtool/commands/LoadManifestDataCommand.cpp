/*
 * Drives the manifest step: the start notification zeroes a failure counter and requests the asset
 * update, and a failure either schedules that request again or, once the retries are used up,
 * shows a message box. The counter is static, so it carries over from one notification to the next
 * whichever command instance handles it. A delayed retry sends the update request directly,
 * because going through the start branch would zero the counter and make the retries endless.
 */
#include "src/reviewtool/commands/LoadManifestDataCommand.h"

#include "src/core/ApplicationProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/state/ApplicationState.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"

#include <memory>

namespace ReviewTool {

namespace {

constexpr std::uint32_t BUTTONS_OK = 2;

// The key is taken by value because the coroutine runs on after Execute has returned. The facade
// is looked up only after the wait, so one that was removed meanwhile is skipped.
Engine::Routine RetryLater(std::string aFacadeKey, double aSeconds)
{
    co_await Engine::WaitForSecondsRealtime{aSeconds};
    // A retry that outlived its state (log-out, quit) has nothing to do.
    if (ApplicationStateProxy::State()->State != ApplicationState::LOAD_MANIFEST)
        co_return;
    if (Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey))
        facade->SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
}

} // namespace

double LoadManifestDataCommand::DelayOf(int aRetry)
{
    // Doubles with each retry: 3 gives 1 << 3 = 8 s, and a negative count is treated as 0. The
    // shift works on an int, so the count must stay below 31.
    return static_cast<double>(1 << (aRetry < 0 ? 0 : aRetry));
}

void LoadManifestDataCommand::Execute(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    if (name == BikeloftReviewToolNotes::LOAD_MANIFEST) {
        failedAttempts = 0;
        SendNotification(ModelNotes::REQUEST_UPDATE_ASSETS);
        return;
    }
    if (name != AssetManagerNotes::MANIFEST_LOADING_FAILED)
        return;
    Mvc::Facade* facade = GetFacade();
    auto* application = Retrieve<ApplicationProxy>();
    if (!facade || !application || !application->GetApplicationBehaviour())
        return;
    // Failures stopped by the checks above use up no retry. The first five get 0 to 4 and wait;
    // the sixth gets 5 and the message box, as does any later one until the counter is reset.
    const int retry = failedAttempts++;
    if (retry >= MAX_RETRIES) {
        AppLogger::LogWarning("The asset manifests could not be loaded after {0} retries", MAX_RETRIES);
        auto box = std::make_shared<MessageBoxParams>();
        box->ID = "ManifestLoadingFailed";
        box->Header = FAILED_HEADER;
        box->Body = FAILED_BODY;
        box->Mode = BUTTONS_OK;
        SendNotification(MessageBoxNotes::SHOW_MESSAGE_BOX, box);
        return;
    }
    const double delay = DelayOf(retry);
    AppLogger::LogWarning("The asset manifests could not be loaded; trying again in {0} s", delay);
    const std::string key = facade->GetMultitonKey();
    application->StartCoroutine(Engine::RoutineFactory([key, delay] { return RetryLater(key, delay); }));
}

} // namespace ReviewTool
