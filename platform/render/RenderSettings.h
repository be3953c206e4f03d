#pragma once

#include "platform/render/Color.h"

#include <memory>

namespace Render {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene-wide look: fog, sky box and ambient light.
class RenderSettings {
public:
    static bool GetFog();
    static void SetFog(bool aFog);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode aMode);
    static Color GetFogColor();
    static void SetFogColor(const Color& aColor);
    static float GetFogDensity();
    static void SetFogDensity(float aDensity);
    static float GetFogStartDistance();
    static void SetFogStartDistance(float aDistance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float aDistance);

    // Drawn by cameras that clear to the sky box; none: they clear to their
    // background colour.
    static std::shared_ptr<Material> GetSkybox();
    static void SetSkybox(std::shared_ptr<Material> aMaterial);

    // Ambient light added to every lit surface; the sky colour is the same
    // value (a single flat ambient).
    static Color GetAmbientLight();
    static void SetAmbientLight(const Color& aColor);
    static Color GetAmbientSkyColor() { return GetAmbientLight(); }
    static void SetAmbientSkyColor(const Color& aColor) { SetAmbientLight(aColor); }

    // Back to the values of a new scene.
    static void Reset();
};

} // namespace Render
