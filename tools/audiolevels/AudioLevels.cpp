/*
 * Measures how loud given sine tones are in successive windows of a WAV file and prints a table
 * with one row per window. Run parses the command line, loads the tones through ReadTones, decodes
 * the file and asks LevelAt for each wanted tone and window. Levels are gathered per tone and
 * printed per window, below header lines that tie the column numbers to clip names. Bad input ends
 * the run before any of the table is written.
 */
#include "tools/audiolevels/AudioLevels.h"

#include "platform/content/AudioClip.h"
#include "platform/engine/JsonLimited.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>

// Appends to aTones as it goes, so after a false return the entries before the faulty one are
// still in it. An empty list is accepted.
bool AudioLevels::ReadTones(const std::string& aJson, std::vector<Tone>& aTones, std::string& aError)
{
    std::string error;
    const nlohmann::json list = Engine::ReadJsonLimited(aJson, Engine::JsonKind::Document, "clip list", &error);
    if (list.is_discarded() || !list.is_array()) {
        // ReadJsonLimited leaves no message when the text is good JSON of another shape; that case
        // gets its own text.
        aError = error.empty() ? "the clip list is not a JSON list" : error;
        return false;
    }
    for (const auto& entry : list) {
        // Each key is looked for before it is read, because operator[] on a const object requires
        // the key to exist.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("hertz") ||
            !entry["hertz"].is_number() || !(entry["hertz"].get<double>() > 0.0)) {
            aError = "a clip list entry without \"name\" and a positive \"hertz\"";
            return false;
        }
        aTones.push_back({entry["name"].get<std::string>(), entry["hertz"].get<double>()});
    }
    return true;
}

// Takes the first sample of each frame, which is the left channel. A window that reaches past the
// end is cut there, and one with fewer than two frames left gives FLOOR_DB, which also keeps n - 1
// from being zero.
double AudioLevels::LevelAt(const std::vector<float>& aSamples, int aChannels, int aRate, double aHertz,
                            long long aStart, long long aCount)
{
    // Goertzel over the window, with a Hann window against leakage from the
    // neighbouring tones; amplitude corrected for the window's gain.
    const long long frames = static_cast<long long>(aSamples.size()) / aChannels;
    const long long end = std::min(frames, aStart + aCount);
    const long long n = end - aStart;
    if (n <= 1) {
        return FLOOR_DB;
    }
    const double omega = 2.0 * M_PI * aHertz / aRate;
    const double coefficient = 2.0 * std::cos(omega);
    double s1 = 0.0;
    double s2 = 0.0;
    double windowSum = 0.0;
    for (long long i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(n - 1));
        windowSum += hann;
        const double x = hann * aSamples[static_cast<size_t>((aStart + i) * aChannels)];
        const double s = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // The squared strength at aHertz, from the last two states alone and without complex numbers.
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A real sine shows half its amplitude at the positive frequency, hence the factor 2. Rounding
    // can push a tiny power below zero, which sqrt would turn into NaN.
    const double amplitude = 2.0 * std::sqrt(std::max(0.0, power)) / windowSum;
    // Written as a negation so that NaN ends up here too: with n = 2 both Hann weights are 0 and
    // the division is 0 / 0.
    if (!(amplitude > 0.0)) {
        return FLOOR_DB;
    }
    // A sine of amplitude 0.5 gives 0 dB, one of 0.25 gives 20 * log10(0.5), about -6 dB. A louder
    // tone goes above 0, since just the lower end is limited.
    return std::max(FLOOR_DB, 20.0 * std::log10(amplitude / FULL_AMPLITUDE));
}

