#pragma once

#include <string>
#include <vector>

namespace Audio {

// Encodes interleaved float samples as one Ogg Vorbis stream (libvorbisenc,
// variable bit rate). For content generators and tests; the app only decodes.
class OggVorbisWriter {
public:
    // aQuality -0.1 .. 1; empty with aError filled on failure.
    static std::string Encode(const std::vector<float>& aSamples, int aChannels, int aRate, float aQuality,
                              std::string& aError);
};

} // namespace Audio
