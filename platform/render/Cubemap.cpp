/*
 * Keeps six square faces of 8-bit pixels in memory, with optional smaller levels, and copies them
 * to a GL cube map. The pixel setters change the memory alone; Apply uploads all faces and levels
 * together. GetNativeTexture calls Apply by itself when there is no GL texture yet or SetMipLevels
 * has run since the last upload, and otherwise renews at most the sampler settings. Objects come
 * from Create, which checks the size before the private constructor allocates.
 */
#include "platform/render/Cubemap.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Render {

std::shared_ptr<Cubemap> Cubemap::Create(int aSize)
{
    if (!GraphicsDevice::IsValidSize(aSize, aSize, "Cubemap"))
        return nullptr;
    // std::make_shared could not reach the private constructor.
    return std::shared_ptr<Cubemap>(new Cubemap(aSize));
}

std::shared_ptr<Cubemap> Cubemap::CreateSolid(int aSize, const Color& aColor)
{
    auto cubemap = Create(aSize);
    if (!cubemap)
        return nullptr;
    for (auto& face : cubemap->_faces)
        std::fill(face.begin(), face.end(), Color32(aColor));
    return cubemap;
}

std::shared_ptr<Cubemap> Cubemap::CreateGradient(int aSize, const Color& aTop, const Color& aHorizon,
                                                 const Color& aBottom)
{
    auto cubemap = Create(aSize);
    if (!cubemap)
        return nullptr;
    for (int face = 0; face < 6; ++face) {
        for (int y = 0; y < aSize; ++y) {
            for (int x = 0; x < aSize; ++x) {
                // The height of a unit direction runs from -1 to 1: 0.25 gives a colour a quarter
                // of the way from horizon to top, -0.25 a quarter of the way from horizon to
                // bottom.
                const float up = FaceDirection(static_cast<CubemapFace>(face), x, y, aSize).y;
                const Color color =
                    up >= 0.0f ? aHorizon + (aTop - aHorizon) * up : aHorizon + (aBottom - aHorizon) * -up;
                cubemap->SetPixel(static_cast<CubemapFace>(face), x, y, color);
            }
        }
    }
    return cubemap;
}

glm::vec3 Cubemap::FaceDirection(CubemapFace aFace, int aX, int aY, int aSize)
{
    // Texel centres are mapped to -1..1 across the face: with a size of 4, column 0 gives -0.75
    // and column 3 gives 0.75. A size of 1 gives 0, so the direction is the axis of the face
    // itself.
    const float s = 2.0f * (static_cast<float>(aX) + 0.5f) / static_cast<float>(aSize) - 1.0f;
    const float t = 2.0f * (static_cast<float>(aY) + 0.5f) / static_cast<float>(aSize) - 1.0f;
    switch (aFace) {
    case CubemapFace::PositiveX:
        return glm::normalize(glm::vec3(1.0f, -t, -s));
    case CubemapFace::NegativeX:
        return glm::normalize(glm::vec3(-1.0f, -t, s));
    case CubemapFace::PositiveY:
        return glm::normalize(glm::vec3(s, 1.0f, t));
    case CubemapFace::NegativeY:
        return glm::normalize(glm::vec3(s, -1.0f, -t));
    case CubemapFace::PositiveZ:
        return glm::normalize(glm::vec3(s, -t, 1.0f));
    case CubemapFace::NegativeZ:
        // Leaves the switch for the return below, so that the function ends in a return whatever
        // the value.
        break;
    }
    return glm::normalize(glm::vec3(-s, -t, -1.0f));
}

Cubemap::Cubemap(int aSize)
{
    _width = aSize;
    _height = aSize;
    _wrapModeU = TextureWrapMode::Clamp;
    _wrapModeV = TextureWrapMode::Clamp;
    for (auto& face : _faces)
        face.assign(static_cast<std::size_t>(aSize) * static_cast<std::size_t>(aSize), Color32(0, 0, 0, 255));
}

Color Cubemap::GetPixel(CubemapFace aFace, int aX, int aY) const
{
    // Reading outside the face gives the nearest edge texel, while SetPixel ignores such a
    // position.
    const int x = std::clamp(aX, 0, _width - 1);
    const int y = std::clamp(aY, 0, _height - 1);
    return _faces[static_cast<std::size_t>(aFace)][static_cast<std::size_t>(y * _width + x)].ToColor();
}

