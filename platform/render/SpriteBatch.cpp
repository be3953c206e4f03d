/*
 * Collects quads and triangles on the CPU and draws them together for as long as they share
 * texture, material and state. Begin binds the target and resets the state, the draw methods
 * append vertices, and End draws what is left and releases the target. Flush is the one place
 * where geometry reaches GL; whatever changes the state calls it first, so queued geometry is
 * drawn under the state it was queued with. Scissor, stencil and colour mask are only stored by
 * their setters and applied at the next flush.
 */
#include "platform/render/SpriteBatch.h"

#include "platform/render/DefaultTextures.h"
#include "platform/render/DrawCall.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Render {

SpriteBatch::SpriteBatch() : _mesh(Mesh::Create("SpriteBatch"))
{}

SpriteBatch::~SpriteBatch() = default;

// On failure the batch is not activated. State set before a successful Begin is lost, because
// projection, material, scissor, stencil and colour write all start afresh here.
bool SpriteBatch::Begin(const std::shared_ptr<RenderTexture>& aTarget)
{
    if (!GraphicsDevice::Require("SpriteBatch::Begin"))
        return false;
    if (!_defaultMaterial)
        _defaultMaterial = Material::Create("UI/Default");
    if (!_defaultMaterial)
        return false;
    const bool bound = aTarget ? aTarget->BindForDrawing() : GraphicsDevice::BindScreen();
    if (!bound)
        return false;
    _target = aTarget;
    _targetSize = aTarget ? glm::ivec2(aTarget->GetWidth(), aTarget->GetHeight()) : GraphicsDevice::GetScreenSize();
    // One unit is one pixel, with the origin at the bottom left: on an 800 by 600 target, (400,
    // 300) lands in the centre.
    _projection =
        glm::ortho(0.0f, static_cast<float>(_targetSize.x), 0.0f, static_cast<float>(_targetSize.y), -1.0f, 1.0f);
    _material = _defaultMaterial;
    _texture.reset();
    _scissor = false;
    _stencil = StencilMode::Off;
    _stencilRef = 0;
    _colorWrite = true;
    _drawCalls = 0;
    _active = true;
    // Applied now and not just at the first flush, so that a ClearStencil straight after Begin is
    // not cut by an old scissor.
    ApplyScissorAndStencil();
    return true;
}

// Flush needs the batch still active and the target still held, so both are given up after it. The
// colour mask is opened again because it would also limit later clears.
void SpriteBatch::End()
{
    if (!_active)
        return;
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlCheck("SpriteBatch::End");
    _active = false;
    _target.reset();
    _texture.reset();
}

// Does nothing while inactive or empty, so the setters may call it at any time.
void SpriteBatch::Flush()
{
    if (!_active || _indices.empty())
        return;
    _mesh->Clear();
    _mesh->SetVertices(std::move(_positions));
    _mesh->SetUVs(std::move(_uvs));
    _mesh->SetColors(std::move(_colors));
    _mesh->SetTriangles(std::move(_indices));
    // A moved-from vector has no guaranteed content; clearing makes the next batch start at index
    // 0.
    _positions.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();

    // Drawing elsewhere in between (a texture's first upload) may have bound
    // another target.
    if (_target)
        _target->BindForDrawing();
    else
        GraphicsDevice::BindScreen();
    PassContext pass;
    pass.projection = _projection;
    pass.sceneLighting = false;
    ShaderProperties block;
    // Quads without a texture sample plain white, so they need no shader of their own.
    block.SetTexture("_MainTex", _texture ? _texture : std::shared_ptr<Texture>(DefaultTextures::White()));
    ApplyScissorAndStencil();
    if (DrawCall::Draw(pass, *_mesh, 0, *_material, glm::mat4(1.0f), &block))
        ++_drawCalls;
}

void SpriteBatch::SetProjection(const glm::mat4& aProjection)
{
    Flush();
    _projection = aProjection;
}

// Null goes back to the default material. Materials are compared by pointer, so setting the same
// one again does not break the batch.
void SpriteBatch::SetMaterial(std::shared_ptr<Material> aMaterial)
{
    std::shared_ptr<Material> material = aMaterial ? std::move(aMaterial) : _defaultMaterial;
    if (material != _material) {
        Flush();
        _material = std::move(material);
    }
}

void SpriteBatch::SetScissor(const Engine::Rect& aRect)
{
    Flush();
    _scissor = true;
    _scissorRect = aRect;
}

void SpriteBatch::ClearScissor()
{
    Flush();
    _scissor = false;
}

void SpriteBatch::SetStencil(StencilMode aMode, int aRef)
{
    Flush();
    _stencil = aMode;
    _stencilRef = aRef;
}

void SpriteBatch::SetColorWrite(bool aWrite)
{
    Flush();
    _colorWrite = aWrite;
}

