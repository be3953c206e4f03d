#include "src/services/ServicesRuntime.h"

#include "src/startup/CoreRuntime.h"
#include "src/services/APIService.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/MainThreadQueue.h"

#include "platform/runtime/Runtime.h"

namespace {

void ResetServices()
{
    APIService::Reset();
    WebApiProxy::ResetInstance();
    // After the instance: its sign-in and renewal threads are joined by then.
    MainThreadQueue::Clear();
}

} // namespace

void ServicesRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    CoreRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"services", {}, &ResetServices, &ResetServices});
}
