#pragma once

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Render {

struct ImageData;

enum class TextureFormat { RGBA32, RGB24 };

// A 2D texture with a CPU copy of its pixels (rows bottom-up, (0, 0) the
// bottom-left pixel). Pixel edits reach the GPU on Apply().
class Texture2D : public Texture {
public:
    // Null (and a logged error) for a side of 0 or above the maximum size.
    static std::shared_ptr<Texture2D> Create(int aWidth, int aHeight, TextureFormat aFormat = TextureFormat::RGBA32,
                                             bool aMipChain = false);
    // PNG or JPEG; null when the bytes or file cannot be decoded.
    static std::shared_ptr<Texture2D> FromImage(const ImageData& aImage);
    static std::shared_ptr<Texture2D> LoadFromBytes(const std::vector<std::uint8_t>& aBytes);
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& aPath);

    TextureFormat GetFormat() const { return _format; }
    bool HasMipChain() const { return _mipChain; }

    Color GetPixel(int aX, int aY) const;
    Color32 GetPixel32(int aX, int aY) const;
    // Bilinear sample at normalised coordinates, clamped to the edges.
    Color GetPixelBilinear(float aU, float aV) const;
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return _pixels; }

    void SetPixel(int aX, int aY, const Color& aColor);
    void SetPixel32(int aX, int aY, const Color32& aColor);
    // The arrays must hold width × height pixels.
    bool SetPixels(const std::vector<Color>& aPixels);
    bool SetPixels32(const std::vector<Color32>& aPixels);
    // Fills one block; false when it does not fit.
    bool SetPixels32(int aX, int aY, int aWidth, int aHeight, const std::vector<Color32>& aPixels);

    // Uploads the pixels to the GPU. aMakeNoLongerReadable then frees the CPU
    // copy once the upload succeeded: reading or changing the pixels fails
    // from then on (until Resize or LoadImage give it new ones).
    bool Apply(bool aUpdateMipmaps = true, bool aMakeNoLongerReadable = false);
    bool IsReadable() const { return _readable; }

    // Copies a rectangle of the active render target (the screen when none
    // is active) into the pixels at (aDestX, aDestY). Apply() afterwards to
    // see it on the GPU.
    bool ReadPixels(int aX, int aY, int aWidth, int aHeight, int aDestX, int aDestY);

    // New size with cleared pixels.
    bool Resize(int aWidth, int aHeight);
    // New size with the content rescaled bilinearly.
    bool Scale(int aWidth, int aHeight);

    // Replaces size and pixels with a decoded PNG or JPEG.
    bool LoadImage(const std::vector<std::uint8_t>& aBytes);
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int aQuality = 75) const;
    ImageData ToImage(int aChannels) const;

    unsigned GetNativeTexture() override;

private:
    Texture2D(int aWidth, int aHeight, TextureFormat aFormat, bool aMipChain);
    std::size_t Index(int aX, int aY) const;
    void ForceOpaqueIfRgb();
    // False, with a logged error naming aWhat, once the pixels were given up.
    bool CheckReadable(const char* aWhat) const;

    TextureFormat _format;
    bool _mipChain;
    std::vector<Color32> _pixels;
    GlHandle _texture{GlHandle::Kind::Texture};
    bool _uploaded = false;
    bool _readable = true;
};

} // namespace Render
