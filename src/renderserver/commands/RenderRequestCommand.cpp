#include "src/renderserver/commands/RenderRequestCommand.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"

#include "platform/mvc/Facade.h"

#include <string>

void RenderRequestCommand::Execute(const Mvc::Notification& aNotification)
{
    Mvc::Facade* facade = GetFacade();
    auto* proxy = facade ? facade->RetrieveProxy<RenderRequestProxy>(RenderRequestProxy::NAME) : nullptr;
    if (!proxy) {
        return;
    }
    const std::string& name = aNotification.GetName();
    const std::shared_ptr<RenderRequestVO> request = aNotification.GetBody().Record<RenderRequestVO>();
    if (name == BikeloftServerNotes::ADD_RENDER_REQUEST) {
        proxy->AddRequest(request);
        if (!proxy->IsRendering()) {
            proxy->StartRenderQueue();
        }
    } else if (name == BikeloftServerNotes::RENDER_SERVER_READY) {
        const bool* ready = aNotification.GetBody().As<bool>();
        if (ready && *ready && !proxy->IsRendering()) {
            proxy->StartRenderQueue();
        }
    } else if (name == BikeloftServerNotes::CANCEL_CURRENT_RENDER_REQUEST) {
        proxy->CancelRequest(proxy->GetCurrentRequest());
    } else if (name == BikeloftServerNotes::CANCEL_SPECIFIC_RENDER_REQUEST) {
        proxy->CancelRequest(request ? request : proxy->GetCurrentRequest());
    } else if (name == BikeloftServerNotes::CANCEL_ALL_RENDER_REQUESTS) {
        proxy->CancelAllRequests();
    } else if (name == BikeloftServerNotes::RENDER_REQUEST_COMPLETE) {
        if (request) {
            proxy->SetRenderComplete(request);
        }
    }
}
