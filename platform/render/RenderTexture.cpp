/*
 * Keeps off-screen targets whose GL objects are made on first use, and a pool that hands
 * equal-sized ones out again. Drawing goes through BindForDrawing, which creates the target if
 * needed and marks it as drawn; BindForReading and GetNativeTexture then resolve multisampled
 * colour before giving it out. With multisampling, draws land in one framebuffer and reads come
 * from another, so code that picks a framebuffer must check _samples. The pool and the active
 * target are process-wide state, and both hold shared ownership of their textures.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"

#include <algorithm>

namespace Render {

namespace {

// The texture is never null: GetTemporary adds an entry only after Make succeeded.
struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
    int idleFrames = 0;
};

std::vector<PoolEntry>& Pool()
{
    static std::vector<PoolEntry> pool;
    return pool;
}

// This reference keeps the active target alive even after the pool has dropped it.
std::shared_ptr<RenderTexture>& Active()
{
    static std::shared_ptr<RenderTexture> active;
    return active;
}

bool IsValidDepth(int aDepth)
{
    return aDepth == 0 || aDepth == 16 || aDepth == 24 || aDepth == 32;
}

// Creating and resolving may happen in the middle of a draw (a texture first
// sampled there); the caller's framebuffer bindings survive it.
class FramebufferGuard {
public:
    // Draw and read bindings are saved apart because binding GL_FRAMEBUFFER overwrites both.
    // Texture bindings are not covered.
    FramebufferGuard()
    {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_draw);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_read);
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &_renderbuffer);
    }
    ~FramebufferGuard()
    {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_draw));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_read));
        glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(_renderbuffer));
    }
    FramebufferGuard(const FramebufferGuard&) = delete;
    FramebufferGuard& operator=(const FramebufferGuard&) = delete;

private:
    GLint _draw = 0;
    GLint _read = 0;
    GLint _renderbuffer = 0;
};

bool IsValidAntiAliasing(int aSamples)
{
    return aSamples == 1 || aSamples == 2 || aSamples == 4 || aSamples == 8;
}

} // namespace

std::shared_ptr<RenderTexture> RenderTexture::Make(int aWidth, int aHeight, int aDepth, int aAntiAliasing)
{
    if (!GraphicsDevice::IsValidSize(aWidth, aHeight, "RenderTexture"))
        return nullptr;
    if (!IsValidDepth(aDepth)) {
        LogError("Render: RenderTexture depth must be 0, 16, 24 or 32, not " + std::to_string(aDepth));
        return nullptr;
    }
    if (!IsValidAntiAliasing(aAntiAliasing)) {
        LogError("Render: RenderTexture anti-aliasing must be 1, 2, 4 or 8, not " + std::to_string(aAntiAliasing));
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<RenderTexture>(new RenderTexture(aWidth, aHeight, aDepth, aAntiAliasing));
}

RenderTexture::RenderTexture(int aWidth, int aHeight, int aDepth, int aAntiAliasing)
    : _depth(aDepth), _antiAliasing(aAntiAliasing)
{
    // Size and wrap modes are members of the base class, so they cannot go in the initialiser
    // list.
    _width = aWidth;
    _height = aHeight;
    _wrapModeU = TextureWrapMode::Clamp;
    _wrapModeV = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::IsCreated() const
{
    return _framebuffer.IsLive();
}

bool RenderTexture::Create()
{
    if (IsCreated())
        return true;
    if (!GraphicsDevice::Require("RenderTexture::Create"))
        return false;
    GlClearErrors();
    FramebufferGuard guard;

    // A request for 8 samples on a device that allows 4 gives 4; a reported maximum of 0 still
    // gives 1. _antiAliasing keeps the requested value.
    _samples = std::min(_antiAliasing, std::max(1, GraphicsDevice::GetMaxSamples()));
    // Depths 24 and 32 share one format here. Depth 0 picks it too, but no depth buffer is made
    // for it below.
    const GLenum depthFormat = _depth == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
    const GLenum depthAttachment = _depth == 16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT;

    glBindTexture(GL_TEXTURE_2D, _texture.Create());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampler(GL_TEXTURE_2D, false);
    glBindTexture(GL_TEXTURE_2D, 0);

    // This framebuffer holds the sampled texture. With multisampling, _msaaFramebuffer is bound
    // after it and stays bound, so the depth buffer below attaches to that one.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Get(), 0);
    if (_samples > 1) {
        glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor.Create());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _width, _height);
        glBindFramebuffer(GL_FRAMEBUFFER, _msaaFramebuffer.Create());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor.Get());
    }
    if (_depth > 0) {
        // The depth buffer lives with whichever framebuffer is drawn into.
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer.Create());
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        if (_samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, depthFormat, _width, _height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, _depthBuffer.Get());
    }
    // Checks the framebuffer bound last, the one draws go to; with multisampling the resolve
    // target is checked as well.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (_samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
        complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    const bool clean = GlCheck("RenderTexture::Create");
    if (!complete || !clean) {
        LogError("Render: RenderTexture " + std::to_string(_width) + "x" + std::to_string(_height) +
                 " could not be created");
        // IsCreated looks only at _framebuffer, which exists by now even when incomplete. Without
        // this, a failed target would pass as created on the next call.
        Release();
        return false;
    }
    _needsResolve = false;
    return true;
}

// Size, depth and requested samples stay, so a later Create or first use builds the target again,
// without its old contents.
void RenderTexture::Release()
{
    Touch();
    _framebuffer.Reset();
    _msaaFramebuffer.Reset();
    _msaaColor.Reset();
    _depthBuffer.Reset();
    _texture.Reset();
    _needsResolve = false;
}

void RenderTexture::DiscardContents()
{
    if (!IsCreated())
        return;
    Touch();
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    FramebufferGuard guard;
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _msaaFramebuffer.Get() : _framebuffer.Get());
    // The count takes a prefix of the array: depth 0 gives 1 (colour), 16 gives 2 (no stencil), 24
    // or 32 gives 3.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, _depth == 16 ? 2 : (_depth > 0 ? 3 : 1), attachments);
    // The discarded samples must not be copied over the texture by the next read.
    _needsResolve = false;
    GlCheck("RenderTexture::DiscardContents");
}

bool RenderTexture::BindForDrawing()
{
    if (!Create())
        return false;
    Touch();
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _msaaFramebuffer.Get() : _framebuffer.Get());
    glViewport(0, 0, _width, _height);
    // Set ahead of the draws. If the target is read and then drawn into while still bound,
    // MarkDrawn must be called again, since the read cleared the flag.
    MarkDrawn();
    return true;
}

bool RenderTexture::Resolve()
{
    // The flag is set only when _samples is above 1, so _msaaFramebuffer exists past this point.
    if (!_needsResolve)
        return true;
    _needsResolve = false;
    FramebufferGuard guard;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer.Get());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return GlCheck("RenderTexture::Resolve");
}

bool RenderTexture::BindForReading()
{
    if (!Create() || !Resolve())
        return false;
    // Bound after Resolve, whose guard puts the earlier read binding back. The draw binding is
    // left alone.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Get());
    return true;
}

unsigned RenderTexture::GetNativeTexture()
{
    if (!Create() || !Resolve())
        return 0;
    if (_samplerDirty) {
        // This leaves no 2D texture bound on the active unit, so callers should get the name
        // before binding their own texture there.
        glBindTexture(GL_TEXTURE_2D, _texture.Get());
        ApplySampler(GL_TEXTURE_2D, false);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return _texture.Get();
}

std::shared_ptr<RenderTexture> RenderTexture::GetActive()
{
    return Active();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> aTexture)
{
    // Only records the target; no framebuffer is bound here.
    Active() = std::move(aTexture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int aWidth, int aHeight, int aDepth, int aAntiAliasing)
{
    for (PoolEntry& entry : Pool()) {
        const RenderTexture& texture = *entry.texture;
        // Compares requested values, not the samples in use, so a request for 8 finds its match
        // even where the device gave 4. Depths 24 and 32 do not match each other.
        if (!entry.inUse && texture._width == aWidth && texture._height == aHeight && texture._depth == aDepth &&
            texture._antiAliasing == aAntiAliasing) {
            entry.inUse = true;
            entry.idleFrames = 0;
            // The previous user may have changed these. The pixels are not reset, so a reused
            // target can still show old contents.
            entry.texture->SetFilterMode(FilterMode::Bilinear);
            entry.texture->SetWrapMode(TextureWrapMode::Clamp);
            return entry.texture;
        }
    }
    std::shared_ptr<RenderTexture> texture = Make(aWidth, aHeight, aDepth, aAntiAliasing);
    if (!texture)
        return nullptr;
    texture->SetName("TempBuffer " + std::to_string(Pool().size()) + " " + std::to_string(aWidth) + "x" +
                     std::to_string(aHeight));
    Pool().push_back({texture, true, 0});
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& aTexture)
{
    if (!aTexture)
        return;
    for (PoolEntry& entry : Pool()) {
        if (entry.texture == aTexture) {
            // The texture stays in the pool with its GL objects. The caller must stop using it, as
            // the next equal request may get the same one.
            entry.inUse = false;
            entry.idleFrames = 0;
            return;
        }
    }
    LogWarning("Render: ReleaseTemporary of a texture that is not a temporary: " + aTexture->GetName());
}

void RenderTexture::CollectTemporaries(int aFrames)
{
    std::vector<PoolEntry>& pool = Pool();
    for (PoolEntry& entry : pool) {
        if (!entry.inUse)
            ++entry.idleFrames;
    }
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](const PoolEntry& aEntry) {
                                  // Idle frames are counted before this test, so with aFrames 15 a
                                  // released texture goes on the 16th call. The active target is
                                  // spared however long it has been idle.
                                  return !aEntry.inUse && aEntry.idleFrames > aFrames && aEntry.texture != Active();
                              }),
               pool.end());
}

void RenderTexture::ClearTemporaries()
{
    // Drops entries in use as well. Their holders keep the textures alive, but a later
    // ReleaseTemporary no longer finds them and logs a warning.
    Pool().clear();
}

std::size_t RenderTexture::GetTemporaryCount()
{
    // Counts temporaries in use and idle ones alike.
    return Pool().size();
}

} // namespace Render
