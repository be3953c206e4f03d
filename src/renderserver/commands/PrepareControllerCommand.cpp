/*
 * Puts the error log, server, socket and request proxies into the facade, where later commands
 * such as RenderRequestCommand and RenderServerReadyCommand look them up; without a facade it
 * registers nothing.
 */
#include "src/renderserver/commands/PrepareControllerCommand.h"

#include "src/renderserver/proxies/ErrorLogProxy.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/renderserver/proxies/WebSocketProxy.h"

#include "platform/mvc/Facade.h"

#include <memory>

namespace Server {

void PrepareControllerCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RegisterProxy(std::make_shared<ErrorLogProxy>());
    facade->RegisterProxy(std::make_shared<ServerProxy>());
    facade->RegisterProxy(std::make_shared<WebSocketProxy>());
    facade->RegisterProxy(std::make_shared<RenderRequestProxy>());
}

} // namespace Server
