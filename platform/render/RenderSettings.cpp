/*
 * Stores the fog, skybox and ambient light values in one static object shared by all callers, so a
 * change made anywhere is seen by the next getter call. The setters store what they are given
 * without range checks and notify nobody, so a reader that keeps its own copy must ask again.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/Material.h"

namespace Render {

namespace {

struct Settings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    // Null until a skybox is set; the pointer shares ownership, so the material stays alive while
    // it is held here.
    std::shared_ptr<Material> skybox;
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
};

Settings& Current()
{
    static Settings settings;
    return settings;
}

} // namespace

bool RenderSettings::GetFog()
{
    return Current().fog;
}
void RenderSettings::SetFog(bool aFog)
{
    Current().fog = aFog;
}
FogMode RenderSettings::GetFogMode()
{
    return Current().fogMode;
}
void RenderSettings::SetFogMode(FogMode aMode)
{
    Current().fogMode = aMode;
}
Color RenderSettings::GetFogColor()
{
    return Current().fogColor;
}
void RenderSettings::SetFogColor(const Color& aColor)
{
    Current().fogColor = aColor;
}
float RenderSettings::GetFogDensity()
{
    return Current().fogDensity;
}
void RenderSettings::SetFogDensity(float aDensity)
{
    Current().fogDensity = aDensity;
}
float RenderSettings::GetFogStartDistance()
{
    return Current().fogStart;
}
void RenderSettings::SetFogStartDistance(float aDistance)
{
    Current().fogStart = aDistance;
}
float RenderSettings::GetFogEndDistance()
{
    return Current().fogEnd;
}
void RenderSettings::SetFogEndDistance(float aDistance)
{
    Current().fogEnd = aDistance;
}
std::shared_ptr<Material> RenderSettings::GetSkybox()
{
    return Current().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> aMaterial)
{
    Current().skybox = std::move(aMaterial);
}
Color RenderSettings::GetAmbientLight()
{
    return Current().ambient;
}
void RenderSettings::SetAmbientLight(const Color& aColor)
{
    Current().ambient = aColor;
}

void RenderSettings::Reset()
{
    // A fresh object restores the initializers above, so a new field needs no extra line here. It
    // also drops the hold on the skybox material.
    Current() = Settings{};
}

} // namespace Render
