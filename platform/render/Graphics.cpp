/*
 * Runs full-screen passes that draw a source texture through a material into a render target or
 * the screen. The public blits differ only in the material and tap offsets they hand to BlitPass,
 * which checks its input, binds the target, resets GL state and draws the shared quad. The culling
 * flag is process-wide state, separate from the blits.
 */
#include "platform/render/Graphics.h"

#include "platform/render/DrawCall.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace Render {

namespace {

// Handing out a reference lets the getter and setter share one flag. It starts false and stays set
// until a caller clears it.
bool& InvertCulling()
{
    static bool invert = false;
    return invert;
}

bool BlitPass(const std::shared_ptr<Texture>& aSource, const std::shared_ptr<RenderTexture>& aDestination,
              Material& aMaterial, const std::vector<glm::vec2>& aOffsets)
{
    if (!GraphicsDevice::Require("Graphics::Blit"))
        return false;
    if (!aSource) {
        LogError("Render: Blit without a source texture");
        return false;
    }
    // Sampling a texture while drawing into it is undefined in GL. A null destination cannot match
    // here, since a null source has already returned.
    if (aSource == aDestination) {
        LogError("Render: Blit source and destination are the same texture");
        return false;
    }
    GlClearErrors();
    // Resolve and upload the source before the destination is bound.
    aSource->GetNativeTexture();
    const bool bound = aDestination ? aDestination->BindForDrawing() : GraphicsDevice::BindScreen();
    if (!bound)
        return false;
    RenderTexture::SetActive(aDestination);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    PassContext pass;
    pass.sceneLighting = false;
    // Turns texel offsets into UV units: for a 256x128 source, offset (1, -1) becomes (0.0039,
    // -0.0078). The max keeps a zero size from dividing by zero.
    const glm::vec2 texel(1.0f / static_cast<float>(std::max(1, aSource->GetWidth())),
                          1.0f / static_cast<float>(std::max(1, aSource->GetHeight())));
    for (std::size_t i = 0; i < pass.tapOffsets.size() && i < aOffsets.size(); ++i)
        pass.tapOffsets[i] = glm::vec4(aOffsets[i] * texel, 0.0f, 0.0f);
    ShaderProperties block;
    block.SetTexture("_MainTex", aSource);
    const bool drawn = DrawCall::Draw(pass, Graphics::GetFullScreenQuad(), 0, aMaterial, glm::mat4(1.0f), &block);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GlCheck stands first so that it still runs when the draw failed.
    return GlCheck("Graphics::Blit") && drawn;
}

} // namespace

bool Graphics::Blit(const std::shared_ptr<Texture>& aSource, const std::shared_ptr<RenderTexture>& aDestination)
{
    // Kept between calls; a failed creation leaves it null, so the next call tries again.
    static std::shared_ptr<Material> copy;
    if (!copy)
        copy = Material::Create("Hidden/BlitCopy");
    return copy && BlitPass(aSource, aDestination, *copy, {});
}

bool Graphics::Blit(const std::shared_ptr<Texture>& aSource, const std::shared_ptr<RenderTexture>& aDestination,
                    Material& aMaterial)
{
    return BlitPass(aSource, aDestination, aMaterial, {});
}

bool Graphics::BlitMultiTap(const std::shared_ptr<Texture>& aSource, const std::shared_ptr<RenderTexture>& aDestination,
                            Material& aMaterial, const std::vector<glm::vec2>& aOffsets)
{
    return BlitPass(aSource, aDestination, aMaterial, aOffsets);
}

bool Graphics::GetInvertCulling()
{
    return InvertCulling();
}

void Graphics::SetInvertCulling(bool aInvert)
{
    InvertCulling() = aInvert;
}

Mesh& Graphics::GetFullScreenQuad()
{
    static const std::shared_ptr<Mesh> quad = Mesh::CreateQuad(2.0f, 2.0f);
    return *quad;
}

} // namespace Render
