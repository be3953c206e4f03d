#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Render {

class Material;
class Mesh;
class RenderTexture;
class Texture;

// Full-screen passes and global draw state.
class Graphics {
public:
    // Copies aSource into aDestination (null: the screen), scaling to fit,
    // and makes the destination the active target.
    static bool Blit(const std::shared_ptr<Texture>& aSource, const std::shared_ptr<RenderTexture>& aDestination);
    // Draws through aMaterial with aSource as its "_MainTex" (the material
    // itself keeps its own value).
    static bool Blit(const std::shared_ptr<Texture>& aSource, const std::shared_ptr<RenderTexture>& aDestination,
                     Material& aMaterial);
    // As Blit, handing the shader four tap offsets in texels of the source.
    static bool BlitMultiTap(const std::shared_ptr<Texture>& aSource,
                             const std::shared_ptr<RenderTexture>& aDestination, Material& aMaterial,
                             const std::vector<glm::vec2>& aOffsets);

    // Swaps which faces count as front for everything drawn while set (views
    // through a mirror).
    static bool GetInvertCulling();
    static void SetInvertCulling(bool aInvert);

    // Clip-space quad from (-1, -1) to (1, 1).
    static Mesh& GetFullScreenQuad();
};

} // namespace Render
