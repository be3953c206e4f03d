/*
 * Sets up rendering without a display and lights a scene for a product shot for as long as a
 * StudioLights object lives. The constructor adds three directional lights and saves the global
 * ambient light and fog before changing them; the destructor undoes both. As those settings are
 * shared, overlapping instances must go in reverse order of creation, or an older scene's values
 * are put back last.
 */
#include "tools/studio/StudioLights.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

#include <cstdlib>

namespace Studio {

namespace {

Engine::GameObject* AddLight(const char* aName, const glm::vec3& aDirection, float aIntensity,
                             const Render::Color& aColour)
{
    Engine::GameObject* object = Engine::GameObject::Create(aName);
    // A directional light uses only its rotation, so looking at a point one direction vector away
    // from its own position is enough to aim it.
    object->GetTransform()->LookAt(object->GetTransform()->GetPosition() + aDirection);
    auto* light = object->AddComponent<Render::Light>();
    light->SetType(Render::LightType::Directional);
    light->SetIntensity(aIntensity);
    light->SetColor(aColour);
    return object;
}

} // namespace

bool StartHeadless(std::string& aError)
{
    if (Render::GraphicsDevice::IsReady())
        return true;
    // This changes the environment of the whole process, and the variables stay unset even when
    // the start fails.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (!Render::GraphicsDevice::InitHeadless()) {
        aError = "the headless graphics device (EGL) could not be started";
        return false;
    }
    return true;
}

StudioLights::StudioLights(const Render::Color& aAmbient, float aFillIntensity)
    : _lights{AddLight("Key", {-0.4f, -0.7f, 0.6f}, 1.0f, {1.0f, 0.97f, 0.92f, 1.0f}),
              AddLight("Fill", {0.6f, -0.3f, -0.5f}, aFillIntensity, {0.85f, 0.9f, 1.0f, 1.0f}),
              AddLight("Rim", {-0.2f, -0.4f, -0.9f}, 0.35f, {1.0f, 1.0f, 1.0f, 1.0f})},
      _ambient(Render::RenderSettings::GetAmbientLight()), _fog(Render::RenderSettings::GetFog())
{
    // The initialisers above have already saved the old values, so these calls must stay in the
    // body.
    Render::RenderSettings::SetAmbientLight(aAmbient);
    Render::RenderSettings::SetFog(false);
}

StudioLights::~StudioLights()
{
    for (Engine::GameObject* light : _lights)
        Engine::DestroyImmediate(light);
    Render::RenderSettings::SetAmbientLight(_ambient);
    Render::RenderSettings::SetFog(_fog);
}

Render::Light* StudioLights::Key() const
{
    // Relies on the key light being first in the constructor's list.
    return _lights[0]->GetComponent<Render::Light>();
}

} // namespace Studio
