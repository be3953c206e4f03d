/*
 * Materials are matched by the properties they have, not by shader name. ApplyTo sets the lighting
 * map directly and picks each reflection map through GetReflectionMapForShininess, while AppliesTo
 * runs the same property tests without changing the material.
 */
#include "src/toolkit/effects/LightingSettings.h"

#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"

bool LightingSettings::AppliesTo(const Render::Material& aMaterial)
{
    return aMaterial.HasProperty("_LightCube") ||
           (aMaterial.HasProperty("_Cube") && aMaterial.HasProperty("_Shininess")) ||
           (aMaterial.HasProperty("_BaseCube") && aMaterial.HasProperty("_BaseShininess"));
}

void LightingSettings::ApplyTo(Render::Material& aMaterial) const
{
    if (aMaterial.HasProperty("_LightCube")) {
        aMaterial.SetTexture("_LightCube", LightingMap);
    }
    if (aMaterial.HasProperty("_Cube") && aMaterial.HasProperty("_Shininess")) {
        aMaterial.SetTexture("_Cube", GetReflectionMapForShininess(aMaterial.GetFloat("_Shininess")));
    }
    if (aMaterial.HasProperty("_BaseCube") && aMaterial.HasProperty("_BaseShininess")) {
        aMaterial.SetTexture("_BaseCube", GetReflectionMapForShininess(aMaterial.GetFloat("_BaseShininess")));
    }
}

void LightingSettings::ApplyTo(const std::vector<std::shared_ptr<Render::Material>>& aMaterials) const
{
    for (const auto& material : aMaterials) {
        if (material) {
            ApplyTo(*material);
        }
    }
}

std::shared_ptr<Render::Cubemap> LightingSettings::GetReflectionMapForShininess(float aShininess) const
{
    // With thresholds 0.8, 0.4 and 0 in that order, a shininess of 0.5 skips the first and returns
    // the second. In the reverse order the 0 entry would win for it.
    for (const ReflectionMap& map : ReflectionMaps) {
        if (map.Threshold <= aShininess) {
            return map.Cubemap;
        }
    }
    return nullptr;
}
