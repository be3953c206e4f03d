/*
 * Adds the web runtime's layers first, then a "shell" layer whose callback registers the app's
 * component types and returns true as its result.
 */
#include "src/app/views/ShellRuntime.h"

#include "src/app/components/AppComponentTypes.h"
#include "src/services/web/WebRuntime.h"

#include "platform/runtime/Runtime.h"

void ShellRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    WebRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"shell",
                       [] {
                           AppComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
