/*
 * Runs the register function of one module after another, the platform's modules first and then
 * the shared core's. A component type is added in its own module's list; a new module also needs a
 * call here, or RegisterAll leaves its types out.
 */
#include "src/startup/ComponentTypes.h"

#include "platform/audio/AudioComponents.h"
#include "platform/content/AssetTypes.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/video/VideoComponents.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/toolkit/UtilitiesComponents.h"
#include "src/startup/devtools/DevToolsComponents.h"
#include "src/toolkit/effects/EffectsComponents.h"

void ComponentTypes::RegisterAll()
{
    // Asset types go in ahead of the component types.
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
}
