/*
 * Adds a runtime layer named "garage" after the configurator's layers; its callback registers the
 * garage's and the photo mode's component types and returns true when the runtime runs it, not
 * during AddLayers.
 */
#include "src/garage/GarageRuntime.h"

#include "src/configurator/ConfiguratorRuntime.h"
#include "src/garage/components/GarageComponentTypes.h"
#include "src/garage/photo/components/PhotoComponentTypes.h"

#include "platform/runtime/Runtime.h"

void GarageRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    ConfiguratorRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"garage",
                       [] {
                           GarageComponentTypes::Register();
                           PhotoComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
