/*
 * Generates sine tones for the demo's sounds, encodes them and records them in a JSON list.
 * Write() runs in three stages: clips for the audio system's resource paths, one music loop per
 * segment, then the part sounds named by the audio mapping. Each clip passes through one shared
 * step that gives it the next frequency and appends it to aClips, so the order of the stages
 * decides the frequencies. The list is written last, from aClips, and the first failure ends the
 * run with its reason in aError.
 */
#include "tools/democontent/SoundContent.h"

#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/ShowroomContent.h"
#include "tools/democontent/SourceTree.h"

#include "src/menu/audio/AudioContainerBehavior.h"

#include "platform/audio/OggVorbisWriter.h"
#include "platform/audio/WavWriter.h"
#include "platform/engine/JsonLimited.h"
#include "platform/os/Files.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace DemoContent {

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr double kLoopSeconds = 8.0;
constexpr double kEffectSeconds = 2.0;
constexpr double kClickSeconds = 0.25;
constexpr double kPartSeconds = 3.0;

// Whole hertz with a 40 Hz gap, so each tone has its own band in a 0.1 s
// window and a loop of whole seconds wraps without a click.
double SignatureHertz(int aIndex)
{
    // Index 0 gives 180 Hz and index 10 gives 580 Hz. Index 595 gives 23980 Hz, the last below
    // half of kRate, the most that rate can carry.
    return 180.0 + 40.0 * aIndex;
}

bool IsLoop(const std::string& aPath)
{
    return aPath.find("_Background") != std::string::npos || aPath.find("_SFX_") != std::string::npos ||
           aPath.find("_Background_SFX_") != std::string::npos;
}

} // namespace

std::vector<float> SoundContent::Synthesise(const SoundClip& aClip, int aRate)
{
    const size_t frames = static_cast<size_t>(aClip.Seconds * aRate);
    std::vector<float> samples(frames);
    // At 48 kHz the ramp is 480 samples. A loop gets none, as a fade would be heard as a dip at
    // every wrap.
    const double ramp = aClip.Loop ? 0.0 : 0.01 * aRate; // no clicks at the ends of a one-shot
    for (size_t i = 0; i < frames; ++i) {
        double gain = 0.5;
        if (ramp > 0.0) {
            // The smallest of the three wins: full level, rise from the start, fall to the end.
            // The first and last samples are 0, and sample 240 of a 480 ramp has half the gain,
            // 0.25.
            gain *= std::min({1.0, double(i) / ramp, double(frames - 1 - i) / ramp});
        }
        samples[i] = static_cast<float>(gain * std::sin(2.0 * M_PI * aClip.Hertz * double(i) / aRate));
    }
    return samples;
}

std::string SoundContent::Encode(const SoundClip& aClip, std::string& aError)
{
    const std::vector<float> samples = Synthesise(aClip, kRate);
    // Any format other than "ogg" is encoded as WAV. Callers take an empty result as failure.
    if (aClip.Format == "ogg") {
        return Audio::OggVorbisWriter::Encode(samples, 1, kRate, 0.5f, aError);
    }
    return Audio::WavWriter::Encode(samples, 1, kRate);
}

