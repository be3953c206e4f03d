/*
 * Passes queue notifications on to the RenderRequestProxy, which knows the current request and
 * does the work. Each handler looks the proxy up anew, and one that finds none drops the call
 * silently.
 */
#include "src/renderserver/commands/RenderRequestCommand.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"

#include "platform/mvc/Facade.h"

#include <string>

RenderRequestProxy* RenderRequestCommand::GetProxy() const
{
    return Retrieve<RenderRequestProxy>();
}

void RenderRequestCommand::AddRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (RenderRequestProxy* proxy = GetProxy()) {
        proxy->TakeRequest(aRequest);
    }
}

void RenderRequestCommand::OnServerReady(const bool& aReady)
{
    RenderRequestProxy* proxy = GetProxy();
    // A ready note that arrives during a render must not start the queue a second time. A note
    // with aReady false is ignored; it does not stop the queue.
    if (proxy && aReady && !proxy->IsRendering()) {
        proxy->StartRenderQueue();
    }
}

void RenderRequestCommand::CancelCurrentRequest()
{
    if (RenderRequestProxy* proxy = GetProxy()) {
        proxy->CancelRequest(proxy->GetCurrentRequest());
    }
}

void RenderRequestCommand::CancelSpecificRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    if (RenderRequestProxy* proxy = GetProxy()) {
        // A null request stands for the current one, which makes this the same as
        // CancelCurrentRequest.
        proxy->CancelRequest(aRequest ? aRequest : proxy->GetCurrentRequest());
    }
}

void RenderRequestCommand::CancelAllRequests()
{
    if (RenderRequestProxy* proxy = GetProxy()) {
        proxy->CancelAllRequests();
    }
}

void RenderRequestCommand::CompleteRequest(const std::shared_ptr<RenderRequestVO>& aRequest)
{
    RenderRequestProxy* proxy = GetProxy();
    if (proxy && aRequest) {
        proxy->SetRenderComplete(aRequest);
    }
}
