/*
 * Answers a failed manifest load with a delayed reload: Execute counts the failure, works out the
 * wait and starts ReloadLater as a coroutine on the application. If that reload fails too, the
 * same note leads back to Execute with the next, longer wait.
 */
#include "src/renderserver/commands/RetryManifestsCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"

#include <algorithm>
#include <cmath>

namespace Server {

namespace {

// The key is taken by value so that the coroutine owns it across the wait. The facade is looked up
// only afterwards, as it may be gone by then.
Engine::Routine ReloadLater(std::string aFacadeKey, double aSeconds)
{
    co_await Engine::WaitForSecondsRealtime{aSeconds};
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    if (auto* assets = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr) {
        assets->ReloadManifests();
    }
}

} // namespace

double RetryManifestsCommand::DelayOf(int aAttempt)
{
    // Attempt 3 gives 1 * 2^3 = 8 s; attempt 5 would give 32 s and is cut to 30. The clamp bounds
    // the exponent, and a negative attempt counts as 0.
    return std::min(LONGEST_DELAY_SECONDS, FIRST_DELAY_SECONDS * std::pow(2.0, std::clamp(aAttempt, 0, 16)));
}

void RetryManifestsCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    if (GetNotification().GetName() != AssetManagerNotes::MANIFEST_LOADING_FAILED) {
        return;
    }
    auto* application = facade->Retrieve<ApplicationProxy>();
    if (!application || !application->GetApplicationBehaviour()) {
        return;
    }
    const double delay = DelayOf(failedAttempts++);
    AppLogger::LogWarning("The asset manifests could not be loaded; trying again in {0} s", delay);
    const std::string key = facade->GetMultitonKey();
    application->StartCoroutine(Engine::RoutineFactory([key, delay] { return ReloadLater(key, delay); }));
}

} // namespace Server
