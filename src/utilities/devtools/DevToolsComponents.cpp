#include "src/utilities/devtools/DevToolsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "src/utilities/devtools/AssetManagerTestComponent.h"
#include "src/utilities/devtools/CameraTargetTestComponent.h"
#include "src/utilities/devtools/ModelLoaderTestComponent.h"
#include "src/utilities/devtools/SceneLoaderTestComponent.h"
#include "src/utilities/devtools/ScreenShotScript.h"
#include "src/utilities/devtools/SocketConnectionTestComponent.h"
#include "src/utilities/devtools/TestGhosting.h"
#include "src/utilities/devtools/TestQualitySettings.h"
#include "src/utilities/effects/EffectsAssets.h"
#include "src/utilities/effects/EffectsJson.h"
#include "src/utilities/effects/GhostingSettings.h"

using EffectsJson::PropertyReader;
using Engine::ComponentRegistry;

namespace {

void ReadAssetManagerTest(AssetManagerTestComponent& aComponent, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("AssetBundleNames", aComponent.AssetBundleNames)
        .ReadEnum("RequestType", aComponent.RequestType)
        .Read("startRequest", aComponent.startRequest)
        .Read("cancelDownloads", aComponent.cancelDownloads);
}

void ReadSceneLoaderTest(SceneLoaderTestComponent& aComponent, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("SceneNames", aComponent.SceneNames)
        .Read("switchScene", aComponent.switchScene)
        .Read("startRequest", aComponent.startRequest)
        .Read("loadAllScenes", aComponent.loadAllScenes)
        .Read("selectedIndex", aComponent.selectedIndex);
}

void ReadCameraTargetTest(CameraTargetTestComponent& aComponent, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .ReadEnum("CurrentSegment", aComponent.CurrentSegment)
        .Read("PartTypes", aComponent.PartTypes)
        .Read("CategoryTypes", aComponent.CategoryTypes)
        .Read("PresetID", aComponent.PresetID)
        .Read("setDefaultCameraTarget", aComponent.setDefaultCameraTarget)
        .Read("ModelCode", aComponent.ModelCode)
        .Read("ResetCameraLimits", aComponent.ResetCameraLimits)
        .Read("startRequest", aComponent.startRequest);
}

void ReadScreenShot(ScreenShotScript& aScript, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("Width", aScript.Width)
        .Read("Height", aScript.Height)
        .Read("AntiAliasing", aScript.AntiAliasing)
        .Read("Upscale", aScript.Upscale)
        .Read("TakeScreenShot", aScript.TakeScreenShot)
        .ReadComponent("MyCamera", aScript.MyCamera);
}

void ReadTestGhosting(TestGhosting& aComponent, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("GhostingAmount", aComponent.GhostingAmount)
        .ReadAsset("GhostingSettings", aComponent.GhostingSettings)
        .Read("UseFallback", aComponent.UseFallback);
}

} // namespace

void DevToolsComponents::Register()
{
    EffectsAssets::Register();
    ComponentRegistry::RegisterTyped<AssetManagerTestComponent>("AssetManagerTestComponent", ReadAssetManagerTest);
    ComponentRegistry::RegisterTyped<SceneLoaderTestComponent>("SceneLoaderTestComponent", ReadSceneLoaderTest);
    ComponentRegistry::RegisterTyped<ModelLoaderTestComponent>(
        "ModelLoaderTestComponent", [](ModelLoaderTestComponent& aComponent, const nlohmann::json& aJson) {
            PropertyReader(aJson).Read("ModelCodes", aComponent.ModelCodes).Read("startRequest", aComponent.startRequest);
        });
    ComponentRegistry::RegisterTyped<CameraTargetTestComponent>("CameraTargetTestComponent", ReadCameraTargetTest);
    ComponentRegistry::RegisterTyped<SocketConnectionTestComponent>(
        "SocketConnectionTestComponent", [](SocketConnectionTestComponent& aComponent, const nlohmann::json& aJson) {
            PropertyReader(aJson).Read("startRequest", aComponent.startRequest);
        });
    ComponentRegistry::RegisterTyped<ScreenShotScript>("ScreenShotScript", ReadScreenShot);
    ComponentRegistry::RegisterTyped<TestGhosting>("TestGhosting", ReadTestGhosting);
    ComponentRegistry::Register<TestQualitySettings>("TestQualitySettings");
}
