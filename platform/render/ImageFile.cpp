/*
 * Turns PNG and JPEG bytes into pixel buffers and back, and reads and writes whole files. Load
 * reads the file and passes it to Decode, which picks the decoder by the leading bytes, not by the
 * file name. Both decoders fill the caller's image only after their last step has succeeded, so a
 * failed decode leaves it as it was. The encoders check the image first and answer failure with an
 * empty vector. The codecs flip the rows on the way in and out.
 */
#include "platform/render/ImageFile.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace Render {

namespace {

// The encoders pass a bare pixel pointer to C libraries, which read as many bytes as the sizes
// imply. The buffer must therefore match exactly: 4 x 2 pixels in RGBA need 32 bytes.
bool IsValidImage(const ImageData& aImage, const char* aWhat)
{
    if (aImage.channels != 3 && aImage.channels != 4) {
        LogError(std::string("Render: ") + aWhat + ": unsupported channel count");
        return false;
    }
    if (!GraphicsDevice::IsValidSize(aImage.width, aImage.height, aWhat))
        return false;
    const std::size_t expected = static_cast<std::size_t>(aImage.width) * static_cast<std::size_t>(aImage.height) *
                                 static_cast<std::size_t>(aImage.channels);
    if (aImage.pixels.size() != expected) {
        LogError(std::string("Render: ") + aWhat + ": pixel buffer does not match the image size");
        return false;
    }
    return true;
}

} // namespace

bool ImageFile::IsPng(const std::uint8_t* aData, std::size_t aSize)
{
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    // The null and length tests come first, so memcmp reads eight bytes only where there are
    // eight.
    return aData && aSize >= 8 && std::memcmp(aData, kSignature, 8) == 0;
}

bool ImageFile::IsJpeg(const std::uint8_t* aData, std::size_t aSize)
{
    return aData && aSize >= 3 && aData[0] == 0xff && aData[1] == 0xd8 && aData[2] == 0xff;
}

bool ImageFile::Decode(const std::uint8_t* aData, std::size_t aSize, ImageData& aImage, int aChannels)
{
    // Checked before a decoder runs, since both take whatever is not 4 as RGB. With 1, the JPEG
    // buffer would hold a third of what TJPF_RGB writes.
    if (aChannels != 3 && aChannels != 4) {
        LogError("Render: image decode: unsupported channel count");
        return false;
    }
    if (IsPng(aData, aSize))
        return DecodePng(aData, aSize, aImage, aChannels);
    if (IsJpeg(aData, aSize))
        return DecodeJpeg(aData, aSize, aImage, aChannels);
    LogError("Render: image decode: data is neither PNG nor JPEG");
    return false;
}

bool ImageFile::Decode(const std::vector<std::uint8_t>& aBytes, ImageData& aImage, int aChannels)
{
    return Decode(aBytes.data(), aBytes.size(), aImage, aChannels);
}

bool ImageFile::Load(const std::string& aPath, ImageData& aImage, int aChannels)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadBytes(aPath, bytes))
        return false;
    if (!Decode(bytes, aImage, aChannels)) {
        // Decode has logged the cause without knowing the path; this line adds it.
        LogError("Render: image file could not be decoded: " + aPath);
        return false;
    }
    return true;
}

bool ImageFile::DecodePng(const std::uint8_t* aData, std::size_t aSize, ImageData& aImage, int aChannels)
{
    png_image image;
    // libpng expects a zeroed struct with its version set before the read begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, aData, aSize)) {
        LogError(std::string("Render: PNG decode failed: ") + image.message);
        return false;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    // Only the header has been read here, so an unacceptable size is refused before any pixel
    // memory is allocated. The read is begun but not finished, hence the png_image_free.
    if (!GraphicsDevice::IsValidSize(width, height, "PNG decode")) {
        png_image_free(&image);
        return false;
    }
    // Must be set before the size and stride macros, which work from the format: 5 x 2 pixels take
    // 30 bytes with a stride of 15 as RGB, 40 with 20 as RGBA.
    image.format = aChannels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride makes libpng write the rows bottom-up.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        LogError(std::string("Render: PNG decode failed: ") + image.message);
        png_image_free(&image);
        return false;
    }
    aImage.width = width;
    aImage.height = height;
    aImage.channels = aChannels;
    aImage.pixels = std::move(pixels);
    return true;
}

