// The garage's screenshot session of ConfigurationsMediator: the configurations
// that need new thumbnails are loaded one at a time and rendered in their
// segment's off-screen studio (CameraStudioController).
#include "src/garage/ConfigurationsMediator.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/shell/model/UpdateGarageParams.h"
#include "src/garage/components/CameraStudioController.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/Memory.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"

#include <string>

namespace {

// Runs a loop that is spread over notifications and callbacks. HandleUpdateGarageScreenshots
// starts a request or queues it, OnUpdateGarageScreenshots picks the configurations and opens a
// session, and GenerateScreenshotForNextBike asks for one bike and returns. The loop resumes there
// when a studio has finished, or when SkipScreenshotConfiguration gives a bike up after a failure
// or a timeout. Past the last configuration the session is dropped, the request answered and the
// next waiting one served. The session, the awaiting flag and the load ticket together decide
// which late answers still count.
constexpr int LOW_MEMORY_SCREEN_WIDTH = 1024;
constexpr float LOW_MEMORY_MULTIPLIER = 0.75f;

} // namespace

void ConfigurationsMediator::HandleUpdateGarageScreenshots(const std::shared_ptr<UpdateGarageParams>& aParams)
{
    // A second session would share the studio's callback with the first and
    // could pair one slot with another bike: later requests wait their turn.
    if (_currentScreenshotSession || !_waitingUpdateGarageParams.empty() || _servingWaitingRequests) {
        _waitingUpdateGarageParams.push_back(aParams);
        // With no session running and nobody draining the queue, this request has to start the
        // draining itself. It was still put at the back first, so arrival order holds.
        if (!_currentScreenshotSession && !_servingWaitingRequests) {
            ServeWaitingScreenshotRequests();
        }
        return;
    }
    _currentUpdateGarageParams = aParams;
    OnUpdateGarageScreenshots();
}

void ConfigurationsMediator::ServeWaitingScreenshotRequests()
{
    // AnswerScreenshotRequest calls back into this method while the loop below is running. The
    // guard makes that inner call return, so three waiting requests that are answered at once are
    // taken by one loop in turn and not by three nested calls.
    if (_servingWaitingRequests) {
        return;
    }
    _servingWaitingRequests = true;
    while (!_currentScreenshotSession && !_waitingUpdateGarageParams.empty()) {
        _currentUpdateGarageParams = _waitingUpdateGarageParams.front();
        _waitingUpdateGarageParams.pop_front();
        OnUpdateGarageScreenshots();
    }
    _servingWaitingRequests = false;
}

void ConfigurationsMediator::OnUpdateGarageScreenshots()
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!profile || !assets || !_currentUpdateGarageParams) {
        // Nothing can answer it later either.
        _currentUpdateGarageParams.reset();
        return;
    }
    const Segments segment = CurrentSegmentId();
    const bool force = _currentUpdateGarageParams->ForceReload;
    // A dealer's request is answered without any rendering, even when forced. For other users a
    // forced request goes on although no configuration has changed.
    if (ProfileUtility::IsDealerLoggedIn() || (profile->GetAmountOfChangedConfigs(segment) == 0 && !force)) {
        AnswerScreenshotRequest();
        return;
    }
    UserProfileProxy::ConfigList garage;
    UserProfileProxy::ConfigList more;
    profile->SplitConfigurations(segment, garage, more);
    std::vector<std::shared_ptr<ModelConfigVO>> list;
    for (const auto& config : garage) {
        // Force takes every configuration of the garage list, otherwise only the changed ones are
        // taken.
        if (!config || (!config->IsChanged && !force)) {
            continue;
        }
        // The flag is cleared before SaveConfiguration receives the object. This happens before
        // the availability check, so a configuration whose bike is not available is saved as
        // unchanged too and just stays out of the session.
        config->IsChanged = false;
        profile->SaveConfiguration(config, config->index, segment, true);
        if (assets->IsBikeAvailable(segment, config->ModelId)) {
            list.push_back(config);
        }
    }
    // Configurations outside the garage list get no thumbnail. Their flag is only cleared and
    // saved, and force makes no difference to them.
    for (const auto& config : more) {
        if (config && config->IsChanged) {
            config->IsChanged = false;
            profile->SaveConfiguration(config, config->index, segment, true);
        }
    }
    // A forced request with an empty list goes on: its session has no configurations, so the first
    // call of GenerateScreenshotForNextBike closes it and answers the request.
    if (list.empty() && !force) {
        Engine::Log::Warning("No configurations to generate screenshots for");
        AnswerScreenshotRequest();
        return;
    }
    Engine::Log::Warning(std::to_string(list.size()) + " configurations to generate screenshots for");
    // The session must exist before GenerateScreenshotForNextBike is called, which treats a
    // missing session as finished work.
    _currentScreenshotSession = std::make_shared<SCREENSHOT_GENERATION_SESSION>();
    _currentScreenshotSession->Configs = std::move(list);
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(SCREENSHOT_LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GARAGE, 0, true));
    GenerateScreenshotForNextBike();
}

