#pragma once

#include "platform/render/ChangeStamp.h"
#include "platform/render/GlHandle.h"

#include <cstdint>

#include <string>

namespace Render {

enum class FilterMode { Point, Bilinear, Trilinear };
// What a coordinate outside 0..1 reads: the texture again, its edge texel,
// or the texture mirrored at every whole coordinate (glTF's MIRRORED_REPEAT).
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Base of everything a shader can sample: 2D textures, cube maps and render
// textures. Shared by std::shared_ptr; identity is the object itself.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& GetName() const { return _name; }
    void SetName(const std::string& aName) { _name = aName; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    FilterMode GetFilterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode aMode);
    // Both axes; GetWrapMode is the U axis's (the one most textures share).
    TextureWrapMode GetWrapMode() const { return _wrapModeU; }
    void SetWrapMode(TextureWrapMode aMode);
    // Each axis on its own (U across, V up the rows); cube maps always clamp.
    TextureWrapMode GetWrapModeU() const { return _wrapModeU; }
    TextureWrapMode GetWrapModeV() const { return _wrapModeV; }
    void SetWrapModeU(TextureWrapMode aMode);
    void SetWrapModeV(TextureWrapMode aMode);

    virtual bool IsCube() const { return false; }
    // The GL name ready for sampling (uploaded or resolved first); 0 when the
    // texture has no GPU side.
    virtual unsigned GetNativeTexture() = 0;

    // New whenever what a shader samples may have changed (pixels uploaded
    // or dropped, sampler changed, a render target drawn into); ChangeStamp.
    std::uint64_t GetChangeStamp() const { return _stamp; }

protected:
    Texture() = default;
    // Applies filter and wrap to the bound texture of aTarget.
    void ApplySampler(unsigned aTarget, bool aHasMipmaps);

    std::string _name;
    int _width = 0;
    int _height = 0;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapModeU = TextureWrapMode::Repeat;
    TextureWrapMode _wrapModeV = TextureWrapMode::Repeat;
    bool _samplerDirty = true;
    std::uint64_t _stamp = ChangeStamp::Next();

    void Touch() { _stamp = ChangeStamp::Next(); }
};

} // namespace Render
