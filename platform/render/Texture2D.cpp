/*
 * Keeps a texture's pixels on the CPU and mirrors them to a GL texture on request. Loading decodes
 * bytes to an image and copies that into a new texture; edits touch only _pixels, and Apply
 * uploads them. GetNativeTexture uploads by itself only when there is no finished upload, so later
 * edits need an explicit Apply. Operations that change the size drop the GL texture, which lets
 * Apply reuse existing storage whenever the handle is still live. Once _readable is false the
 * pixels are gone, and CheckReadable guards the methods that need them.
 */
#include "platform/render/Texture2D.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Render {

std::shared_ptr<Texture2D> Texture2D::Create(int aWidth, int aHeight, TextureFormat aFormat, bool aMipChain)
{
    if (!GraphicsDevice::IsValidSize(aWidth, aHeight, "Texture2D"))
        return nullptr;
    // The constructor is private, which std::make_shared could not call.
    return std::shared_ptr<Texture2D>(new Texture2D(aWidth, aHeight, aFormat, aMipChain));
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const ImageData& aImage)
{
    auto texture =
        Create(aImage.width, aImage.height, aImage.channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    if (!texture)
        return nullptr;
    const std::size_t count = texture->_pixels.size();
    // Checked before the copy, which reads by offset: a 2x2 image with 3 channels must bring
    // exactly 12 bytes.
    if (aImage.pixels.size() != count * static_cast<std::size_t>(aImage.channels)) {
        LogError("Render: Texture2D from image: pixel buffer does not match the image size");
        return nullptr;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = aImage.pixels.data() + i * static_cast<std::size_t>(aImage.channels);
        texture->_pixels[i] = Color32(p[0], p[1], p[2], aImage.channels == 4 ? p[3] : 255);
    }
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromBytes(const std::vector<std::uint8_t>& aBytes)
{
    ImageData image;
    // JPEG has no alpha, so it is decoded to 3 channels and FromImage makes it RGB24; other data
    // gets 4 channels and becomes RGBA32.
    if (!ImageFile::Decode(aBytes, image, ImageFile::IsJpeg(aBytes.data(), aBytes.size()) ? 3 : 4))
        return nullptr;
    return FromImage(image);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& aPath)
{
    std::vector<std::uint8_t> bytes;
    if (!ImageFile::ReadBytes(aPath, bytes))
        return nullptr;
    auto texture = LoadFromBytes(bytes);
    if (!texture) {
        LogError("Render: texture could not be loaded: " + aPath);
        return nullptr;
    }
    return texture;
}

// New pixels are black, opaque for RGB24 and fully transparent for RGBA32. The vector is sized
// from the arguments because the base class's _width and _height are set only in the body.
Texture2D::Texture2D(int aWidth, int aHeight, TextureFormat aFormat, bool aMipChain)
    : _format(aFormat), _mipChain(aMipChain),
      _pixels(static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight),
              aFormat == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0))
{
    _width = aWidth;
    _height = aHeight;
}