int AudioLevels::Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr)
{
    Os::CommandLine commandLine("audiolevels", "Prints the level (dB below full) of each demo sound's signature "
                                               "tone per window of a WAV file.");
    std::filesystem::path wav;
    std::filesystem::path clips;
    double window = 0.1;
    double minLevel = -60.0;
    std::vector<std::string> only;
    commandLine.Options().add_option("file", wav, "the WAV file (the app's --audio-out)")->required();
    commandLine.Options()
        .add_option("--clips", clips, "the generated clip list (Sounds/clips.json of the build's resources)")
        ->required();
    commandLine.Options().add_option("--window", window, "window length in seconds (default 0.1)");
    commandLine.Options().add_option("--tone", only, "only these clips (repeatable; default: every clip heard)");
    commandLine.Options().add_option("--min-level", minLevel,
                                     "without --tone, show the clips that reach this level (default -60)");
    if (auto exit = commandLine.Parse(aArguments, aOut, aErr)) {
        return *exit;
    }
    // The negated form refuses NaN as well.
    if (!(window >= 0.005 && window <= 60.0)) {
        return commandLine.Fail("--window must be between 0.005 and 60 seconds", aErr);
    }
    const auto clipText = Os::ReadFile(clips);
    if (!clipText) {
        return commandLine.Fail("cannot read the clip list " + clips.string(), aErr);
    }
    std::vector<Tone> tones;
    std::string error;
    if (!ReadTones(*clipText, tones, error)) {
        return commandLine.Fail(clips.string() + ": " + error, aErr);
    }
    const auto bytes = Os::ReadFile(wav);
    if (!bytes) {
        return commandLine.Fail("cannot read " + wav.string(), aErr);
    }
    auto clip = Engine::AudioClip::FromBytes(wav.filename().string(), *bytes, error);
    if (!clip || clip->GetFormat() != Engine::AudioClip::Format::Wav) {
        return commandLine.Fail(wav.string() + ": " + (clip ? std::string("not a WAV file") : error), aErr);
    }
    const int rate = clip->GetFrequency();
    const int channels = clip->GetChannels();
    const std::vector<float>& samples = clip->GetSamples();
    const long long frames = clip->GetSampleCount();
    // Whole frames per window, at least the two that LevelAt needs: 0.1 s at 44100 Hz is 4410.
    const long long step = std::max<long long>(2, static_cast<long long>(window * rate));
    // Rounded up so that the tail is measured: 10000 frames in steps of 4410 make 3 windows, the
    // last with 1180 frames.
    const long long windows = (frames + step - 1) / step;

    // shown and levels run in step: levels[t][w] belongs to shown[t].
    std::vector<Tone> shown;
    std::vector<std::vector<double>> levels;
    for (const Tone& tone : tones) {
        if (!only.empty() && std::find(only.begin(), only.end(), tone.Name) == only.end()) {
            continue;
        }
        std::vector<double> row;
        double loudest = FLOOR_DB;
        for (long long w = 0; w < windows; ++w) {
            row.push_back(LevelAt(samples, channels, rate, tone.Hertz, w * step, step));
            loudest = std::max(loudest, row.back());
        }
        // Tones asked for by name are shown however quiet they are; --min-level filters only when
        // no --tone is given.
        if (!only.empty() || loudest >= minLevel) {
            shown.push_back(tone);
            levels.push_back(std::move(row));
        }
    }
    // Looks in the full list, so a misspelled name is an error and not a silently absent column.
    for (const std::string& name : only) {
        if (std::none_of(tones.begin(), tones.end(), [&](const Tone& aTone) { return aTone.Name == name; })) {
            return commandLine.Fail("no clip \"" + name + "\" in " + clips.string(), aErr);
        }
    }
    aOut << "# " << wav.string() << ": " << double(frames) / rate << " s, " << channels << " channels, " << rate
         << " Hz; dB below full per " << window << " s window\n";
    for (size_t t = 0; t < shown.size(); ++t) {
        aOut << "# " << t + 1 << " " << shown[t].Name << " (" << shown[t].Hertz << " Hz)\n";
    }
    aOut << "time";
    for (size_t t = 0; t < shown.size(); ++t) {
        aOut << "\t" << t + 1;
    }
    aOut << "\n";
    char cell[32];
    for (long long w = 0; w < windows; ++w) {
        // Time of the window's start, from whole frames, so it matches the samples measured even
        // when window * rate was cut down.
        std::snprintf(cell, sizeof cell, "%.2f", double(w * step) / rate);
        aOut << cell;
        for (const auto& row : levels) {
            std::snprintf(cell, sizeof cell, "\t%.1f", row[static_cast<size_t>(w)]);
            aOut << cell;
        }
        aOut << "\n";
    }
    return 0;
}