bool ImageFile::DecodeJpeg(const std::uint8_t* aData, std::size_t aSize, ImageData& aImage, int aChannels)
{
    tjhandle handle = tjInitDecompress();
    if (!handle) {
        LogError("Render: JPEG decoder could not start");
        return false;
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    // From here on the outcome is carried in ok instead of returning early, so that success and
    // failure both pass tjDestroy.
    bool ok = tjDecompressHeader3(handle, aData, static_cast<unsigned long>(aSize), &width, &height, &subsampling,
                                  &colorspace) == 0;
    if (!ok) {
        LogError(std::string("Render: JPEG decode failed: ") + tjGetErrorStr2(handle));
    } else if (GraphicsDevice::IsValidSize(width, height, "JPEG decode")) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                         static_cast<std::size_t>(aChannels));
        // A pitch of 0 means rows without padding, which is how the buffer was sized.
        ok = tjDecompress2(handle, aData, static_cast<unsigned long>(aSize), pixels.data(), width, 0, height,
                           aChannels == 4 ? TJPF_RGBA : TJPF_RGB, TJFLAG_BOTTOMUP) == 0;
        if (!ok) {
            LogError(std::string("Render: JPEG decode failed: ") + tjGetErrorStr2(handle));
        } else {
            aImage.width = width;
            aImage.height = height;
            aImage.channels = aChannels;
            aImage.pixels = std::move(pixels);
        }
    } else {
        // The header was read, so ok is still true; the refused size has to clear it.
        ok = false;
    }
    tjDestroy(handle);
    return ok;
}

std::vector<std::uint8_t> ImageFile::EncodePng(const ImageData& aImage)
{
    if (!IsValidImage(aImage, "PNG encode"))
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(aImage.width);
    image.height = static_cast<png_uint_32>(aImage.height);
    image.format = aImage.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The negative stride tells libpng that the buffer starts with the bottom row.
    const png_int_32 stride = -static_cast<png_int_32>(aImage.width * aImage.channels);

    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size; the second one writes the file into
    // memory of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, aImage.pixels.data(), stride, nullptr)) {
        LogError(std::string("Render: PNG encode failed: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, aImage.pixels.data(), stride, nullptr)) {
        LogError(std::string("Render: PNG encode failed: ") + image.message);
        return {};
    }
    // The second call sets size to the bytes really written, so any surplus is cut off.
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> ImageFile::EncodeJpeg(const ImageData& aImage, int aQuality)
{
    if (!IsValidImage(aImage, "JPEG encode"))
        return {};
    tjhandle handle = tjInitCompress();
    if (!handle) {
        LogError("Render: JPEG encoder could not start");
        return {};
    }
    // Null and 0 let the library allocate the output, which is why it goes back through tjFree;
    // that accepts null after a failed compression.
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const int quality = std::clamp(aQuality, 1, 100);
    std::vector<std::uint8_t> bytes;
    // TJSAMP_420 stores colour at half the resolution each way, one sample for 2 x 2 pixels.
    if (tjCompress2(handle, aImage.pixels.data(), aImage.width, 0, aImage.height,
                    aImage.channels == 4 ? TJPF_RGBA : TJPF_RGB, &output, &size, TJSAMP_420, quality,
                    TJFLAG_BOTTOMUP) == 0) {
        bytes.assign(output, output + size);
    } else {
        LogError(std::string("Render: JPEG encode failed: ") + tjGetErrorStr2(handle));
    }
    tjFree(output);
    tjDestroy(handle);
    return bytes;
}

bool ImageFile::WriteBytes(const std::string& aPath, const std::vector<std::uint8_t>& aBytes)
{
    std::ofstream file(aPath, std::ios::binary | std::ios::trunc);
    if (!file) {
        LogError("Render: cannot write " + aPath);
        return false;
    }
    // An empty vector gives an empty file and true, so a failed encode has to be noticed before
    // this call.
    file.write(reinterpret_cast<const char*>(aBytes.data()), static_cast<std::streamsize>(aBytes.size()));
    if (!file.good()) {
        LogError("Render: writing " + aPath + " failed");
        return false;
    }
    return true;
}

bool ImageFile::ReadBytes(const std::string& aPath, std::vector<std::uint8_t>& aBytes)
{
    std::ifstream file(aPath, std::ios::binary);
    if (!file) {
        LogError("Render: cannot read " + aPath);
        return false;
    }
    // Replaces what aBytes held. An empty file gives an empty vector and true; Decode then refuses
    // it as neither format.
    aBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        LogError("Render: reading " + aPath + " failed");
        return false;
    }
    return true;
}

} // namespace Render