void Cubemap::SetPixel(CubemapFace aFace, int aX, int aY, const Color& aColor)
{
    if (aX < 0 || aY < 0 || aX >= _width || aY >= _height)
        return;
    _faces[static_cast<std::size_t>(aFace)][static_cast<std::size_t>(aY * _width + aX)] = Color32(aColor);
}

bool Cubemap::SetPixels(CubemapFace aFace, const std::vector<Color>& aPixels)
{
    std::vector<Color32> pixels;
    pixels.reserve(aPixels.size());
    for (const Color& color : aPixels)
        pixels.emplace_back(color);
    return SetPixels32(aFace, pixels);
}

bool Cubemap::SetPixels32(CubemapFace aFace, const std::vector<Color32>& aPixels)
{
    auto& face = _faces[static_cast<std::size_t>(aFace)];
    // A face must keep exactly width times height pixels, since Apply hands GL a bare pointer and
    // the indexing in GetPixel counts on it. On a mismatch the old pixels stay.
    if (aPixels.size() != face.size()) {
        LogError("Render: Cubemap::SetPixels: pixel count does not match the face size");
        return false;
    }
    face = aPixels;
    return true;
}

const std::vector<Color32>& Cubemap::GetPixels32(CubemapFace aFace) const
{
    return _faces[static_cast<std::size_t>(aFace)];
}

const std::vector<Color32>& Cubemap::GetMipPixels32(int aLevel, CubemapFace aFace) const
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<Color32> kNone;
    if (aLevel == 0)
        return GetPixels32(aFace);
    if (aLevel < 0 || aLevel > static_cast<int>(_mips.size()))
        return kNone;
    // Level 0 is not stored here, so level 1 is _mips[0]; with three stored levels, 3 is the last
    // that exists.
    return _mips[static_cast<std::size_t>(aLevel - 1)][static_cast<std::size_t>(aFace)];
}

bool Cubemap::SetMipLevels(std::vector<std::array<std::vector<Color32>, 6>> aLevels)
{
    int size = _width;
    for (const auto& level : aLevels) {
        // Halving rounds down and stops at 1: faces of 8 need levels of 4, 2 and 1, faces of 5
        // need 2 and 1.
        size = std::max(size / 2, 1);
        for (const auto& face : level) {
            if (face.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
                LogError("Render: Cubemap::SetMipLevels: a level has the wrong size");
                return false;
            }
        }
    }
    // GL samples with mipmaps only from a complete chain. An empty list passes and takes the
    // levels away again. Nothing is stored before all checks have passed.
    if (!aLevels.empty() && size != 1) {
        LogError("Render: Cubemap::SetMipLevels: the levels do not reach 1x1");
        return false;
    }
    _mips = std::move(aLevels);
    _uploaded = false;
    Touch();
    return true;
}

bool Cubemap::Apply()
{
    if (!GraphicsDevice::Require("Cubemap::Apply"))
        return false;
    GlClearErrors();
    if (!_texture.IsLive())
        _texture.Create();
    glBindTexture(GL_TEXTURE_CUBE_MAP, _texture.Get());
    for (std::size_t face = 0; face < _faces.size(); ++face) {
        // The face targets of GL are consecutive numbers in the order of CubemapFace, so the index
        // can be added to the first one.
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, _width, _height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, _faces[face].data());
    }
    int size = _width;
    for (std::size_t level = 0; level < _mips.size(); ++level) {
        size = std::max(size / 2, 1);
        for (std::size_t face = 0; face < _faces.size(); ++face) {
            // Stored level 0 goes to GL level 1, as the faces themselves take GL level 0.
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), static_cast<GLint>(level + 1),
                         GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, _mips[level][face].data());
        }
    }
    ApplySampler(GL_TEXTURE_CUBE_MAP, !_mips.empty());
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    _uploaded = true;
    Touch();
    return GlCheck("Cubemap::Apply");
}

unsigned Cubemap::GetNativeTexture()
{
    if (!_texture.IsLive() || !_uploaded) {
        if (!Apply())
            return 0;
    } else if (_samplerDirty) {
        // The pixels are already on the GPU; just the filter and wrap settings have to be sent
        // again.
        glBindTexture(GL_TEXTURE_CUBE_MAP, _texture.Get());
        ApplySampler(GL_TEXTURE_CUBE_MAP, !_mips.empty());
        glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    }
    return _texture.Get();
}

} // namespace Render
