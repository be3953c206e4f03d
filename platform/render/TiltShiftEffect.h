#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/render/ImageEffect.h"

#include <memory>

namespace Render {

class Material;

// The miniature look: the picture stays sharp in a band across its middle
// and blurs more and more towards the top and the bottom (shader
// "Hidden/TiltShift", one pass of disc taps whose radius grows with the
// distance from the band).
class TiltShiftEffect : public Engine::ComponentT<TiltShiftEffect, ImageEffect> {
public:
    static constexpr const char* SHADER_NAME = "Hidden/TiltShift";

    static void DescribeProperties(Engine::PropertyTable<TiltShiftEffect> aTable);

    TiltShiftEffect() = default;
    // Copied by its property table (Instantiate).
    TiltShiftEffect(const TiltShiftEffect&) = delete;

    // Half the height of the sharp band, as a share of half the picture (0..1).
    float blurArea = 0.35f;
    // The blur radius at the top and bottom edges, in pixels.
    float maxBlurSize = 6.0f;

    void OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                       const std::shared_ptr<RenderTexture>& aDestination) override;

    void AppendSceneState(SceneRecord& aRecord) const override;

    // Makes the shader known to Shader::Find (once).
    static void RegisterShader();

private:
    std::shared_ptr<Material> _material;
};

} // namespace Render