void ConfigurationsMediator::GenerateScreenshotForNextBike()
{
    // The local copy keeps the session alive through the notifications below, whatever happens to
    // the member meanwhile.
    const std::shared_ptr<SCREENSHOT_GENERATION_SESSION> session = _currentScreenshotSession;
    if (!session) {
        SendLoadingFinish(SCREENSHOT_LOADING_TAG);
        AnswerScreenshotRequest();
        Engine::Log::Warning("done 1");
        return;
    }
    const int count = static_cast<int>(session->Configs.size());
    if (count > 0) {
        // The index still points at the bike about to be loaded, hence the + 1. With three bikes
        // the steps give 33, 66 and 100, the fraction being cut off, so 100 is shown while the
        // last bike is still being worked on.
        session->Progress =
            static_cast<int>(static_cast<float>(session->CurrentIndex + 1) / static_cast<float>(count) * 100.0f);
        SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                         std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GARAGE, session->Progress,
                                                             session->Progress < 100));
        Engine::Log::Warning("Generate screenshot for bike " + std::to_string(session->CurrentIndex) + "/" +
                             std::to_string(count));
    }
    if (session->CurrentIndex < count) {
        session->CurrentConfig = session->Configs[static_cast<std::size_t>(session->CurrentIndex)];
        // Advanced before the model check, so that a skip, which calls this method again, moves on
        // to the next configuration and not to the same one.
        ++session->CurrentIndex;
        if (!session->CurrentConfig->ModelData) {
            // The model loader would never answer.
            SkipScreenshotConfiguration("its model is not in the catalogue");
            return;
        }
        // Flag and ticket are set before the load request is sent, so an answer that arrives while
        // the notification is still being delivered already finds them in place.
        _awaitingScreenshotModel = true;
        const int ticket = ++_screenshotLoadTicket;
        if (auto application = Retrieve<ApplicationProxy>()) {
            Self self = weak_from_this();
            // The lambda hands its captures to the routine as arguments, so the suspended routine
            // owns its copies and does not depend on the lambda staying alive.
            application->StartCoroutine(
                Engine::RoutineFactory([self, ticket] { return WatchScreenshotLoad(self, ticket); }));
        }
        SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD_FOR_SCREENSHOT, session->CurrentConfig);
        return;
    }
    // Dropped before the request is answered, because ServeWaitingScreenshotRequests starts a
    // waiting request only while no session exists.
    _currentScreenshotSession.reset();
    _awaitingScreenshotModel = false;
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(false, LoadingProgressVO::GARAGE, 0, false));
    SendLoadingFinish(SCREENSHOT_LOADING_TAG);
    AnswerScreenshotRequest();
    Engine::Log::Warning("done 2");
}

void ConfigurationsMediator::AnswerScreenshotRequest()
{
    // The member is emptied before listeners are told, so a new request sent by a listener can be
    // stored there without being wiped afterwards.
    const std::shared_ptr<UpdateGarageParams> params = std::move(_currentUpdateGarageParams);
    _currentUpdateGarageParams.reset();
    SendNotification(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED, params);
    ServeWaitingScreenshotRequests();
}

