/*
 * Puts the registration of the dealer forms' view components into a runtime layer named "dealer",
 * added after the layers of ConfiguratorRuntime.
 */
#include "src/dealer/DealerRuntime.h"

#include "src/configurator/ConfiguratorRuntime.h"
#include "src/dealer/components/DealerComponentTypes.h"

#include "platform/runtime/Runtime.h"

void DealerRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    ConfiguratorRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"dealer",
                       [] {
                           DealerComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
