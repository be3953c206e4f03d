/*
 * Converts floats to 16-bit samples as they are appended and puts a 44-byte RIFF header before
 * them when encoding. Numbers are written low byte first by shifting, so the host's byte order
 * does not matter.
 */
#include "platform/audio/WavWriter.h"

#include "platform/os/Files.h"

#include <algorithm>
#include <cmath>

namespace Audio {

namespace {

void PutU32(std::string& aOut, std::uint32_t aValue)
{
    for (int i = 0; i < 4; ++i) {
        aOut.push_back(static_cast<char>((aValue >> (8 * i)) & 0xFF));
    }
}

void PutU16(std::string& aOut, std::uint16_t aValue)
{
    aOut.push_back(static_cast<char>(aValue & 0xFF));
    aOut.push_back(static_cast<char>((aValue >> 8) & 0xFF));
}

} // namespace

void WavWriter::Append(const float* aSamples, int aFrames)
{
    const size_t count = static_cast<size_t>(std::max(0, aFrames)) * static_cast<size_t>(_channels);
    _pcm.reserve(_pcm.size() + count);
    for (size_t i = 0; i < count; ++i) {
        const float value = std::clamp(aSamples[i], -1.0f, 1.0f);
        // 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384, rounded from 16383.5.
        _pcm.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0f)));
    }
}

std::string WavWriter::Encode() const
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(_pcm.size() * sizeof(std::int16_t));
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field, so it is 8 less than the file size.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, static_cast<std::uint16_t>(_channels));
    PutU32(out, static_cast<std::uint32_t>(_rate));
    // Bytes per second, then bytes per frame: 192000 and 4 for stereo at 48000.
    PutU32(out, static_cast<std::uint32_t>(_rate * _channels * 2));
    PutU16(out, static_cast<std::uint16_t>(_channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (std::int16_t sample : _pcm) {
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

std::string WavWriter::Encode(const std::vector<float>& aSamples, int aChannels, int aRate)
{
    WavWriter writer(aChannels, aRate);
    // aChannels must be above zero, as it divides the sample count; an incomplete last frame is
    // left out.
    writer.Append(aSamples.data(), static_cast<int>(aSamples.size() / static_cast<size_t>(aChannels)));
    return writer.Encode();
}

bool WavWriter::Write(const std::filesystem::path& aPath, std::string& aError) const
{
    return Os::WriteFileAtomic(aPath, Encode(), &aError);
}

} // namespace Audio