void ConfigurationsMediator::HandleModelLoaded()
{
    const std::shared_ptr<SCREENSHOT_GENERATION_SESSION> session = _currentScreenshotSession;
    // A bike that comes after its configuration was given up is not ours.
    if (!session || !_awaitingScreenshotModel || !session->CurrentConfig) {
        return;
    }
    // From here the load watch no longer applies, and the studio's completion callback is what
    // carries the session on.
    _awaitingScreenshotModel = false;
    const std::shared_ptr<ModelConfigVO> config = session->CurrentConfig;
    // ModelData is not null here, since GenerateScreenshotForNextBike skips configurations without
    // it. A folder "Road" would give "Segments/Road/Resources/Environment/StudioSetup".
    const std::string path = "Segments/" + config->ModelData->SegmentFolder + STUDIO_TEMPLATE;
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(path);
    Engine::GameObject* studioObject = original ? Engine::Instantiate(original) : nullptr;
    auto* studio = studioObject ? studioObject->GetComponent<CameraStudioController>() : nullptr;
    if (!studio) {
        // An instance without the controller is destroyed, or it would stay in the scene after the
        // skip.
        if (studioObject) {
            Engine::Destroy(studioObject);
        }
        SkipScreenshotConfiguration(original ? "its studio has no CameraStudioController" : "its studio is missing");
        return;
    }
    studio->SetSegmentId(config->ModelData->SegmentID);
    studio->screenshotMultplier = ScreenshotMultiplier(Memory::LowMemoryDevice(), Engine::Screen::GetWidth());
    studio->destroyModelOnClose = true;
    Self self = weak_from_this();
    // Set before Run, so the studio has its callback from the start. It holds the mediator weakly,
    // so a studio that finishes later than the mediator's life does nothing.
    studio->OnAllScreenshotsCompleted = [self] {
        if (auto mediator = self.lock()) {
            mediator->GenerateScreenshotForNextBike();
        }
    };
    studio->Run(config->index);
}

float ConfigurationsMediator::ScreenshotMultiplier(bool aLowMemoryDevice, int aScreenWidth)
{
    // The width limit is exclusive: a low-memory device renders at 0.75 with a width of 2048, but
    // at 1.0 with exactly 1024. Other devices get 1.0 at any width.
    return aLowMemoryDevice && aScreenWidth > LOW_MEMORY_SCREEN_WIDTH ? LOW_MEMORY_MULTIPLIER : 1.0f;
}

void ConfigurationsMediator::HandleScreenshotModelLoadFailed()
{
    // The awaiting check ignores a failure reported while a studio is rendering, which would
    // otherwise start the next bike beside it.
    if (_currentScreenshotSession && _awaitingScreenshotModel) {
        SkipScreenshotConfiguration("its bike did not load");
    }
}

void ConfigurationsMediator::SkipScreenshotConfiguration(const char* aWhy)
{
    const auto& session = _currentScreenshotSession;
    AppLogger::LogWarning("No garage screenshot for slot {0}: {1}",
                          session && session->CurrentConfig ? session->CurrentConfig->index : -1, aWhy);
    _awaitingScreenshotModel = false;
    GenerateScreenshotForNextBike();
}

Engine::Routine ConfigurationsMediator::WatchScreenshotLoad(Self aSelf, int aTicket)
{
    // The mediator is locked only after the wait, so the pending watch does not keep it alive. If
    // ticket 3 was answered and ticket 4 is now awaited, the watch of 3 wakes, sees the difference
    // and leaves bike 4 alone.
    co_await Engine::WaitForSeconds{SCREENSHOT_LOAD_TIMEOUT};
    auto self = aSelf.lock();
    if (self && self->_awaitingScreenshotModel && self->_screenshotLoadTicket == aTicket) {
        self->SkipScreenshotConfiguration("its bike was not loaded in time");
    }
}
