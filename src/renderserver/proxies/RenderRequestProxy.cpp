/*
 * Keeps the render requests in order and runs them one at a time. AddRequest checks and normalises
 * a request, StartNextRenderRequest makes a RenderFlow for the front of the list and announces it,
 * and SetRenderComplete removes that request and starts the next. The request being rendered
 * therefore stays in the list until it completes. The flows share one RenderCapture, so its
 * targets survive from render to render. A watchdog coroutine per render reports one that takes
 * too long, but leaves the completion to whoever handles the error.
 */
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "platform/text/Ascii.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/RequestText.h"
#include "src/renderserver/flow/RenderCapture.h"
#include "src/renderserver/flow/RenderFlow.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Trim.h"

#include <algorithm>

RenderRequestProxy::RenderRequestProxy() : Mvc::Proxy(NAME), _capture(std::make_shared<RenderCapture>())
{}

std::shared_ptr<RenderRequestVO> RenderRequestProxy::GetCurrentRequest() const
{
    return _current ? _current->GetRequest() : nullptr;
}

// An ended render stays _current until SetRenderComplete replaces it; in between this is false
// although the queue has not moved on.
bool RenderRequestProxy::IsRenderInProgress() const
{
    return IsRendering() && !_current->HasEnded();
}

// Once ENDED is set, the flow's steps and the watchdog ignore this render. The detail is returned
// as a copy, so it outlives the flow.
std::string RenderRequestProxy::EndCurrentRender()
{
    if (!_current) {
        return {};
    }
    _current->SetStage(RenderFlow::Stage::ENDED);
    return _current->GetErrorDetail();
}

double RenderRequestProxy::GetCurrentStartTime() const
{
    return _current ? _current->GetStartTime() : 0.0;
}

bool RenderRequestProxy::AddRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (!aRequest) {
        AppLogger::LogWarning("RenderRequestVO data is unknown.");
        return false;
    }
    if (!ValidateRequest(aRequest)) {
        AppLogger::LogWarning("RenderRequestVO is not valid");
        return false;
    }
    // Requests are told apart by pointer, not by content: two equal requests both get a place. One
    // that is already waiting counts as queued, hence true, and is not normalised twice.
    if (GetQueuePosition(aRequest) >= 0) {
        AppLogger::LogWarning("RenderRequestVO data already present in queue.");
        return true;
    }
    UnifyRequest(*aRequest);
    renderRequestList.push_back(aRequest);
    return true;
}

bool RenderRequestProxy::TakeRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    const bool queued = AddRequest(aRequest);
    // Started only when idle, since starting the queue during a render would begin its front
    // again.
    if (!IsRendering()) {
        StartRenderQueue();
    }
    return queued;
}

RenderRefusal RenderRequestProxy::SubmitRequest(const std::shared_ptr<RenderRequestVO>& aRequest, std::size_t aLimit)
{
    // Refused rather than queued: a request that waits for a server that is
    // not ready, or beyond the queue's bound, could be lost; the requester retries.
    if (aRequest && !Text::Trim(aRequest->BikeId).empty()) {
        Mvc::Facade* facade = GetFacade();
        const auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr;
        if (!server || !server->IsReady()) {
            return RenderRefusal::NOT_READY;
        }
        // The list includes the request being rendered: with a limit of 3, one rendering and two
        // waiting are already full. A null or blank request skips both refusals and ends as
        // INVALID through ValidateRequest.
        if (renderRequestList.size() >= aLimit) {
            return RenderRefusal::QUEUE_FULL;
        }
    }
    return TakeRequest(aRequest) ? RenderRefusal::NONE : RenderRefusal::INVALID;
}

bool RenderRequestProxy::ValidateRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    // A blank id names no model either; refuse it here rather than fail in the flow.
    if (aRequest && !Text::Trim(aRequest->BikeId).empty()) {
        return true;
    }
    AppLogger::LogWarning("RenderRequestVO data is not valid.");
    SendNotification(BikeloftServerNotes::RENDER_ERROR, RenderError::RENDER_REQUEST_VALIDATION_ERROR);
    return false;
}

void RenderRequestProxy::UnifyRequest(RenderRequestVO& aRequest)
{
    // Requesters choose the size of a request; the log takes only its start.
    constexpr std::size_t LOGGED_CHARACTERS = 512;
    std::string text = aRequest.ToString();
    if (text.size() > LOGGED_CHARACTERS) {
        text = text.substr(0, LOGGED_CHARACTERS) + "... (" + std::to_string(text.size()) + " characters)";
    }
    AppLogger::LogWarning("Unify Render Request {0}", text);
    // The bike id keeps its case, while the other texts are lowered. RenderFlow splits Camera and
    // Format at a lower-case x, so "1920X1080" has to become "1920x1080" here.
    aRequest.BikeId = Text::Trim(aRequest.BikeId);
    aRequest.EnvironmentId = Text::ToLowerAscii(Text::Trim(aRequest.EnvironmentId));
    aRequest.Camera = Text::ToLowerAscii(Text::Trim(aRequest.Camera));
    aRequest.Format = Text::ToLowerAscii(Text::Trim(aRequest.Format));
    for (auto* list : {&aRequest.PartIds, &aRequest.Options}) {
        for (auto& entry : *list) {
            entry = Text::Trim(entry);
        }
        // Sorted after trimming, so that stray blanks do not affect the order and the same parts
        // sent in another order give the same list.
        std::stable_sort(list->begin(), list->end(), RequestText::CultureLess);
    }
}

