#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

class DemoCatalogue;
class SourceTree;

// One generated sound: a sine at its own signature frequency, so a mix can
// be taken apart again by frequency (tools/audiolevels).
struct SoundClip {
    std::string Name; // resource path ("Sounds/WORLD MAP/...") or "<bundle>/<asset>"
    double Hertz = 0.0;
    double Seconds = 0.0;
    bool Loop = false;
    std::string Format; // "ogg" (over 1 s) or "wav"
};

// The demo sounds: every clip resource the audio system loads, each
// segment's music and the part sounds of the audio mapping in the segments'
// assets bundles, and "Sounds/clips.json" listing them all.
class SoundContent {
public:
    static constexpr const char* LIST_RESOURCE = "Sounds/clips.json";

    // Resources below aResources; bundle clips into aTree's "<segment>/assets".
    static bool Write(const DemoCatalogue& aCatalogue, const std::filesystem::path& aContentDir,
                      const std::filesystem::path& aResources, SourceTree& aTree, std::vector<SoundClip>& aClips,
                      std::string& aError);

    // The samples of a clip (mono, 48 kHz) and their encoded file.
    static std::vector<float> Synthesise(const SoundClip& aClip, int aRate);
    static std::string Encode(const SoundClip& aClip, std::string& aError);
};

} // namespace DemoContent
