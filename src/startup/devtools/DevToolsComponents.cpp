/*
 * Makes the developer components known to the component registry, after the effects assets have
 * been registered.
 */
#include "src/startup/devtools/DevToolsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/startup/devtools/AssetManagerTestComponent.h"
#include "src/startup/devtools/CameraTargetTestComponent.h"
#include "src/startup/devtools/ModelLoaderTestComponent.h"
#include "src/startup/devtools/SceneLoaderTestComponent.h"
#include "src/startup/devtools/ScreenShotScript.h"
#include "src/startup/devtools/SocketConnectionTestComponent.h"
#include "src/startup/devtools/TestGhosting.h"
#include "src/startup/devtools/TestQualitySettings.h"
#include "src/toolkit/effects/EffectsAssets.h"

void DevToolsComponents::Register()
{
    using Engine::ComponentRegistry;
    // Called here as well as relying on no other module, so the developer tools bring the effects
    // assets with them.
    EffectsAssets::Register();
    // The string is the registered name and is separate from the C++ type: if a class is renamed,
    // its string has to stay as it is for scenes that already use it.
    ComponentRegistry::Register<AssetManagerTestComponent>("AssetManagerTestComponent");
    ComponentRegistry::Register<SceneLoaderTestComponent>("SceneLoaderTestComponent");
    ComponentRegistry::Register<ModelLoaderTestComponent>("ModelLoaderTestComponent");
    ComponentRegistry::Register<CameraTargetTestComponent>("CameraTargetTestComponent");
    ComponentRegistry::Register<SocketConnectionTestComponent>("SocketConnectionTestComponent");
    ComponentRegistry::Register<ScreenShotScript>("ScreenShotScript");
    ComponentRegistry::Register<TestGhosting>("TestGhosting");
    ComponentRegistry::Register<TestQualitySettings>("TestQualitySettings");
}