bool SoundContent::Write(const DemoCatalogue& aCatalogue, const fs::path& aContentDir, const fs::path& aResources,
                         SourceTree& aTree, std::vector<SoundClip>& aClips, std::string& aError)
{
    // Counts through all three stages and restarts at 0 on each call, so aClips should come in
    // empty for the frequencies to be distinct.
    int index = 0;
    auto add = [&](std::string aName, double aSeconds, bool aLoop) {
        SoundClip clip;
        clip.Name = std::move(aName);
        clip.Hertz = SignatureHertz(index++);
        clip.Seconds = aSeconds;
        clip.Loop = aLoop;
        clip.Format = aSeconds > 1.0 ? "ogg" : "wav";
        aClips.push_back(clip);
        // Returns a copy, so the caller's clip stays valid when aClips grows and moves its
        // elements.
        return aClips.back();
    };
    for (const std::string& path : AudioContainerBehavior::ResourceClipPaths()) {
        const bool effect = path.find("_SFX_") != std::string::npos || path.find("Background_SFX") != std::string::npos;
        const bool loop = IsLoop(path) && path.find("Progress_indicator") == std::string::npos &&
                          path.find("Unifold_SFX_Zoom") == std::string::npos;
        // Not looping is tested first, so the zoom effect excluded above gets 0.25 s although its
        // path has "_SFX_". Looping effects get 2 s, other loops 8 s.
        const double seconds = !loop ? kClickSeconds : effect ? kEffectSeconds : kLoopSeconds;
        const SoundClip clip = add(path, seconds, loop);
        std::string error;
        const std::string bytes = Encode(clip, error);
        if (bytes.empty()) {
            aError = path + ": " + error;
            return false;
        }
        const fs::path file = aResources / (path + "." + clip.Format);
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (!Os::WriteFileAtomic(file, bytes, &error)) {
            aError = error;
            return false;
        }
    }

    // The segment music and the part sounds travel in the segments' bundles.
    auto putInBundle = [&](const std::string& aBundle, const std::string& aAsset, double aSeconds, bool aLoop) {
        // The clip's name has no extension; only the file written to the bundle gets one.
        const SoundClip clip = add(aBundle + "/" + aAsset, aSeconds, aLoop);
        std::string error;
        const std::string bytes = Encode(clip, error);
        if (bytes.empty()) {
            aError = clip.Name + ": " + error;
            return false;
        }
        if (!aTree.WriteBytes(aBundle, aAsset + "." + clip.Format,
                              std::vector<std::uint8_t>(bytes.begin(), bytes.end()))) {
            aError = aTree.GetError();
            return false;
        }
        return true;
    };
    for (const CatalogueSegment& segment : aCatalogue.GetSegments()) {
        if (!putInBundle(ShowroomContent::AssetsBundleName(segment.Name), Text::ToLowerAscii(segment.Name) + "_music",
                         kLoopSeconds, true)) {
            return false;
        }
    }
    const auto mappingText =
        Os::ReadFile(aContentDir / "Segments/Global/Resources/Data/fallback/v4.0/app/audiomapping.json");
    if (!mappingText) {
        aError = "no app/audiomapping.json in the demo catalogue";
        return false;
    }
    std::string error;
    const nlohmann::json mapping =
        Engine::ReadJsonLimited(*mappingText, Engine::JsonKind::Feed, "audio mapping", &error);
    // A failed read isn't an array either, so this covers both cases: the reader's message is used
    // if there is one, otherwise "not a list".
    if (!mapping.is_array()) {
        aError = "app/audiomapping.json: " + (error.empty() ? std::string("not a list") : error);
        return false;
    }
    std::set<std::string> written;
    for (const auto& entry : mapping) {
        const std::string file = entry.value("file", std::string());
        const CatalogueModel* model = aCatalogue.FindModel(entry.value("modelCode", std::string()));
        if (file.empty() || !model) {
            continue;
        }
        const std::string bundle = ShowroomContent::AssetsBundleName(model->Segment);
        // The insert comes first, so a file shared by several models of a segment is written once.
        // The same file in another segment's bundle is a clip of its own with another frequency.
        if (written.insert(bundle + "/" + file).second && !putInBundle(bundle, file, kPartSeconds, false)) {
            return false;
        }
    }

    nlohmann::json list = nlohmann::json::array();
    for (const SoundClip& clip : aClips) {
        list.push_back({{"name", clip.Name},
                        {"hertz", clip.Hertz},
                        {"seconds", clip.Seconds},
                        {"loop", clip.Loop},
                        {"format", clip.Format}});
    }
    if (!Os::WriteFileAtomic(aResources / LIST_RESOURCE, list.dump(2) + "\n", &error)) {
        aError = error;
        return false;
    }
    return true;
}

} // namespace DemoContent
