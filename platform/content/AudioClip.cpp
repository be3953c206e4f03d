/*
 * Builds an audio clip from the bytes of a WAV or OGG file, told apart by their leading signature.
 * FromBytes stores the bytes in the clip first, and ReadWav or ReadOgg then works on that stored
 * copy. WAV data is decoded at once into interleaved float samples, while for OGG only channels,
 * sample rate and frame count are read and _samples is left alone. Multi-byte numbers are put
 * together from single bytes, lowest first; the read helpers check no bounds, so their callers
 * must.
 */
#include "platform/content/AudioClip.h"

#include <cstdint>
#include <cstring>

namespace Engine {

namespace {

std::uint32_t ReadU32(const std::string& aBytes, size_t aOffset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(aBytes.data() + aOffset);
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t ReadU16(const std::string& aBytes, size_t aOffset)
{
    const auto* p = reinterpret_cast<const unsigned char*>(aBytes.data() + aOffset);
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::int64_t ReadI64(const std::string& aBytes, size_t aOffset)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(aBytes[aOffset + size_t(i)]);
    return static_cast<std::int64_t>(value);
}

float DecodeSample(const unsigned char* aSample, int aBits, bool aFloat)
{
    // The four bytes are copied as they stand, which relies on the machine storing floats in the
    // file's little-endian order.
    if (aFloat) {
        float value;
        std::memcpy(&value, aSample, sizeof value);
        return value;
    }
    switch (aBits) {
    case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1.0 and 255 gives about
        // 0.992. The wider integer formats are signed.
        return (float(aSample[0]) - 128.0f) / 128.0f;
    case 16:
        return float(std::int16_t(aSample[0] | (aSample[1] << 8))) / 32768.0f;
    case 24: {
        std::int32_t value = aSample[0] | (aSample[1] << 8) | (aSample[2] << 16);
        // Extends the sign from bit 23: bytes 00 00 80 read as 8388608, become -8388608 and give
        // -1.0.
        if (value & 0x800000)
            value -= 0x1000000;
        return float(value) / 8388608.0f;
    }
    default: {
        std::int32_t value = std::int32_t(std::uint32_t(aSample[0]) | (std::uint32_t(aSample[1]) << 8) |
                                          (std::uint32_t(aSample[2]) << 16) | (std::uint32_t(aSample[3]) << 24));
        return float(double(value) / 2147483648.0);
    }
    }
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string aName, std::string aBytes, std::string& aError)
{
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(aName);
    clip->_bytes = std::move(aBytes);
    const std::string& bytes = clip->_bytes;
    bool ok = false;
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) {
        clip->_format = Format::Wav;
        ok = clip->ReadWav(aError);
    } else if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) {
        clip->_format = Format::Ogg;
        ok = clip->ReadOgg(aError);
    } else {
        aError = "not a WAV or OGG file";
    }
    // On failure the half-filled clip is dropped, so callers never see one.
    return ok ? clip : nullptr;
}

float AudioClip::GetLength() const
{
    // The division is done in double, which keeps large frame counts exact: 66150 frames at 44100
    // Hz give 1.5 seconds.
    return _frequency > 0 ? float(double(_frames) / _frequency) : 0.0f;
}

bool AudioClip::ReadWav(std::string& aError)
{
    const std::string& bytes = _bytes;
    int format = 0;
    int bits = 0;
    bool haveFormat = false;
    // Chunks start after the 12 bytes of "RIFF", size and "WAVE" that FromBytes has already
    // checked.
    size_t offset = 12;
    while (offset + 8 <= bytes.size()) {
        const std::string id = bytes.substr(offset, 4);
        const size_t size = ReadU32(bytes, offset + 4);
        const size_t body = offset + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // adding size to body could on a 32-bit size_t.
        if (size > bytes.size() - body) {
            aError = "WAV chunk \"" + id + "\" runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            if (size < 16) {
                aError = "WAV format chunk too short";
                return false;
            }
            format = ReadU16(bytes, body);
            _channels = ReadU16(bytes, body + 2);
            // A rate above the int range turns negative here and is refused by the check before
            // decoding.
            _frequency = int(ReadU32(bytes, body + 4));
            bits = ReadU16(bytes, body + 14);
            if (format == 0xFFFE && size >= 26)
                format = ReadU16(bytes, body + 24); // sub-format of WAVE_FORMAT_EXTENSIBLE
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                aError = "WAV data before its format chunk";
                return false;
            }
            const bool isFloat = format == 3;
            if (!((format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) || (isFloat && bits == 32))) {
                aError = "unsupported WAV encoding (format " + std::to_string(format) + ", " + std::to_string(bits) +
                         " bits)";
                return false;
            }
            if (_channels <= 0 || _frequency <= 0) {
                aError = "WAV without channels or sample rate";
                return false;
            }
            const size_t sampleBytes = size_t(bits / 8);
            const size_t frameBytes = sampleBytes * size_t(_channels);
            // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2
            // frames and 4 samples.
            _frames = static_cast<long long>(size / frameBytes);
            _samples.resize(size_t(_frames) * size_t(_channels));
            const auto* data = reinterpret_cast<const unsigned char*>(bytes.data() + body);
            for (size_t i = 0; i < _samples.size(); ++i)
                _samples[i] = DecodeSample(data + i * sampleBytes, bits, isFloat);
            // Reading ends at the first data chunk, so anything after it is ignored.
            return true;
        }
        // Chunks are padded to an even length and the pad byte is not counted in size: a 5-byte
        // body at 20 puts the next chunk at 26.
        offset = body + size + (size & 1);
    }
    aError = "WAV without a data chunk";
    return false;
}

bool AudioClip::ReadOgg(std::string& aError)
{
    const std::string& bytes = _bytes;
    // First page: the Vorbis identification header.
    if (bytes.size() < 27) {
        aError = "OGG file too short";
        return false;
    }
    const size_t segments = static_cast<unsigned char>(bytes[26]);
    // The page header is 27 bytes plus one length byte per segment, so with a single segment the
    // packet starts at 28.
    const size_t packet = 27 + segments;
    // Sixteen bytes reach just to the end of the sample rate, the last field read below.
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0) {
        aError = "OGG stream without a Vorbis identification header";
        return false;
    }
    _channels = static_cast<unsigned char>(bytes[packet + 11]);
    _frequency = int(ReadU32(bytes, packet + 12));
    if (_channels <= 0 || _frequency <= 0) {
        aError = "OGG stream without channels or sample rate";
        return false;
    }
    // The granule position of the last page counts the stream's frames.
    for (size_t at = bytes.size() >= 27 ? bytes.size() - 27 : 0;; --at) {
        if (bytes.compare(at, 4, "OggS") == 0) {
            const std::int64_t granule = ReadI64(bytes, at + 6);
            // A granule position of zero or below, such as -1 for a page on which no packet ends,
            // counts as 0 frames.
            _frames = granule > 0 ? granule : 0;
            break;
        }
        // Tested before the decrement, since the unsigned index would wrap below 0.
        if (at == 0)
            break;
    }
    return true;
}

} // namespace Engine
