/*
 * Makes the component types known module by module: the platform's asset, render, physics, audio
 * and video types come first, then the core views and shared parts, then the features built on the
 * application's side.
 */
#include "src/core/ComponentTypes.h"

#include "platform/audio/AudioComponents.h"
#include "platform/content/AssetTypes.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/video/VideoComponents.h"
#include "src/app/components/AppComponentTypes.h"
#include "src/browsing/components/BrowsingComponentTypes.h"
#include "src/configurator/components/ConfiguratorComponentTypes.h"
#include "src/core/views/CoreViewBehavior.h"
#include "src/dealer/components/DealerComponentTypes.h"
#include "src/garage/components/GarageComponentTypes.h"
#include "src/garage/photo/components/PhotoComponentTypes.h"
#include "src/handover/components/HandoverComponentTypes.h"
#include "src/services/web/WebComponents.h"
#include "src/menu/MenuComponentTypes.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/utilities/UtilitiesComponents.h"
#include "src/utilities/devtools/DevToolsComponents.h"
#include "src/utilities/effects/EffectsComponents.h"
#include "src/worldmap/components/WorldMapComponentTypes.h"

// A new module needs its own call here; including its header registers nothing. Nothing is caught
// either, so an exception from one call leaves the modules after it unregistered: if the video
// call threw, the core views and everything below them would be missing.
void ComponentTypes::RegisterAll()
{
    Engine::AssetTypes::RegisterBuiltIns();
    Render::RenderComponents::Register();
    Physics::PhysicsComponents::Register();
    Audio::AudioComponents::Register();
    Video::VideoComponents::Register();
    CoreViewBehavior::RegisterComponentTypes();
    SharedComponentTypes::Register();
    UtilitiesComponents::Register();
    EffectsComponents::Register();
    DevToolsComponents::Register();
    WebComponents::Register();
    MenuComponentTypes::Register();
    ConfiguratorComponentTypes::Register();
    DealerComponentTypes::Register();
    HandoverComponentTypes::Register();
    GarageComponentTypes::Register();
    PhotoComponentTypes::Register();
    AppComponentTypes::Register();
    WorldMapComponentTypes::Register();
    BrowsingComponentTypes::Register();
}
