#include "platform/render/Texture.h"

#include "platform/render/GlHeaders.h"

namespace Render {

void Texture::SetFilterMode(FilterMode aMode)
{
    _samplerDirty = _samplerDirty || aMode != _filterMode;
    _filterMode = aMode;
}

void Texture::SetWrapMode(TextureWrapMode aMode)
{
    _samplerDirty = _samplerDirty || aMode != _wrapMode;
    _wrapMode = aMode;
}

void Texture::ApplySampler(unsigned aTarget, bool aHasMipmaps)
{
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    switch (_filterMode) {
    case FilterMode::Point:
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
    const GLint wrap = (_wrapMode == TextureWrapMode::Repeat && !IsCube()) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(aTarget, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(aTarget, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(aTarget, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(aTarget, GL_TEXTURE_WRAP_T, wrap);
    if (IsCube())
        glTexParameteri(aTarget, GL_TEXTURE_WRAP_R, wrap);
    _samplerDirty = false;
}

} // namespace Render