void SpriteBatch::ClearStencil()
{
    if (!_active)
        return;
    Flush();
    // The clear obeys the stencil mask, and Test mode leaves that at 0, which would block it.
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void SpriteBatch::ApplyScissorAndStencil()
{
    if (_scissor) {
        glEnable(GL_SCISSOR_TEST);
        // Rounded outwards so that partly covered pixels stay in: from 10.4 to 20.2 gives x 10 and
        // width 21 - 10 = 11. Negative sizes become 0, since glScissor rejects them.
        const int x = static_cast<int>(std::floor(_scissorRect.x));
        const int y = static_cast<int>(std::floor(_scissorRect.y));
        const int width = std::max(0, static_cast<int>(std::ceil(_scissorRect.GetXMax())) - x);
        const int height = std::max(0, static_cast<int>(std::ceil(_scissorRect.GetYMax())) - y);
        glScissor(x, y, width, height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    switch (_stencil) {
    case StencilMode::Off:
        glDisable(GL_STENCIL_TEST);
        break;
    // Raises pixels from aRef - 1 to aRef. With 2, only pixels already at 1 rise, so a nested mask
    // stays within its parent. A pixel covered twice in one push no longer matches and rises once.
    case StencilMode::Push:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glStencilFunc(GL_EQUAL, _stencilRef - 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
    // Draws only where the mask level equals the reference and leaves the stencil unchanged.
    case StencilMode::Test:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0x00);
        glStencilFunc(GL_EQUAL, _stencilRef, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    // Undoes a push drawn over the same area: with reference 2, pixels at 2 return to 1, and a
    // second cover no longer matches.
    case StencilMode::Pop:
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glStencilFunc(GL_EQUAL, _stencilRef, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
    }
    const GLboolean write = _colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
}

// Must run before vertices are appended, as the queued ones belong to the previous texture.
void SpriteBatch::Prepare(const std::shared_ptr<Texture>& aTexture)
{
    if (aTexture != _texture) {
        Flush();
        _texture = aTexture;
    }
}

// Corners and texture coordinates run in the same order, counter-clockwise from the lower left for
// a rectangle of positive size.
void SpriteBatch::DrawQuad(const std::shared_ptr<Texture>& aTexture, const Engine::Rect& aRect, const Engine::Rect& aUV,
                           const Color& aColor)
{
    const glm::vec3 corners[4] = {{aRect.GetXMin(), aRect.GetYMin(), 0.0f},
                                  {aRect.GetXMax(), aRect.GetYMin(), 0.0f},
                                  {aRect.GetXMax(), aRect.GetYMax(), 0.0f},
                                  {aRect.GetXMin(), aRect.GetYMax(), 0.0f}};
    const glm::vec2 uvs[4] = {{aUV.GetXMin(), aUV.GetYMin()},
                              {aUV.GetXMax(), aUV.GetYMin()},
                              {aUV.GetXMax(), aUV.GetYMax()},
                              {aUV.GetXMin(), aUV.GetYMax()}};
    DrawQuad(aTexture, corners, uvs, aColor);
}

void SpriteBatch::DrawQuad(const std::shared_ptr<Texture>& aTexture, const glm::vec3 aCorners[4],
                           const glm::vec2 aUVs[4], const Color& aColor)
{
    if (!_active) {
        LogError("Render: SpriteBatch::DrawQuad outside Begin/End");
        return;
    }
    Prepare(aTexture);
    // Read after Prepare, which may flush and empty the vertices; an earlier value would point
    // past them.
    const auto base = static_cast<std::uint32_t>(_positions.size());
    for (int i = 0; i < 4; ++i) {
        _positions.push_back(aCorners[i]);
        _uvs.push_back(aUVs[i]);
        _colors.push_back(aColor);
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2. For a second quad in the batch
    // the base is 4, giving 4, 5, 6, 4, 6, 7.
    const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (std::uint32_t index : quad)
        _indices.push_back(base + index);
}

void SpriteBatch::DrawTriangles(const std::shared_ptr<Texture>& aTexture, const std::vector<SpriteVertex>& aVertices,
                                const std::vector<std::uint32_t>& aIndices)
{
    if (!_active) {
        LogError("Render: SpriteBatch::DrawTriangles outside Begin/End");
        return;
    }
    // All indices are checked before anything is queued, so a bad list leaves the batch as it was.
    // Once shifted by the base, a stray index could reach vertices of another shape.
    for (std::uint32_t index : aIndices) {
        if (index >= aVertices.size()) {
            LogError("Render: SpriteBatch::DrawTriangles: index beyond the vertices");
            return;
        }
    }
    Prepare(aTexture);
    const auto base = static_cast<std::uint32_t>(_positions.size());
    for (const SpriteVertex& vertex : aVertices) {
        _positions.push_back(vertex.position);
        _uvs.push_back(vertex.uv);
        _colors.push_back(vertex.color);
    }
    for (std::uint32_t index : aIndices)
        _indices.push_back(base + index);
}

} // namespace Render
