/*
 * Keeps a process-wide list of enabled lights and describes a light's properties to the property
 * table. OnEnable appends a light and OnDisable removes it, so GetAllLights hands out the list
 * without searching the scene. The destructor removes it as well, which leaves no dangling pointer
 * if a light dies while still listed.
 */
#include "platform/render/Light.h"
#include "platform/engine/PropertyTable.h"

#include <algorithm>
#include <utility>

namespace Render {

namespace {

const std::pair<const char*, LightShadows> kShadowNames[] = {
    {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};

std::vector<Light*>& Enabled()
{
    // Never destroyed: lights may be destroyed during static destruction.
    static std::vector<Light*>& lights = *new std::vector<Light*>();
    return lights;
}

} // namespace

Light::~Light()
{
    // For a light that is not listed, remove finds nothing and the erase does nothing.
    auto& lights = Enabled();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

const std::vector<Light*>& Light::GetAllLights()
{
    // This is the live list, so enabling or disabling a light while looping over it invalidates
    // the loop's iterators.
    return Enabled();
}

void Light::OnEnable()
{
    auto& lights = Enabled();
    // A second enable must not list the light twice.
    if (std::find(lights.begin(), lights.end(), this) == lights.end())
        lights.push_back(this);
}

void Light::OnDisable()
{
    auto& lights = Enabled();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

void Light::DescribeProperties(Engine::PropertyTable<Light> aTable)
{
    aTable
        .Custom(
            "type",
            [](Light& aLight, const nlohmann::json& aJson, std::string& aProblem) {
                // The type check comes first because get<int>() throws on a string; 1.0 is refused
                // too, being a float.
                if (!aJson.is_number_integer() || aJson.get<int>() < 0 || aJson.get<int>() > 2) {
                    aProblem = "is not a whole number from 0 to 2";
                    return false;
                }
                aLight.SetType(static_cast<LightType>(aJson.get<int>()));
                return true;
            },
            [](const Light& aLight, nlohmann::json& aJson) { aJson["type"] = static_cast<int>(aLight.GetType()); })
        .Field("intensity", &Light::GetIntensity, &Light::SetIntensity)
        .Field("range", &Light::GetRange, &Light::SetRange)
        .Field("spotAngle", &Light::GetSpotAngle, &Light::SetSpotAngle)
        .Field("color", &Light::GetColor, &Light::SetColor)
        .Enum("shadows", &Light::GetShadows, &Light::SetShadows, kShadowNames);
}

} // namespace Render
