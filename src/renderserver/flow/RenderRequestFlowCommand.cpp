/*
 * Passes the notes about a request's start, its model and its scene to the RenderFlow that
 * RenderRequestProxy holds as current. The flow is looked up anew for each note, so a note that
 * comes while nothing renders is dropped, except a failed load, which can start the bundle probe.
 */
#include "src/renderserver/flow/RenderRequestFlowCommand.h"

#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/StartPreloadCommand.h"
#include "src/renderserver/flow/RenderFlow.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"

namespace {

// The render of the current request; null while nothing renders.
std::shared_ptr<RenderFlow> CurrentFlow(const Mvc::Notifier& aCommand)
{
    const auto* queue = aCommand.Retrieve<RenderRequestProxy>();
    return queue ? queue->GetCurrentRender() : nullptr;
}

} // namespace

void RenderRequestFlowCommand::HandleStartRenderRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    // Compared by pointer: a start note for any request but the current one starts nothing.
    if (const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this);
        flow && aRequest && flow->GetRequest() == aRequest) {
        flow->Start();
    }
}

void RenderRequestFlowCommand::HandleModelLoadFailed()
{
    const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this);
    // Without a render, a load failure can only concern the preload, so it must have been started.
    if (!flow && Retrieve<RenderRequestProxy>() && Server::StartPreloadCommand::IsPreloadStarted() && GetFacade()) {
        // The preload of every model bundle failed as a whole: find out which of them are bad.
        Server::ModelBundleProbeCommand::Start(*GetFacade());
        return;
    }
    if (flow) {
        flow->OnModelLoadFailed();
    }
}

void RenderRequestFlowCommand::HandleModelLoadedForScreenshot(Engine::GameObject* aBike)
{
    // This shared pointer keeps the flow alive even if the queue moves on to the next render
    // within the call.
    if (const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this)) {
        flow->OnModelLoaded(aBike);
    }
}

void RenderRequestFlowCommand::HandleSceneChanged()
{
    if (const std::shared_ptr<RenderFlow> flow = CurrentFlow(*this)) {
        flow->OnSceneChanged();
    }
}
