#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Takes a mix of the demo sounds apart again: each demo clip is a sine at a
// frequency of its own (Sounds/clips.json), so the level of that frequency in
// a window of the mix is the level the clip was heard at.
class AudioLevels {
public:
    struct Tone {
        std::string Name;
        double Hertz = 0.0;
    };
    // The clips' own amplitude: a clip heard at full level measures 0 dB.
    static constexpr double FULL_AMPLITUDE = 0.5;
    static constexpr double FLOOR_DB = -120.0;

    // Tones of a clips.json document; false with aError filled.
    static bool ReadTones(const std::string& aJson, std::vector<Tone>& aTones, std::string& aError);
    // dB of aHertz in the left channel of interleaved samples, frames [aStart, aStart + aCount).
    static double LevelAt(const std::vector<float>& aSamples, int aChannels, int aRate, double aHertz, long long aStart,
                          long long aCount);

    // The command: audiolevels FILE.wav [--clips clips.json] [--window S] [--tone NAME]... [--min-level DB]
    static int Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr);
};
