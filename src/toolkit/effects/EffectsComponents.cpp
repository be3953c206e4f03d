/*
 * Makes the effects' types known to the engine by name. One static function registers the asset
 * types through EffectsAssets, then ties the component classes listed below to the strings they
 * are looked up by. It keeps no state and creates no component.
 */
#include "src/toolkit/effects/EffectsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/toolkit/effects/EffectsAssets.h"
#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/FadeTexture.h"
#include "src/toolkit/effects/GhostingBehavior.h"
#include "src/toolkit/effects/Gyro.h"
#include "src/toolkit/effects/GyroRotate.h"
#include "src/toolkit/effects/IDFAAppTrackingiOS.h"
#include "src/toolkit/effects/MirrorReflection.h"
#include "src/toolkit/effects/ReflectionProbe.h"
#include "src/toolkit/effects/ScrollingTexture.h"
#include "src/toolkit/effects/SteppedTexture.h"
#include "src/toolkit/effects/rotateAsset.h"
#include "src/toolkit/effects/scrollTexture.h"

void EffectsComponents::Register()
{
    using Engine::ComponentRegistry;
    EffectsAssets::Register();
    ComponentRegistry::Register<MirrorReflection>("MirrorReflection");
    ComponentRegistry::Register<EnvironmentProbe>("EnvironmentProbe");
    // The one name with a prefix here; it is written with a dot where C++ puts the namespace's
    // double colon.
    ComponentRegistry::Register<AssetProject::ReflectionProbe>("AssetProject.ReflectionProbe");
    ComponentRegistry::Register<rotateAsset>("rotateAsset");
    // scrollTexture and ScrollingTexture are separate classes, so neither entry can stand in for
    // the other.
    ComponentRegistry::Register<scrollTexture>("scrollTexture");
    ComponentRegistry::Register<ScrollingTexture>("ScrollingTexture");
    ComponentRegistry::Register<SteppedTexture>("SteppedTexture");
    ComponentRegistry::Register<FadeTexture>("FadeTexture");
    ComponentRegistry::Register<GhostingBehavior>("GhostingBehavior");
    ComponentRegistry::Register<Gyro>("Gyro");
    ComponentRegistry::Register<GyroRotate>("GyroRotate");
    ComponentRegistry::Register<IDFAAppTrackingiOS>("IDFAAppTrackingiOS");
}
