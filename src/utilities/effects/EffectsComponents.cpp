#include "src/utilities/effects/EffectsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "src/utilities/effects/EffectsAssets.h"
#include "src/utilities/effects/EffectsJson.h"
#include "src/utilities/effects/EnvironmentProbe.h"
#include "src/utilities/effects/FadeTexture.h"
#include "src/utilities/effects/Gyro.h"
#include "src/utilities/effects/GyroRotate.h"
#include "src/utilities/effects/IDFAAppTrackingiOS.h"
#include "src/utilities/effects/LightingSettings.h"
#include "src/utilities/effects/MirrorReflection.h"
#include "src/utilities/effects/ReflectionProbe.h"
#include "src/utilities/effects/ScrollingTexture.h"
#include "src/utilities/effects/SteppedTexture.h"
#include "src/utilities/effects/rotateAsset.h"
#include "src/utilities/effects/scrollTexture.h"

using EffectsJson::PropertyReader;
using Engine::ComponentRegistry;

namespace {

void ReadMirror(MirrorReflection& aMirror, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("DisablePixelLights", aMirror.DisablePixelLights)
        .Read("TextureSize", aMirror.TextureSize)
        .Read("ClipPlaneOffset", aMirror.ClipPlaneOffset)
        .Read("ReflectLayers", aMirror.ReflectLayers)
        .Read("ReflectFlares", aMirror.ReflectFlares)
        .Read("LocalUp", aMirror.LocalUp)
        .ReadAsset("BlurShader", aMirror.BlurShader)
        .Read("BlurIterations", aMirror.BlurIterations)
        .Read("BlurSpread", aMirror.BlurSpread);
}

void ReadEnvironmentProbe(EnvironmentProbe& aProbe, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .ReadAsset("OutputSettings", aProbe.OutputSettings)
        .Read("BrightnessScale", aProbe.BrightnessScale)
        .Read("DesaturateStartAmount", aProbe.DesaturateStartAmount)
        .Read("DesaturateEndAmount", aProbe.DesaturateEndAmount)
        .ReadEnum("RenderPath", aProbe.RenderPath)
        .Read("Antialiasing", aProbe.Antialiasing);
}

void ReadReflectionProbe(AssetProject::ReflectionProbe& aProbe, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .ReadAsset("OutputTexture", aProbe.OutputTexture)
        .Read("Size", aProbe.Size)
        .Read("Blur", aProbe.Blur)
        .Read("BrightnessScale", aProbe.BrightnessScale)
        .ReadEnum("RenderPath", aProbe.RenderPath)
        .Read("Antialiasing", aProbe.Antialiasing);
}

void ReadStepped(SteppedTexture& aTexture, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("offsetStepX", aTexture.offsetStepX)
        .Read("offsetStepY", aTexture.offsetStepY)
        .Read("stepSizeX", aTexture.stepSizeX)
        .Read("stepSizeY", aTexture.stepSizeY)
        .Read("stepDelay", aTexture.stepDelay)
        .Read("pauseOnFullYOffset", aTexture.pauseOnFullYOffset);
}

void ReadFade(FadeTexture& aFade, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("black", aFade.black)
        .Read("white", aFade.white)
        .Read("fadeSpeed", aFade.fadeSpeed)
        .ReadAsset("mat01", aFade.mat01)
        .Read("timeOffset", aFade.timeOffset)
        .Read("timeHold", aFade.timeHold)
        .Read("timeBetween", aFade.timeBetween);
}

void ReadGyroRotate(GyroRotate& aRotate, const nlohmann::json& aJson)
{
    PropertyReader(aJson)
        .Read("maxAngle", aRotate.maxAngle)
        .Read("resetSpeed", aRotate.resetSpeed)
        .Read("resetSens", aRotate.resetSens)
        .Read("rotSlowdown", aRotate.rotSlowdown);
}

} // namespace

void EffectsComponents::Register()
{
    EffectsAssets::Register();
    ComponentRegistry::RegisterTyped<MirrorReflection>("MirrorReflection", ReadMirror);
    ComponentRegistry::RegisterTyped<EnvironmentProbe>("EnvironmentProbe", ReadEnvironmentProbe);
    ComponentRegistry::RegisterTyped<AssetProject::ReflectionProbe>("AssetProject.ReflectionProbe",
                                                                    ReadReflectionProbe);
    ComponentRegistry::RegisterTyped<rotateAsset>("rotateAsset", [](rotateAsset& aRotate, const nlohmann::json& aJson) {
        PropertyReader(aJson).ReadObject("rotAsset", aRotate.rotAsset).Read("rotSpeed", aRotate.rotSpeed);
    });
    ComponentRegistry::RegisterTyped<scrollTexture>(
        "scrollTexture", [](scrollTexture& aScroll, const nlohmann::json& aJson) {
            PropertyReader(aJson).Read("scrollSpeed", aScroll.scrollSpeed);
        });
    ComponentRegistry::RegisterTyped<ScrollingTexture>(
        "ScrollingTexture", [](ScrollingTexture& aScroll, const nlohmann::json& aJson) {
            PropertyReader(aJson).Read("scrollSpeed", aScroll.scrollSpeed);
        });
    ComponentRegistry::RegisterTyped<SteppedTexture>("SteppedTexture", ReadStepped);
    ComponentRegistry::RegisterTyped<FadeTexture>("FadeTexture", ReadFade);
    ComponentRegistry::Register<Gyro>("Gyro");
    ComponentRegistry::RegisterTyped<GyroRotate>("GyroRotate", ReadGyroRotate);
    ComponentRegistry::Register<IDFAAppTrackingiOS>("IDFAAppTrackingiOS");
}
