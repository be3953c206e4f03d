/*
 * Adds the services' layers, then a "web" layer that registers the web view component and reports
 * success. The order matters, as the web layer stands on the services.
 */
#include "src/services/web/WebRuntime.h"

#include "src/services/ServicesRuntime.h"
#include "src/services/web/WebComponents.h"

#include "platform/runtime/Runtime.h"

void WebRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    ServicesRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"web",
                       [] {
                           WebComponents::Register();
                           return true;
                       },
                       {},
                       {}});
}
