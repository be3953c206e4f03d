#pragma once

#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace Render {

// An off-screen colour target (8-bit RGBA) with an optional depth buffer of
// 16 or 24 bits (24 comes with 8 bits of stencil; 32 is taken as 24) and
// optional multisampling. Multisampled contents are resolved into the
// sampled texture on first read after drawing.
class RenderTexture : public Texture {
public:
    // Null (and a logged error) for a bad size or depth; the GPU side is
    // made by Create() or on first use.
    static std::shared_ptr<RenderTexture> Make(int aWidth, int aHeight, int aDepth = 24, int aAntiAliasing = 1);
    ~RenderTexture() override;

    int GetDepth() const { return _depth; }
    int GetAntiAliasing() const { return _antiAliasing; }
    // Samples actually in use (limited by the device).
    int GetSamples() const { return _samples; }

    bool Create();
    void Release();
    bool IsCreated() const;
    // Contents may be thrown away; the next draw starts from a cleared target.
    void DiscardContents();

    // Binds the target for drawing and sets the viewport to all of it.
    bool BindForDrawing();
    // Binds the (resolved) colour for glReadPixels / blit reads.
    bool BindForReading();
    // Marks the colour as changed by drawing (needs a resolve when multisampled).
    void MarkDrawn() { _needsResolve = _samples > 1; }

    unsigned GetNativeTexture() override;

    // The target of draws and reads that name none: null means the screen.
    static std::shared_ptr<RenderTexture> GetActive();
    static void SetActive(std::shared_ptr<RenderTexture> aTexture);

    // Pool of reusable targets. A temporary is reused for an equal request
    // once released; unused ones are freed after a while.
    static std::shared_ptr<RenderTexture> GetTemporary(int aWidth, int aHeight, int aDepth = 0, int aAntiAliasing = 1);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& aTexture);
    // Frees released temporaries that have not been asked for in aFrames calls
    // of this function (the renderer calls it once a frame).
    static void CollectTemporaries(int aFrames = 15);
    static void ClearTemporaries();
    static std::size_t GetTemporaryCount();

private:
    RenderTexture(int aWidth, int aHeight, int aDepth, int aAntiAliasing);
    bool Resolve();

    int _depth;
    int _antiAliasing;
    int _samples = 1;
    bool _needsResolve = false;
    GlHandle _texture{GlHandle::Kind::Texture};
    GlHandle _framebuffer{GlHandle::Kind::Framebuffer};
    GlHandle _depthBuffer{GlHandle::Kind::Renderbuffer};
    GlHandle _msaaFramebuffer{GlHandle::Kind::Framebuffer};
    GlHandle _msaaColor{GlHandle::Kind::Renderbuffer};
};

} // namespace Render
