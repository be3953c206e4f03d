#include "src/configurator/components/ConfiguratorComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/configurator/components/AccessoryBundleBar.h"
#include "src/configurator/components/AccessoryBundleConfiguratorBehavior.h"

void ConfiguratorComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<AccessoryBundleBar>("AccessoryBundleBar");
    ComponentRegistry::Register<AccessoryBundleConfiguratorBehavior>("AccessoryBundleConfiguratorBehavior");
}