// Removes only the place in the list. A render already under way goes on, because its flow holds
// the request itself; a request that is not in the list changes nothing.
void RenderRequestProxy::CancelRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (!aRequest) {
        AppLogger::LogWarning("RenderRequestVO data is unkhown.");
        return;
    }
    const auto found = std::find(renderRequestList.begin(), renderRequestList.end(), aRequest);
    if (found != renderRequestList.end()) {
        renderRequestList.erase(found);
    }
}

void RenderRequestProxy::CancelAllRequests()
{
    if (renderRequestList.empty()) {
        AppLogger::LogWarning("renderRequestList is empty.");
        return;
    }
    renderRequestList.clear();
}

// Starting needs a connection as well as readiness, whereas SubmitRequest asks only for readiness;
// a request can thus be queued while the queue does not start.
bool RenderRequestProxy::MayRender() const
{
    Mvc::Facade* facade = GetFacade();
    auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr;
    return server && server->IsReady() && server->IsConnected();
}

void RenderRequestProxy::StartRenderQueue()
{
    if (!MayRender()) {
        AppLogger::LogWarning("RenderServer not ready. Waiting for ready command before start rendering");
        return;
    }
    if (renderRequestList.empty()) {
        AppLogger::LogWarning("renderRequestList is empty.");
        return;
    }
    StartNextRenderRequest();
}

void RenderRequestProxy::StartNextRenderRequest()
{
    if (renderRequestList.empty()) {
        _current = nullptr;
        _renderStatus = RenderStatus::IDLE;
        AppLogger::LogWarning("renderRequestList is empty.");
        SendNotification(BikeloftServerNotes::RENDER_STATUS_CHANGED, RenderStatus::IDLE);
        return;
    }
    // The request is read, not removed, from the front. _current must be set before the start
    // note, because the command that handles it asks this proxy for the current flow.
    _current = std::make_shared<RenderFlow>(GetMultitonKey(), renderRequestList.front(), _capture);
    _renderStatus = RenderStatus::RENDERING;
    // Comes before the start note: a render that fails at once could already have made way for the
    // next, and the watchdog would then be given the wrong flow.
    StartWatchdog();
    // Keep the request alive through the flow even if it is cancelled meanwhile.
    const std::shared_ptr<RenderRequestVO> started = _current->GetRequest();
    SendNotification(BikeloftServerNotes::START_RENDER_REQUEST, started);
    SendNotification(BikeloftServerNotes::RENDER_STATUS_CHANGED, RenderStatus::RENDERING);
}

void RenderRequestProxy::SetRenderComplete(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (!aRequest) {
        AppLogger::LogWarning("RenderRequestVO data is unknown.");
        return;
    }
    // Removed even when it is not the current one, so a request that completes out of turn does
    // not render later.
    CancelRequest(aRequest);
    if (aRequest != GetCurrentRequest()) {
        // Restarting the queue here would start the head again while it renders.
        AppLogger::LogWarning("RenderRequestVO is not the current request; the current render goes on.");
        return;
    }
    StartNextRenderRequest();
}

int RenderRequestProxy::GetQueuePosition(const std::shared_ptr<RenderRequestVO>& aRequest) const
{
    const auto found = std::find(renderRequestList.begin(), renderRequestList.end(), aRequest);
    return found == renderRequestList.end() ? -1 : static_cast<int>(found - renderRequestList.begin());
}

void RenderRequestProxy::StartWatchdog()
{
    Mvc::Facade* facade = GetFacade();
    auto* application = dynamic_cast<ApplicationFacade*>(facade);
    CoreBehaviour* host = application ? application->GetAppBehavior() : nullptr;
    const double seconds = BikeloftServerBehaviour::GetSettingsOf(host).RenderTimeoutSeconds;
    // A timeout of 0 or less turns the watchdog off.
    if (!host || seconds <= 0.0) {
        return;
    }
    // The coroutine needs a shared pointer to this proxy to watch it weakly. The facade supplies
    // it, and the comparison makes sure that it is this object, which the cast in WatchRender
    // relies on.
    std::shared_ptr<Mvc::Proxy> self = facade->RetrieveProxy(NAME);
    if (self.get() != this) {
        return;
    }
    host->StartCoroutine(WatchRender(self, _current, seconds));
}

// Both pointers are weak, so a long timeout keeps neither the proxy nor a finished render alive;
// if either is gone after the wait, nothing happens.
Engine::Routine RenderRequestProxy::WatchRender(std::weak_ptr<Mvc::Proxy> aProxy, std::weak_ptr<RenderFlow> aRender,
                                                double aSeconds)
{
    co_await Engine::WaitForSecondsRealtime{aSeconds};
    std::shared_ptr<Mvc::Proxy> proxy = aProxy.lock();
    std::shared_ptr<RenderFlow> render = aRender.lock();
    if (proxy && render) {
        static_cast<RenderRequestProxy*>(proxy.get())->CheckWatchdog(render, aSeconds);
    }
}

void RenderRequestProxy::CheckWatchdog(const std::shared_ptr<RenderFlow>& aRender, double aSeconds)
{
    // A render that has completed is gone, or no longer the current one.
    if (aRender != _current || !IsRendering() || aRender->HasEnded()) {
        return;
    }
    // Read before the note is sent, because handling it may set the stage to ENDED, which would
    // turn a model or scene timeout into INTERNAL_ERROR.
    const RenderError error = RenderFlow::ErrorOfStage(aRender->GetStage());
    AppLogger::LogWarning("Render request timed out after {0} s: {1}", aSeconds, RenderErrors::GetName(error));
    SendNotification(BikeloftServerNotes::RENDER_ERROR, error);
}
