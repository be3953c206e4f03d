/*
 * Computes a ghosted look for a given amount and hands it to the renderer by one of two routes.
 * ApplyGlobal writes global shader values and the scene's fog, while ApplyLocal writes the same
 * shader values into a property block for chosen renderers. Both derive their blends from
 * GetShaderAmount, whereas fog follows curves of its own. The remembered snapshot serves only
 * HasChanged and has no influence on what is applied.
 */
#include "src/toolkit/effects/GhostingSettings.h"

#include "platform/render/Cubemap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

#include <algorithm>

namespace {

// The blends start here: at amount 0 the albedo and lighting tints are white and the rim tint is
// black.
const Render::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Render::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

float Clamp01(float aValue)
{
    return std::clamp(aValue, 0.0f, 1.0f);
}

// Weighted so that both ends come out exactly.
float Lerp(float aFrom, float aTo, float aFactor)
{
    const float t = Clamp01(aFactor);
    return aFrom * (1.0f - t) + aTo * t;
}

Render::Color Lerp(const Render::Color& aFrom, const Render::Color& aTo, float aFactor)
{
    const float t = Clamp01(aFactor);
    return aFrom * (1.0f - t) + aTo * t;
}

} // namespace

float GhostingSettings::GetShaderAmount(float aGhostingAmount) const
{
    const float t = Clamp01(aGhostingAmount);
    // Smooth-step: 0.25 gives 0.15625 and 0.5 gives 0.5, before scaling. With a maximum of 0.8 an
    // amount of 0.5 ends up as 0.4.
    return MaxShaderGhostingAmount * (3.0f * t * t - 2.0f * t * t * t);
}

Render::Color GhostingSettings::GetFogColor(float aGhostingAmount) const
{
    const float rest = 1.0f - aGhostingAmount;
    // The factor is the share of the default colour left, hence the reversed order of the colours.
    // At 0.5 it is 0.125, so the fog already has 87.5% of the ghosting colour.
    return Lerp(GhostingFogColor, DefaultFogColor, rest * rest * rest);
}

float GhostingSettings::GetFogDensity(float aGhostingAmount) const
{
    // The square holds the thickening back: at 0.5 the factor is 0.25, which with the default
    // values gives 0.03 * 0.75 + 0.75 * 0.25 = 0.21.
    return Lerp(DefaultFogDensity, GhostingFogDensity, aGhostingAmount * aGhostingAmount);
}

void GhostingSettings::ApplyGlobal(float aGhostingAmount, bool aFogOnly)
{
    if (!aFogOnly) {
        // Every blend below uses this scaled amount, so a maximum under 1 also keeps the tints
        // short of their full values. The fog gets the raw amount and is not limited by it.
        const float a = GetShaderAmount(aGhostingAmount);
        Render::Shader::SetGlobalFloat("_GhostingAmount", a);
        Render::Shader::SetGlobalFloat("_GhostingMetallicMultiplier", Lerp(1.0f, MetallicMultiplier, a));
        Render::Shader::SetGlobalFloat("_GhostingGreyScaleAmount", a * GreyScaleAmount);
        Render::Shader::SetGlobalColor("_GhostingAlbedoTint", Lerp(kWhite, AlbedoTint, a));
        Render::Shader::SetGlobalColor("_GhostingLightingTint", Lerp(kWhite, LightingTint, a));
        Render::Shader::SetGlobalColor("_GhostingRimTint", Lerp(kBlack, RimTint, a));
        Render::Shader::SetGlobalTexture("_GhostingLightingCube", LightingCube);
        // The order of the four parts, with the AO strength first, has to stay the same as in
        // FillBlock.
        Render::Shader::SetGlobalVector("_GhostingRimParams",
                                        glm::vec4(RimStrengthAO, RimStrength, RimPower, RimCounterPower));
    }
    ApplyFog(aGhostingAmount);
}

void GhostingSettings::ApplyFog(float aGhostingAmount) const
{
    // Sets how the fog looks, not whether it is on; GhostingBehavior::UpdateSkybox switches it by
    // HasFog.
    Render::RenderSettings::SetFogMode(FogMode);
    Render::RenderSettings::SetFogColor(GetFogColor(aGhostingAmount));
    Render::RenderSettings::SetFogDensity(GetFogDensity(aGhostingAmount));
}

