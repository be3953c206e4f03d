#include "platform/render/RenderComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/FlareLayer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Skybox.h"

#include <nlohmann/json.hpp>

namespace Render {

namespace {

Color ReadColor(const nlohmann::json& aValue, const Color& aFallback)
{
    if (!aValue.is_array() || aValue.size() < 3)
        return aFallback;
    Color color = aFallback;
    for (std::size_t i = 0; i < 4 && i < aValue.size(); ++i) {
        if (aValue[i].is_number())
            color[static_cast<int>(i)] = aValue[i].get<float>();
    }
    return color;
}

nlohmann::json WriteColor(const Color& aColor)
{
    return nlohmann::json::array({aColor.r, aColor.g, aColor.b, aColor.a});
}

template<class T>
void ReadNumber(const nlohmann::json& aJson, const char* aKey, T& aValue)
{
    auto it = aJson.find(aKey);
    if (it != aJson.end() && it->is_number())
        aValue = it->get<T>();
}

void ReadCamera(Camera& aCamera, const nlohmann::json& aJson)
{
    float value = aCamera.GetFieldOfView();
    ReadNumber(aJson, "fieldOfView", value);
    aCamera.SetFieldOfView(value);
    value = aCamera.GetNearClipPlane();
    ReadNumber(aJson, "nearClipPlane", value);
    aCamera.SetNearClipPlane(value);
    value = aCamera.GetFarClipPlane();
    ReadNumber(aJson, "farClipPlane", value);
    aCamera.SetFarClipPlane(value);
    value = aCamera.GetOrthographicSize();
    ReadNumber(aJson, "orthographicSize", value);
    aCamera.SetOrthographicSize(value);
    value = aCamera.GetDepth();
    ReadNumber(aJson, "depth", value);
    aCamera.SetDepth(value);
    std::uint32_t mask = aCamera.GetCullingMask();
    ReadNumber(aJson, "cullingMask", mask);
    aCamera.SetCullingMask(mask);
    int flags = static_cast<int>(aCamera.GetClearFlags());
    ReadNumber(aJson, "clearFlags", flags);
    if (flags >= 1 && flags <= 4)
        aCamera.SetClearFlags(static_cast<CameraClearFlags>(flags));
    if (auto it = aJson.find("orthographic"); it != aJson.end() && it->is_boolean())
        aCamera.SetOrthographic(it->get<bool>());
    if (auto it = aJson.find("main"); it != aJson.end() && it->is_boolean())
        aCamera.SetMain(it->get<bool>());
    if (auto it = aJson.find("backgroundColor"); it != aJson.end())
        aCamera.SetBackgroundColor(ReadColor(*it, aCamera.GetBackgroundColor()));
}

void WriteCamera(const Camera& aCamera, nlohmann::json& aJson)
{
    aJson["fieldOfView"] = aCamera.GetFieldOfView();
    aJson["nearClipPlane"] = aCamera.GetNearClipPlane();
    aJson["farClipPlane"] = aCamera.GetFarClipPlane();
    aJson["orthographic"] = aCamera.IsOrthographic();
    aJson["orthographicSize"] = aCamera.GetOrthographicSize();
    aJson["depth"] = aCamera.GetDepth();
    aJson["cullingMask"] = aCamera.GetCullingMask();
    aJson["clearFlags"] = static_cast<int>(aCamera.GetClearFlags());
    aJson["backgroundColor"] = WriteColor(aCamera.GetBackgroundColor());
    aJson["main"] = aCamera.IsMain();
}

void ReadLight(Light& aLight, const nlohmann::json& aJson)
{
    int type = static_cast<int>(aLight.GetType());
    ReadNumber(aJson, "type", type);
    if (type >= 0 && type <= 2)
        aLight.SetType(static_cast<LightType>(type));
    float value = aLight.GetIntensity();
    ReadNumber(aJson, "intensity", value);
    aLight.SetIntensity(value);
    value = aLight.GetRange();
    ReadNumber(aJson, "range", value);
    aLight.SetRange(value);
    value = aLight.GetSpotAngle();
    ReadNumber(aJson, "spotAngle", value);
    aLight.SetSpotAngle(value);
    if (auto it = aJson.find("color"); it != aJson.end())
        aLight.SetColor(ReadColor(*it, aLight.GetColor()));
}

void WriteLight(const Light& aLight, nlohmann::json& aJson)
{
    aJson["type"] = static_cast<int>(aLight.GetType());
    aJson["intensity"] = aLight.GetIntensity();
    aJson["range"] = aLight.GetRange();
    aJson["spotAngle"] = aLight.GetSpotAngle();
    aJson["color"] = WriteColor(aLight.GetColor());
}

} // namespace

void RenderComponents::Register()
{
    Engine::ComponentRegistry::RegisterTyped<Camera>("Camera", &ReadCamera, &WriteCamera);
    Engine::ComponentRegistry::RegisterTyped<Light>("Light", &ReadLight, &WriteLight);
    Engine::ComponentRegistry::Register<Skybox>("Skybox");
    Engine::ComponentRegistry::Register<FlareLayer>("FlareLayer");
    Engine::ComponentRegistry::Register<ColorGradingEffect>("ColorGradingEffect");
}

} // namespace Render
