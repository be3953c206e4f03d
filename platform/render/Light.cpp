#include "platform/render/Light.h"

#include <algorithm>

namespace Render {

namespace {

std::vector<Light*>& Enabled()
{
    // Never destroyed: lights may be destroyed during static destruction.
    static std::vector<Light*>& lights = *new std::vector<Light*>();
    return lights;
}

} // namespace

Light::~Light()
{
    auto& lights = Enabled();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

const std::vector<Light*>& Light::GetAllLights()
{
    return Enabled();
}

void Light::OnEnable()
{
    auto& lights = Enabled();
    if (std::find(lights.begin(), lights.end(), this) == lights.end())
        lights.push_back(this);
}

void Light::OnDisable()
{
    auto& lights = Enabled();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

} // namespace Render
