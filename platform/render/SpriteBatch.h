#pragma once

#include "platform/engine/Rect.h"
#include "platform/render/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Render {

class Material;
class Mesh;
class RenderTexture;
class Texture;

struct SpriteVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color{1.0f};
};

// How drawn shapes use the stencil buffer (masks): Push draws the mask
// shape, raising the stencil from aRef − 1 to aRef where it covers; Test
// draws only where the stencil equals aRef; Pop draws the mask shape again,
// lowering aRef back to aRef − 1.
enum class StencilMode { Off, Push, Test, Pop };

// Immediate textured triangles in screen space for the UI: batched by
// texture, material and state, drawn with "UI/Default" (texture × vertex
// colour × "_Color", alpha blended) unless a material is set. Coordinates are
// pixels of the target from its bottom-left corner unless a projection is set.
class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Binds aTarget (null: the screen) and resets projection, material,
    // scissor and stencil. False without a device or target.
    bool Begin(const std::shared_ptr<RenderTexture>& aTarget = nullptr);
    // Draws what is pending and leaves GL state clean.
    void End();
    void Flush();

    glm::ivec2 GetTargetSize() const { return _targetSize; }
    void SetProjection(const glm::mat4& aProjection);
    // Null: "UI/Default".
    void SetMaterial(std::shared_ptr<Material> aMaterial);
    // In target pixels; nothing outside is drawn.
    void SetScissor(const Engine::Rect& aRect);
    void ClearScissor();
    void SetStencil(StencilMode aMode, int aRef);
    // Off: shapes change only the stencil (hidden mask graphics).
    void SetColorWrite(bool aWrite);
    // Clears the target's stencil to 0.
    void ClearStencil();

    // Texture null: white. aUV in texture coordinates.
    void DrawQuad(const std::shared_ptr<Texture>& aTexture, const Engine::Rect& aRect,
                  const Engine::Rect& aUV = {0.0f, 0.0f, 1.0f, 1.0f}, const Color& aColor = Color(1.0f));
    // Corners bottom-left, bottom-right, top-right, top-left.
    void DrawQuad(const std::shared_ptr<Texture>& aTexture, const glm::vec3 aCorners[4], const glm::vec2 aUVs[4],
                  const Color& aColor);
    void DrawTriangles(const std::shared_ptr<Texture>& aTexture, const std::vector<SpriteVertex>& aVertices,
                       const std::vector<std::uint32_t>& aIndices);

    // Draw calls since Begin.
    int GetDrawCallCount() const { return _drawCalls; }

private:
    void Prepare(const std::shared_ptr<Texture>& aTexture);
    void ApplyScissorAndStencil();

    std::shared_ptr<RenderTexture> _target;
    bool _active = false;
    glm::ivec2 _targetSize{0};
    glm::mat4 _projection{1.0f};
    std::shared_ptr<Material> _defaultMaterial;
    std::shared_ptr<Material> _material;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<Mesh> _mesh;
    std::vector<glm::vec3> _positions;
    std::vector<glm::vec2> _uvs;
    std::vector<glm::vec4> _colors;
    std::vector<std::uint32_t> _indices;
    bool _scissor = false;
    Engine::Rect _scissorRect;
    StencilMode _stencil = StencilMode::Off;
    int _stencilRef = 0;
    bool _colorWrite = true;
    int _drawCalls = 0;
};

} // namespace Render
