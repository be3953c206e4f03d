/*
 * Lists the web view behavior in the component registry by name.
 */
#include "src/services/web/WebComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/services/web/WebViewBehavior.h"

void WebComponents::Register()
{
    Engine::ComponentRegistry::Register<WebViewBehavior>("WebViewBehavior");
}
