/*
 * Enters the developer tools' test components in the engine's ComponentRegistry, each under its
 * class name, after registering the effects assets. It stands apart from the registration of the
 * utilities and effects components, so a program can leave the tools out by not calling it.
 */
#include "src/utilities/devtools/DevToolsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/utilities/devtools/AssetManagerTestComponent.h"
#include "src/utilities/devtools/CameraTargetTestComponent.h"
#include "src/utilities/devtools/ModelLoaderTestComponent.h"
#include "src/utilities/devtools/SceneLoaderTestComponent.h"
#include "src/utilities/devtools/ScreenShotScript.h"
#include "src/utilities/devtools/SocketConnectionTestComponent.h"
#include "src/utilities/devtools/TestGhosting.h"
#include "src/utilities/devtools/TestQualitySettings.h"
#include "src/utilities/effects/EffectsAssets.h"

void DevToolsComponents::Register()
{
    using Engine::ComponentRegistry;
    // EffectsComponents::Register makes this same call, so it runs twice in a program that
    // registers both sets.
    EffectsAssets::Register();
    ComponentRegistry::Register<AssetManagerTestComponent>("AssetManagerTestComponent");
    ComponentRegistry::Register<SceneLoaderTestComponent>("SceneLoaderTestComponent");
    ComponentRegistry::Register<ModelLoaderTestComponent>("ModelLoaderTestComponent");
    ComponentRegistry::Register<CameraTargetTestComponent>("CameraTargetTestComponent");
    ComponentRegistry::Register<SocketConnectionTestComponent>("SocketConnectionTestComponent");
    ComponentRegistry::Register<ScreenShotScript>("ScreenShotScript");
    ComponentRegistry::Register<TestGhosting>("TestGhosting");
    ComponentRegistry::Register<TestQualitySettings>("TestQualitySettings");
}
