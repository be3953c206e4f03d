#pragma once

#include "platform/render/Color.h"

#include <array>
#include <string>

namespace Engine {
class GameObject;
}

namespace Render {
class Light;
}

namespace Studio {

// Starts the graphics device on EGL without any display server (the display
// variables are removed first); true at once when it runs already, false
// with a reason.
bool StartHeadless(std::string& aError);

// The three directional lights of a product shot (key, fill and rim) with
// the scene's ambient light set for it and its fog off; the lights go and
// the ambient light and fog are put back when this goes.
class StudioLights {
public:
    StudioLights(const Render::Color& aAmbient, float aFillIntensity);
    ~StudioLights();
    StudioLights(const StudioLights&) = delete;
    StudioLights& operator=(const StudioLights&) = delete;

    Render::Light* Key() const;

private:
    std::array<Engine::GameObject*, 3> _lights;
    Render::Color _ambient;
    bool _fog;
};

} // namespace Studio
