/*
 * Adds the dealer and garage layers first, then its own "browsing" layer, whose callback registers
 * the component types when the runtime runs it, not during AddLayers itself.
 */
#include "src/browsing/BrowsingRuntime.h"

#include "src/browsing/components/BrowsingComponentTypes.h"
#include "src/dealer/DealerRuntime.h"
#include "src/garage/GarageRuntime.h"

#include "platform/runtime/Runtime.h"

void BrowsingRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    DealerRuntime::AddLayers(aRuntime);
    GarageRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"browsing",
                       [] {
                           BrowsingComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
