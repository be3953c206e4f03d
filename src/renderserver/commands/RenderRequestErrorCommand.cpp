/*
 * Takes the error out of a RENDER_ERROR note, looks up its message and passes both to the
 * WebSocketProxy; without that proxy the error goes no further.
 */
#include "src/renderserver/commands/RenderRequestErrorCommand.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/proxies/WebSocketProxy.h"

#include "platform/mvc/Facade.h"

void RenderRequestErrorCommand::Execute(const Mvc::Notification& aNotification)
{
    if (aNotification.GetName() != BikeloftServerNotes::RENDER_ERROR) {
        return;
    }
    const Mvc::Body& body = aNotification.GetBody();
    RenderError error = RenderError::INTERNAL_ERROR;
    // The body may hold the enum itself or its number as an int; with neither, the value set above
    // stands.
    if (const auto* code = body.As<RenderError>()) {
        error = *code;
    } else if (const auto* number = body.As<int>()) {
        error = static_cast<RenderError>(*number);
    }
    const std::string message = HandleRenderRequestError(error);
    Mvc::Facade* facade = GetFacade();
    if (auto* channel = facade ? facade->Retrieve<WebSocketProxy>() : nullptr) {
        channel->HandleRenderError(error, message);
    }
}

std::string RenderRequestErrorCommand::HandleRenderRequestError(RenderError aError)
{
    return RenderErrors::GetMessage(aError);
}