// Clamps to the nearest edge pixel, which GetPixelBilinear relies on for neighbours outside the
// texture. In a 4x4 texture (-1, 5) becomes (0, 3), index 12.
std::size_t Texture2D::Index(int aX, int aY) const
{
    const int x = std::clamp(aX, 0, _width - 1);
    const int y = std::clamp(aY, 0, _height - 1);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

// Keeps the rule that RGB24 pixels have alpha 255. The upload is RGBA for both formats, so a
// shader would otherwise see whatever alpha the caller passed in.
void Texture2D::ForceOpaqueIfRgb()
{
    if (_format != TextureFormat::RGB24)
        return;
    for (Color32& pixel : _pixels)
        pixel.a = 255;
}

Color Texture2D::GetPixel(int aX, int aY) const
{
    return GetPixel32(aX, aY).ToColor();
}

bool Texture2D::CheckReadable(const char* aWhat) const
{
    if (!_readable)
        LogError(std::string("Render: Texture2D::") + aWhat + ": the texture is not readable");
    return _readable;
}

Color32 Texture2D::GetPixel32(int aX, int aY) const
{
    if (!CheckReadable("GetPixel"))
        return Color32(0, 0, 0, 0);
    return _pixels[Index(aX, aY)];
}

Color Texture2D::GetPixelBilinear(float aU, float aV) const
{
    // Pixel centres lie at half coordinates, hence the shift by 0.5. At width 4, u = 0.5 gives x =
    // 1.5, an even mix of pixels 1 and 2.
    const float x = std::clamp(aU, 0.0f, 1.0f) * static_cast<float>(_width) - 0.5f;
    const float y = std::clamp(aV, 0.0f, 1.0f) * static_cast<float>(_height) - 0.5f;
    // A plain cast would round towards zero: at u = 0, x is -0.5 and must give x0 = -1 with fx =
    // 0.5, where both neighbours clamp to pixel 0.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const Color bottom = glm::mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
    const Color top = glm::mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
    return glm::mix(bottom, top, fy);
}

std::vector<Color> Texture2D::GetPixels() const
{
    std::vector<Color> pixels;
    if (!CheckReadable("GetPixels"))
        return pixels;
    pixels.reserve(_pixels.size());
    for (const Color32& pixel : _pixels)
        pixels.push_back(pixel.ToColor());
    return pixels;
}

void Texture2D::SetPixel(int aX, int aY, const Color& aColor)
{
    SetPixel32(aX, aY, Color32(aColor));
}

void Texture2D::SetPixel32(int aX, int aY, const Color32& aColor)
{
    // Writes outside the texture are dropped without a log, unlike reads, which clamp. The range
    // test also comes first because Index would otherwise redirect the write to an edge pixel.
    if (aX < 0 || aY < 0 || aX >= _width || aY >= _height || !CheckReadable("SetPixel"))
        return;
    Color32& pixel = _pixels[Index(aX, aY)];
    pixel = aColor;
    if (_format == TextureFormat::RGB24)
        pixel.a = 255;
}

bool Texture2D::SetPixels(const std::vector<Color>& aPixels)
{
    if (!CheckReadable("SetPixels"))
        return false;
    if (aPixels.size() != _pixels.size()) {
        LogError("Render: Texture2D::SetPixels: " + std::to_string(aPixels.size()) + " pixels for a " +
                 std::to_string(_width) + "x" + std::to_string(_height) + " texture");
        return false;
    }
    for (std::size_t i = 0; i < aPixels.size(); ++i)
        _pixels[i] = Color32(aPixels[i]);
    ForceOpaqueIfRgb();
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& aPixels)
{
    if (!CheckReadable("SetPixels32"))
        return false;
    if (aPixels.size() != _pixels.size()) {
        LogError("Render: Texture2D::SetPixels32: " + std::to_string(aPixels.size()) + " pixels for a " +
                 std::to_string(_width) + "x" + std::to_string(_height) + " texture");
        return false;
    }
    _pixels = aPixels;
    ForceOpaqueIfRgb();
    return true;
}

bool Texture2D::SetPixels32(int aX, int aY, int aWidth, int aHeight, const std::vector<Color32>& aPixels)
{
    if (!CheckReadable("SetPixels32"))
        return false;
    // A block with a zero side and an empty array passes this test and changes nothing.
    if (aX < 0 || aY < 0 || aWidth < 0 || aHeight < 0 || aX + aWidth > _width || aY + aHeight > _height ||
        aPixels.size() != static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight)) {
        LogError("Render: Texture2D::SetPixels32: block does not fit the texture");
        return false;
    }
    for (int row = 0; row < aHeight; ++row) {
        // Block rows are packed aWidth apart, texture rows _width apart, so each row is copied on
        // its own.
        std::copy_n(aPixels.begin() + static_cast<std::ptrdiff_t>(row) * aWidth, aWidth,
                    _pixels.begin() + static_cast<std::ptrdiff_t>(Index(aX, aY + row)));
    }
    ForceOpaqueIfRgb();
    return true;
}

bool Texture2D::Apply(bool aUpdateMipmaps, bool aMakeNoLongerReadable)
{
    if (!CheckReadable("Apply") || !GraphicsDevice::Require("Texture2D::Apply"))
        return false;
    // GL errors stay set until they are read, so old ones are cleared first; otherwise the check
    // at the end could blame this upload for them.
    GlClearErrors();
    const bool fresh = !_texture.IsLive();
    if (fresh)
        _texture.Create();
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Storage is allocated only for a new handle. Overwriting in place is valid because Resize,
    // Scale and LoadImage reset the handle, so a live one still has the current size.
    if (fresh)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    // A new texture gets its mip levels even when aUpdateMipmaps is false, since the mipmap
    // filters need a complete chain. On later uploads false leaves the smaller levels with their
    // old content.
    if (_mipChain && (aUpdateMipmaps || fresh))
        glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampler(GL_TEXTURE_2D, _mipChain);
    glBindTexture(GL_TEXTURE_2D, 0);
    _uploaded = true;
    Touch();
    const bool uploaded = GlCheck("Texture2D::Apply");
    if (uploaded && aMakeNoLongerReadable) {
        // Swapping with an empty vector frees the memory, which clear() need not do. This waits
        // for a successful check, so a failed upload keeps the pixels for another try.
        std::vector<Color32>().swap(_pixels);
        _readable = false;
    }
    return uploaded;
}

