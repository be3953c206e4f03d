#pragma once

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Render {

enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// Six square faces sampled by a world-space direction (faces named by the
// engine's axes). Pixel edits reach the GPU on Apply().
class Cubemap : public Texture {
public:
    static std::shared_ptr<Cubemap> Create(int aSize);
    // Every face filled with one colour.
    static std::shared_ptr<Cubemap> CreateSolid(int aSize, const Color& aColor);
    // A sky of three colours: aTop straight up, aHorizon level, aBottom
    // straight down, blended linearly by the height of the direction.
    static std::shared_ptr<Cubemap> CreateGradient(int aSize, const Color& aTop, const Color& aHorizon,
                                                   const Color& aBottom);
    // The unit direction through texel (aX, aY) of a face of aSize, rows from
    // the face's top, as GL samples cube maps.
    static glm::vec3 FaceDirection(CubemapFace aFace, int aX, int aY, int aSize);

    bool IsCube() const override { return true; }

    Color GetPixel(CubemapFace aFace, int aX, int aY) const;
    void SetPixel(CubemapFace aFace, int aX, int aY, const Color& aColor);
    bool SetPixels(CubemapFace aFace, const std::vector<Color>& aPixels);
    bool SetPixels32(CubemapFace aFace, const std::vector<Color32>& aPixels);
    const std::vector<Color32>& GetPixels32(CubemapFace aFace) const;

    // Levels below the faces, each half the size of the one above, down to
    // 1x1 (faces in the order of CubemapFace); sampled with mipmaps. False
    // (logged) when a level has the wrong size.
    bool SetMipLevels(std::vector<std::array<std::vector<Color32>, 6>> aLevels);
    int GetMipLevelCount() const { return static_cast<int>(_mips.size()) + 1; }
    // A face at a level (0 the faces themselves); empty past the last level.
    const std::vector<Color32>& GetMipPixels32(int aLevel, CubemapFace aFace) const;

    bool Apply();
    unsigned GetNativeTexture() override;

private:
    explicit Cubemap(int aSize);

    std::array<std::vector<Color32>, 6> _faces;
    std::vector<std::array<std::vector<Color32>, 6>> _mips;
    GlHandle _texture{GlHandle::Kind::Texture};
    bool _uploaded = false;
};

} // namespace Render
