/*
 * Puts one more layer on top of the dealer forms' layers; its start function registers the
 * component types and returns true in every case.
 */
#include "src/handover/HandoverRuntime.h"

#include "src/dealer/DealerRuntime.h"
#include "src/handover/components/HandoverComponentTypes.h"

#include "platform/runtime/Runtime.h"

void HandoverRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    DealerRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"handover",
                       [] {
                           HandoverComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
