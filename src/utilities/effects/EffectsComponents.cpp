/*
 * Enters the visual effect components, the gyro components and the tracking component in the
 * engine's ComponentRegistry, after registering the effects assets. The keys are string literals
 * independent of the C++ types, so a class can be renamed without changing the key it is
 * registered under.
 */
#include "src/utilities/effects/EffectsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/utilities/effects/EffectsAssets.h"
#include "src/utilities/effects/EnvironmentProbe.h"
#include "src/utilities/effects/FadeTexture.h"
#include "src/utilities/effects/GhostingBehavior.h"
#include "src/utilities/effects/Gyro.h"
#include "src/utilities/effects/GyroRotate.h"
#include "src/utilities/effects/IDFAAppTrackingiOS.h"
#include "src/utilities/effects/MirrorReflection.h"
#include "src/utilities/effects/ReflectionProbe.h"
#include "src/utilities/effects/ScrollingTexture.h"
#include "src/utilities/effects/SteppedTexture.h"
#include "src/utilities/effects/rotateAsset.h"
#include "src/utilities/effects/scrollTexture.h"

void EffectsComponents::Register()
{
    using Engine::ComponentRegistry;
    EffectsAssets::Register();
    ComponentRegistry::Register<MirrorReflection>("MirrorReflection");
    ComponentRegistry::Register<EnvironmentProbe>("EnvironmentProbe");
    // The one key here with a prefix, which repeats the C++ namespace of the type; the others are
    // bare class names.
    ComponentRegistry::Register<AssetProject::ReflectionProbe>("AssetProject.ReflectionProbe");
    ComponentRegistry::Register<rotateAsset>("rotateAsset");
    // scrollTexture and ScrollingTexture are two separate types, so their similar keys must not be
    // merged.
    ComponentRegistry::Register<scrollTexture>("scrollTexture");
    ComponentRegistry::Register<ScrollingTexture>("ScrollingTexture");
    ComponentRegistry::Register<SteppedTexture>("SteppedTexture");
    ComponentRegistry::Register<FadeTexture>("FadeTexture");
    ComponentRegistry::Register<GhostingBehavior>("GhostingBehavior");
    ComponentRegistry::Register<Gyro>("Gyro");
    ComponentRegistry::Register<GyroRotate>("GyroRotate");
    ComponentRegistry::Register<IDFAAppTrackingiOS>("IDFAAppTrackingiOS");
}
