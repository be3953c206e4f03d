/*
 * Stacks the world map's component registration on top of the configurator's layers; the types are
 * registered inside the layer's callback, not while the layers are being added.
 */
#include "src/worldmap/WorldMapRuntime.h"

#include "src/configurator/ConfiguratorRuntime.h"
#include "src/worldmap/components/WorldMapComponentTypes.h"

#include "platform/runtime/Runtime.h"

void WorldMapRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    ConfiguratorRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"worldmap",
                       [] {
                           WorldMapComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
