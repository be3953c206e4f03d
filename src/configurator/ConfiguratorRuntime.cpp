/*
 * Stacks the configurator's layer on the shell's: the shell layers go in first, then one whose
 * callback registers the component types and reports success.
 */
#include "src/configurator/ConfiguratorRuntime.h"

#include "src/shell/views/ShellRuntime.h"
#include "src/configurator/components/ConfiguratorComponentTypes.h"

#include "platform/runtime/Runtime.h"

void ConfiguratorRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    ShellRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"configurator",
                       [] {
                           ConfiguratorComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
