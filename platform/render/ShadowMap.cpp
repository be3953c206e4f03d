/*
 * Draws the depth of a list of casters into a square depth texture. Render first has Create make
 * the texture and framebuffer, or keep them when the size is unchanged and both are live, then
 * clears the depth and draws each caster with one shared depth material. The size stays 0 until
 * creation has fully succeeded.
 */
#include "platform/render/ShadowMap.h"

#include "platform/render/DrawCall.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/Material.h"
#include "platform/render/RenderLog.h"

namespace Render {

bool ShadowMap::Create(int aSize)
{
    if (_size == aSize && _texture.IsLive() && _framebuffer.IsLive())
        return true;
    // Zero until the end, so a failed attempt cannot pass the test above on the next call.
    _size = 0;
    GlClearErrors();
    const GLuint texture = _texture.Create();
    const GLuint framebuffer = _framebuffer.Create();
    if (texture == 0 || framebuffer == 0)
        return false;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, aSize, aSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Depth textures filter only with a comparison; the shaders compare
    // and filter themselves.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has no colour attachment, so colour output and reading are both switched
    // off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete || !GlCheck("ShadowMap::Create")) {
        LogError("Render: the shadow map of " + std::to_string(aSize) + " pixels cannot be made");
        _texture.Reset();
        _framebuffer.Reset();
        return false;
    }
    _size = aSize;
    return true;
}

bool ShadowMap::Render(int aSize, const glm::mat4& aView, const glm::mat4& aProjection,
                       const std::vector<ShadowCaster>& aCasters)
{
    if (!Create(aSize))
        return false;
    // Made on first use and kept; after a failure the next call tries again.
    if (!_material) {
        _material = Material::Create("Hidden/ShadowDepth");
        if (!_material)
            return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, _size, _size);
    // glClear obeys the scissor and the depth mask. Left over from earlier drawing, either could
    // keep old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled offset so lit surfaces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    // The given view and projection take the camera's place, and the depth pass needs no scene
    // lighting.
    PassContext pass;
    pass.view = aView;
    pass.projection = aProjection;
    pass.sceneLighting = false;
    for (const ShadowCaster& caster : aCasters) {
        if (caster.mesh)
            DrawCall::Draw(pass, *caster.mesh, caster.submesh, *_material, caster.model);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return GlCheck("ShadowMap::Render");
}

} // namespace Render
