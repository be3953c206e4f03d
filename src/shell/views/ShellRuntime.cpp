/*
 * Puts the web app's layers in first and then a "shell" layer whose start function registers the
 * component types and reports success.
 */
#include "src/shell/views/ShellRuntime.h"

#include "src/shell/components/AppComponentTypes.h"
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