Render::MaterialPropertyBlock& GhostingSettings::Block()
{
    if (!_MaterialPropertyBlock) {
        _MaterialPropertyBlock = std::make_unique<Render::MaterialPropertyBlock>();
    }
    return *_MaterialPropertyBlock;
}

// Uses the same property names and formulas as ApplyGlobal; a change to one belongs in the other
// too, or local and global ghosting drift apart.
void GhostingSettings::FillBlock(float aGhostingAmount)
{
    const float a = GetShaderAmount(aGhostingAmount);
    Render::MaterialPropertyBlock& block = Block();
    block.Clear();
    block.SetTexture("_GhostingLightingCube", LightingCube);
    block.SetVector("_GhostingRimParams", glm::vec4(RimStrengthAO, RimStrength, RimPower, RimCounterPower));
    block.SetFloat("_GhostingAmount", a);
    block.SetFloat("_GhostingMetallicMultiplier", Lerp(1.0f, MetallicMultiplier, a));
    block.SetFloat("_GhostingGreyScaleAmount", a * GreyScaleAmount);
    block.SetColor("_GhostingAlbedoTint", Lerp(kWhite, AlbedoTint, a));
    block.SetColor("_GhostingLightingTint", Lerp(kWhite, LightingTint, a));
    block.SetColor("_GhostingRimTint", Lerp(kBlack, RimTint, a));
}

void GhostingSettings::ApplyLocal(const MeshRendererList& aMeshRenderers, float aGhostingAmount)
{
    // Has to come before the loop: it creates the block on first use, and the loop dereferences
    // the pointer directly.
    FillBlock(aGhostingAmount);
    for (const auto& renderer : aMeshRenderers) {
        if (renderer) {
            renderer->SetPropertyBlock(*_MaterialPropertyBlock);
        }
    }
}

void GhostingSettings::RemoveGlobal()
{
    Render::Shader::SetGlobalFloat("_GhostingAmount", 0.0f);
    Render::RenderSettings::SetFogMode(FogMode);
    // The same fog that ApplyFog gives for an amount of 0.
    Render::RenderSettings::SetFogColor(DefaultFogColor);
    Render::RenderSettings::SetFogDensity(DefaultFogDensity);
}

void GhostingSettings::RemoveLocal(const MeshRendererList& aMeshRenderers)
{
    // Fetched through Block() since this may run before any ApplyLocal has created it.
    Render::MaterialPropertyBlock& block = Block();
    block.Clear();
    for (const auto& renderer : aMeshRenderers) {
        if (renderer) {
            renderer->SetPropertyBlock(block);
        }
    }
}

// A value added to Snapshot must be copied here as well, or its changes go unnoticed. The skybox,
// its colour and HasFog are not part of the comparison.
GhostingSettings::Snapshot GhostingSettings::Current() const
{
    Snapshot snapshot;
    snapshot._AlbedoTint = AlbedoTint;
    snapshot._GreyScaleAmount = GreyScaleAmount;
    snapshot._LightingTint = LightingTint;
    snapshot._LightingCube = LightingCube;
    snapshot._MetallicMultiplier = MetallicMultiplier;
    snapshot._FogMode = FogMode;
    snapshot._DefaultFogColor = DefaultFogColor;
    snapshot._DefaultFogDensity = DefaultFogDensity;
    snapshot._GhostingFogColor = GhostingFogColor;
    snapshot._GhostingFogDensity = GhostingFogDensity;
    snapshot._MaxShaderGhostingAmount = MaxShaderGhostingAmount;
    snapshot._RimTint = RimTint;
    snapshot._RimStrength = RimStrength;
    snapshot._RimStrengthAO = RimStrengthAO;
    snapshot._RimPower = RimPower;
    snapshot._RimCounterPower = RimCounterPower;
    return snapshot;
}

void GhostingSettings::RememberCurrentSettings()
{
    _remembered = Current();
}

bool GhostingSettings::HasChanged() const
{
    // Until the first RememberCurrentSettings the comparison is with zeros, so an asset with the
    // default values counts as changed. The cube is compared by pointer, not by content.
    return !(Current() == _remembered);
}
