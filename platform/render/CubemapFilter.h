#pragma once

#include <memory>

namespace Render {

class Cubemap;

// Image-based lighting from a cube map: a copy whose mip levels hold the
// light a surface reflects at rising roughness (level k of n at roughness
// k / (n - 1)) and whose 1x1 level holds the diffuse irradiance, so the
// metallic-roughness shaders read both with one lookup each.
class CubemapFilter {
public:
    // Made once per source cube map and shared while anyone holds it; null
    // for a null source. Pixel edits of the source after the first call are
    // not seen.
    static std::shared_ptr<Cubemap> Prefiltered(const std::shared_ptr<Cubemap>& aSource);
};

} // namespace Render
