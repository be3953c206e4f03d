#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/render/Color.h"
#include "platform/render/ImageEffect.h"

#include <memory>
#include <vector>

namespace Render {

class Material;

// Anti-aliasing as a post-process edge filter on a single-sample image: a
// pixel on a contrast edge is blended along the edge's direction (the
// FXAA approach). On a CPU rasteriser it costs a fraction of multisampling
// and smooths edges at least as well as two samples.
class EdgeSmoothingEffect : public Engine::ComponentT<EdgeSmoothingEffect, ImageEffect> {
public:
    static constexpr const char* SHADER_NAME = "Hidden/EdgeSmoothing";

    EdgeSmoothingEffect() = default;
    // Copied by its property table (Instantiate).
    EdgeSmoothingEffect(const EdgeSmoothingEffect&) = delete;

    void OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                       const std::shared_ptr<RenderTexture>& aDestination) override;

    void AppendSceneState(SceneRecord& aRecord) const override;

    // Makes the filter's shader known to Shader::Find (once).
    static void RegisterShader();
    // Registers and compiles it now, so the first filtered frame does not
    // stall; false when it does not compile.
    static bool PrepareShader();

    // An edge-contrast measure: the squared luma steps between horizontally
    // and vertically adjacent pixels, summed, in units of one black-to-white
    // step. One hard step counts 1, the same edge in two half steps 0.5: a
    // lower value on the same frame means smoother edges.
    static double EdgeContrast(const std::vector<Color32>& aPixels, int aWidth, int aHeight);

private:
    std::shared_ptr<Material> _material;
};

} // namespace Render
