#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Render {

// Pixels of a decoded image, 8 bits per channel, rows from the bottom up
// (the order textures use); aChannels is 3 (RGB) or 4 (RGBA).
struct ImageData {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

// PNG (libpng) and JPEG (libjpeg-turbo) files. Failures are logged and give
// false or empty bytes.
class ImageFile {
public:
    static bool IsPng(const std::uint8_t* aData, std::size_t aSize);
    static bool IsJpeg(const std::uint8_t* aData, std::size_t aSize);

    // Decodes PNG or JPEG into RGBA (aChannels 4) or RGB (3).
    static bool Decode(const std::uint8_t* aData, std::size_t aSize, ImageData& aImage, int aChannels = 4);
    static bool Decode(const std::vector<std::uint8_t>& aBytes, ImageData& aImage, int aChannels = 4);
    static bool Load(const std::string& aPath, ImageData& aImage, int aChannels = 4);

    static std::vector<std::uint8_t> EncodePng(const ImageData& aImage);
    // aQuality 1..100 (clamped); alpha is dropped.
    static std::vector<std::uint8_t> EncodeJpeg(const ImageData& aImage, int aQuality);

    static bool WriteBytes(const std::string& aPath, const std::vector<std::uint8_t>& aBytes);
    static bool ReadBytes(const std::string& aPath, std::vector<std::uint8_t>& aBytes);

private:
    static bool DecodePng(const std::uint8_t* aData, std::size_t aSize, ImageData& aImage, int aChannels);
    static bool DecodeJpeg(const std::uint8_t* aData, std::size_t aSize, ImageData& aImage, int aChannels);
};

} // namespace Render
