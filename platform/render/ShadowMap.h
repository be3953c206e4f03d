#pragma once

#include "platform/render/GlHandle.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace Render {

class Material;
class Mesh;

// One submesh that casts a shadow.
struct ShadowCaster {
    Mesh* mesh = nullptr;
    int submesh = 0;
    glm::mat4 model{1.0f};
};

// A square depth map of shadow casters seen through one view and
// projection; the scene shaders read it as a plain texture (depth in red),
// 1 where nothing was drawn.
class ShadowMap {
public:
    // Sizes the map (a side of aSize pixels) and draws the casters' depth
    // into it. False without a device or when the map cannot be made; the
    // caller then draws without it. Leaves no framebuffer bound.
    bool Render(int aSize, const glm::mat4& aView, const glm::mat4& aProjection,
                const std::vector<ShadowCaster>& aCasters);
    unsigned GetNativeTexture() const { return _texture.Get(); }
    int GetSize() const { return _size; }

private:
    bool Create(int aSize);

    GlHandle _texture{GlHandle::Kind::Texture};
    GlHandle _framebuffer{GlHandle::Kind::Framebuffer};
    int _size = 0;
    std::shared_ptr<Material> _material;
};

} // namespace Render