unsigned Texture2D::GetNativeTexture()
{
    if (!_texture.IsLive() || !_uploaded) {
        // Without its pixels a texture cannot be uploaded again.
        if (!_readable || !Apply(true))
            return 0;
    } else if (_samplerDirty) {
        // A filter or wrap change needs only new parameters, not new pixels, so it also works
        // after the CPU copy was freed.
        glBindTexture(GL_TEXTURE_2D, _texture.Get());
        ApplySampler(GL_TEXTURE_2D, _mipChain);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    return _texture.Get();
}

bool Texture2D::ReadPixels(int aX, int aY, int aWidth, int aHeight, int aDestX, int aDestY)
{
    if (!GraphicsDevice::Require("Texture2D::ReadPixels"))
        return false;
    std::shared_ptr<RenderTexture> source = RenderTexture::GetActive();
    const glm::ivec2 sourceSize =
        source ? glm::ivec2(source->GetWidth(), source->GetHeight()) : GraphicsDevice::GetScreenSize();
    if (aWidth <= 0 || aHeight <= 0 || aX < 0 || aY < 0 || aX + aWidth > sourceSize.x || aY + aHeight > sourceSize.y) {
        LogError("Render: ReadPixels: rectangle (" + std::to_string(aX) + ", " + std::to_string(aY) + ", " +
                 std::to_string(aWidth) + ", " + std::to_string(aHeight) + ") is outside the " +
                 std::to_string(sourceSize.x) + "x" + std::to_string(sourceSize.y) + " target");
        return false;
    }
    // Both rectangles are checked before any GL work, so a bad destination costs no read back from
    // the GPU.
    if (aDestX < 0 || aDestY < 0 || aDestX + aWidth > _width || aDestY + aHeight > _height) {
        LogError("Render: ReadPixels: destination does not fit the texture");
        return false;
    }
    GlClearErrors();
    const bool bound = source ? source->BindForReading() : GraphicsDevice::BindScreenForReading();
    if (!bound)
        return false;
    std::vector<Color32> block(static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(aX, aY, aWidth, aHeight, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    // Unbound before the error check, so a failed read does not leave the source framebuffer bound
    // either.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!GlCheck("Texture2D::ReadPixels"))
        return false;
    // Going through SetPixels32 adds the readable check and sets alpha to 255 for RGB24, whatever
    // alpha the target held.
    return SetPixels32(aDestX, aDestY, aWidth, aHeight, block);
}

bool Texture2D::Resize(int aWidth, int aHeight)
{
    if (!GraphicsDevice::IsValidSize(aWidth, aHeight, "Texture2D::Resize"))
        return false;
    _width = aWidth;
    _height = aHeight;
    _pixels.assign(static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight),
                   _format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0));
    // The fresh pixels make the texture usable again even if Apply had given up the old ones.
    _readable = true;
    _texture.Reset();
    _uploaded = false;
    Touch();
    return true;
}

bool Texture2D::Scale(int aWidth, int aHeight)
{
    // Unlike Resize, this needs the old content, so a texture whose pixels were freed is refused.
    if (!GraphicsDevice::IsValidSize(aWidth, aHeight, "Texture2D::Scale") || !CheckReadable("Scale"))
        return false;
    std::vector<Color32> scaled(static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight));
    for (int y = 0; y < aHeight; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(aHeight);
        for (int x = 0; x < aWidth; ++x) {
            // Samples at the centre of each new pixel. From width 4 to 2, x = 0 gives u = 0.25,
            // which lands midway between old pixels 0 and 1.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(aWidth);
            scaled[static_cast<std::size_t>(y) * static_cast<std::size_t>(aWidth) + static_cast<std::size_t>(x)] =
                Color32(GetPixelBilinear(u, v));
        }
    }
    // Size and pixels change only after the loop, because GetPixelBilinear reads the old ones
    // through these members.
    _width = aWidth;
    _height = aHeight;
    _pixels = std::move(scaled);
    _texture.Reset();
    _uploaded = false;
    Touch();
    return true;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& aBytes)
{
    // Decodes into a separate texture first, so bytes that fail to decode leave this one
    // unchanged. Size, format and pixels are taken over; the mip chain setting, name, filter and
    // wrap modes stay.
    auto loaded = LoadFromBytes(aBytes);
    if (!loaded)
        return false;
    _width = loaded->_width;
    _height = loaded->_height;
    _format = loaded->_format;
    _pixels = std::move(loaded->_pixels);
    _readable = true;
    _texture.Reset();
    _uploaded = false;
    Touch();
    return true;
}

// aChannels must be 3 or 4: three colour bytes are written per pixel, and alpha only for 4. An
// unreadable texture gives a default ImageData.
ImageData Texture2D::ToImage(int aChannels) const
{
    ImageData image;
    if (!CheckReadable("ToImage"))
        return image;
    image.width = _width;
    image.height = _height;
    image.channels = aChannels;
    image.pixels.resize(_pixels.size() * static_cast<std::size_t>(aChannels));
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        std::uint8_t* p = image.pixels.data() + i * static_cast<std::size_t>(aChannels);
        p[0] = _pixels[i].r;
        p[1] = _pixels[i].g;
        p[2] = _pixels[i].b;
        if (aChannels == 4)
            p[3] = _pixels[i].a;
    }
    return image;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const
{
    // RGB24 is written without alpha, so loading the file again need not carry a channel that is
    // 255 throughout.
    return ImageFile::EncodePng(ToImage(_format == TextureFormat::RGB24 ? 3 : 4));
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int aQuality) const
{
    return ImageFile::EncodeJpeg(ToImage(3), aQuality);
}

} // namespace Render
