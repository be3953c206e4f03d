#pragma once

#include <filesystem>
#include <memory>

namespace Engine {
class Runtime;
}

namespace Audio {

class AudioDevice;
class WavWriter;

// The mix's way out: once a frame (after rendering) it mixes what the device
// wants and hands it over, keeping a copy for the WAV file when one is asked
// for. Set up as the runtime layer "audio".
class AudioOutput {
public:
    enum class Device { Null, Sdl };
    struct Options {
        Device OutputDevice = Device::Null;
        // Non-empty: the master mix is kept and written here when the output
        // stops (runtime reset or stop, or WriteCapture).
        std::filesystem::path WavFile;
    };

    // Kept across resets; applies from the next Start.
    static void Configure(Options aOptions);
    static const Options& GetOptions();

    // Opens the device (the null device when SDL fails, with a warning) and
    // hooks the player loop.
    static bool Start();
    static void Stop();
    // One frame's mixing; the player hook calls it.
    static void Pump(double aDeltaSeconds);

    static AudioDevice* GetDevice();
    // The kept mix, or null.
    static const WavWriter* GetCapture();
    // Writes the kept mix now; false with aError filled on failure.
    static bool WriteCapture(std::string& aError);

    // The layer: component and asset types registered, output started on
    // every start and stopped on every reset.
    static void AddLayer(Engine::Runtime& aRuntime);
};

} // namespace Audio
