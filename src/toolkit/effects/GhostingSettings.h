#pragma once

#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderSettings.h"

#include <memory>
#include <vector>

namespace Render {
class Cubemap;
class Material;
class MeshRenderer;
} // namespace Render

// One ghosted look of the showroom: how far materials turn grey, tinted and
// rim-lit and how the fog thickens, pushed into the renderer for an amount
// from 0 (none) to 1 (full). It has no timing: callers animate the amount.
class GhostingSettings {
public:
    using MeshRendererList = std::vector<Engine::Ref<Render::MeshRenderer>>;

    float GreyScaleAmount = 1.0f;
    float MetallicMultiplier = 0.75f;
    Render::Color AlbedoTint{0.5f, 0.5f, 0.5f, 1.0f};
    Render::Color LightingTint{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<Render::Cubemap> LightingCube;
    Render::Color RimTint{1.0f, 1.0f, 1.0f, 1.0f};
    float RimStrength = 1.5f;
    float RimStrengthAO = 1.5f;
    float RimPower = 2.5f;
    float RimCounterPower = 3.0f;
    Render::FogMode FogMode = Render::FogMode::Exponential;
    Render::Color DefaultFogColor{96.0f / 255.0f, 43.0f / 255.0f, 3.0f / 255.0f, 1.0f};
    float DefaultFogDensity = 0.03f;
    Render::Color GhostingFogColor{0.0f, 0.0f, 0.0f, 1.0f};
    float GhostingFogDensity = 0.75f;
    float MaxShaderGhostingAmount = 1.0f;
    // Read by the configurator when a segment scene opens, not by the
    // operations below.
    std::shared_ptr<Render::Material> EnvironmentSkyBox;
    Render::Color EnvironmentSkyBoxColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool HasFog = true;

    // The shader values as global values (unless aFogOnly), then the fog.
    void ApplyGlobal(float aGhostingAmount, bool aFogOnly);
    // The shader values into this asset's one property block, set on every
    // live renderer of the list; fog and globals stay untouched.
    void ApplyLocal(const MeshRendererList& aMeshRenderers, float aGhostingAmount);
    // Global amount back to 0 and the default fog; other globals stay.
    void RemoveGlobal();
    // An empty block on every live renderer of the list.
    void RemoveLocal(const MeshRendererList& aMeshRenderers);

    void RememberCurrentSettings();
    // Any of the look's values differs from the remembered copy.
    bool HasChanged() const;

    // The smooth-stepped amount the shaders get for a ghosting amount.
    float GetShaderAmount(float aGhostingAmount) const;
    Render::Color GetFogColor(float aGhostingAmount) const;
    float GetFogDensity(float aGhostingAmount) const;

private:
    // The values compared by HasChanged; a copy never taken holds zeros.
    struct Snapshot {
        Render::Color _AlbedoTint{0.0f};
        float _GreyScaleAmount = 0.0f;
        Render::Color _LightingTint{0.0f};
        std::shared_ptr<Render::Cubemap> _LightingCube;
        float _MetallicMultiplier = 0.0f;
        Render::FogMode _FogMode = static_cast<Render::FogMode>(0);
        Render::Color _DefaultFogColor{0.0f};
        float _DefaultFogDensity = 0.0f;
        Render::Color _GhostingFogColor{0.0f};
        float _GhostingFogDensity = 0.0f;
        float _MaxShaderGhostingAmount = 0.0f;
        Render::Color _RimTint{0.0f};
        float _RimStrength = 0.0f;
        float _RimStrengthAO = 0.0f;
        float _RimPower = 0.0f;
        float _RimCounterPower = 0.0f;

        bool operator==(const Snapshot&) const = default;
    };

    Snapshot Current() const;
    void ApplyFog(float aGhostingAmount) const;
    void FillBlock(float aGhostingAmount);
    Render::MaterialPropertyBlock& Block();

    std::unique_ptr<Render::MaterialPropertyBlock> _MaterialPropertyBlock;
    Snapshot _remembered;
};
