#pragma once

#include <memory>
#include <vector>

namespace Render {
class Cubemap;
class Material;
} // namespace Render

// Lighting and reflection cube maps of a scene, handed to materials by their
// shininess: shinier materials get sharper reflection maps.
class LightingSettings {
public:
    struct ReflectionMap {
        std::shared_ptr<Render::Cubemap> Cubemap;
        float Threshold = 0.0f;
    };

    std::shared_ptr<Render::Cubemap> LightingMap;
    // Searched in list order, so authored from the highest threshold down.
    std::vector<ReflectionMap> ReflectionMaps;

    static bool AppliesTo(const Render::Material& aMaterial);
    void ApplyTo(Render::Material& aMaterial) const;
    void ApplyTo(const std::vector<std::shared_ptr<Render::Material>>& aMaterials) const;
    // The first map whose threshold is at or below the shininess; null when none is.
    std::shared_ptr<Render::Cubemap> GetReflectionMapForShininess(float aShininess) const;
};
