#include "src/services/ServicesRuntime.h"

#include "src/core/CoreRuntime.h"
#include "src/services/APIService.h"
#include "src/services/WebApiProxy.h"

#include "platform/runtime/Runtime.h"

namespace {

void ResetServices()
{
    APIService::Reset();
    WebApiProxy::ResetInstance();
}

} // namespace

void ServicesRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    CoreRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"services", {}, &ResetServices, &ResetServices});
}
