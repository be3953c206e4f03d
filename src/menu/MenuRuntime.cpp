/*
 * Stacks the "menu" layer on the world map's layers; its start function registers the menu's
 * component types and then reports success by returning true.
 */
#include "src/menu/MenuRuntime.h"

#include "src/menu/MenuComponentTypes.h"
#include "src/worldmap/WorldMapRuntime.h"

#include "platform/runtime/Runtime.h"

void MenuRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    WorldMapRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"menu",
                       [] {
                           MenuComponentTypes::Register();
                           return true;
                       },
                       {},
                       {}});
}
