/*
 * Keeps a texture's filter and wrap settings and turns them into GL sampler parameters. The
 * setters make no GL calls: a real change takes a new change stamp and raises _samplerDirty, and
 * ApplySampler later writes the state to whatever texture is bound to the target and lowers the
 * flag.
 */
#include "platform/render/Texture.h"

#include "platform/render/GlHeaders.h"

namespace Render {

void Texture::SetFilterMode(FilterMode aMode)
{
    if (aMode != _filterMode)
        Touch();
    // The old flag is kept in the expression, so setting the same value again does not lose a
    // change still waiting to be applied.
    _samplerDirty = _samplerDirty || aMode != _filterMode;
    _filterMode = aMode;
}

void Texture::SetWrapMode(TextureWrapMode aMode)
{
    SetWrapModeU(aMode);
    SetWrapModeV(aMode);
}

void Texture::SetWrapModeU(TextureWrapMode aMode)
{
    if (aMode != _wrapModeU)
        Touch();
    _samplerDirty = _samplerDirty || aMode != _wrapModeU;
    _wrapModeU = aMode;
}

void Texture::SetWrapModeV(TextureWrapMode aMode)
{
    if (aMode != _wrapModeV)
        Touch();
    _samplerDirty = _samplerDirty || aMode != _wrapModeV;
    _wrapModeV = aMode;
}

namespace {

GLint GlWrap(TextureWrapMode aMode)
{
    switch (aMode) {
    case TextureWrapMode::Repeat:
        return GL_REPEAT;
    case TextureWrapMode::Mirror:
        return GL_MIRRORED_REPEAT;
    case TextureWrapMode::Clamp:
        break;
    }
    return GL_CLAMP_TO_EDGE;
}

} // namespace

void Texture::ApplySampler(unsigned aTarget, bool aHasMipmaps)
{
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    switch (_filterMode) {
    case FilterMode::Point:
        // A mipmap filter on a texture without mip levels would make it incomplete in GL, so the
        // plain filter is used there. Magnification never reads mip levels.
        minFilter = aHasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
        break;
    case FilterMode::Bilinear:
        minFilter = aHasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        break;
    case FilterMode::Trilinear:
        minFilter = aHasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        break;
    }
    // Cube maps always clamp, or their seams show.
    glTexParameteri(aTarget, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(aTarget, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(aTarget, GL_TEXTURE_WRAP_S, IsCube() ? GL_CLAMP_TO_EDGE : GlWrap(_wrapModeU));
    glTexParameteri(aTarget, GL_TEXTURE_WRAP_T, IsCube() ? GL_CLAMP_TO_EDGE : GlWrap(_wrapModeV));
    if (IsCube())
        glTexParameteri(aTarget, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    _samplerDirty = false;
}

} // namespace Render
