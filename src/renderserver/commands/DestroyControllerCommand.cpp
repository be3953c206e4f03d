/*
 * Unregisters the four proxies by name, or does nothing without a facade. The error log goes last,
 * so it is still registered while the other three are removed.
 */
#include "src/renderserver/commands/DestroyControllerCommand.h"

#include "src/renderserver/proxies/ErrorLogProxy.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/renderserver/proxies/WebSocketProxy.h"

#include "platform/mvc/Facade.h"

void DestroyControllerCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RemoveProxy(WebSocketProxy::NAME);
    facade->RemoveProxy(RenderRequestProxy::NAME);
    facade->RemoveProxy(ServerProxy::NAME);
    facade->RemoveProxy(ErrorLogProxy::NAME);
}
