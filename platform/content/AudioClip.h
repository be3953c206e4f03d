#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A sound from the built-in resources or a bundle. WAV files are decoded to
// samples here; OGG files keep their encoded bytes for the audio layer, with
// length, channels and frequency read from their headers.
class AudioClip {
public:
    enum class Format { Wav, Ogg };

    // Null with aError filled for bytes that are neither a PCM WAV nor an Ogg
    // Vorbis stream.
    static std::shared_ptr<AudioClip> FromBytes(std::string aName, std::string aBytes, std::string& aError);

    const std::string& GetName() const { return _name; }
    Format GetFormat() const { return _format; }
    // File of a built-in clip; empty for a clip from a bundle.
    const std::filesystem::path& GetPath() const { return _path; }
    void SetPath(std::filesystem::path aPath) { _path = std::move(aPath); }

    // Seconds.
    float GetLength() const;
    int GetChannels() const { return _channels; }
    int GetFrequency() const { return _frequency; }
    // Frames (one sample per channel).
    long long GetSampleCount() const { return _frames; }
    // Interleaved, -1 to 1; WAV only (empty for OGG).
    const std::vector<float>& GetSamples() const { return _samples; }
    // The file as it was stored.
    const std::string& GetEncodedBytes() const { return _bytes; }

private:
    AudioClip() = default;
    bool ReadWav(std::string& aError);
    bool ReadOgg(std::string& aError);

    std::string _name;
    std::filesystem::path _path;
    Format _format = Format::Wav;
    std::string _bytes;
    int _channels = 0;
    int _frequency = 0;
    long long _frames = 0;
    std::vector<float> _samples;
};

} // namespace Engine
