/*
 * Drives the mix from the player loop to a device, and to a WAV capture when a file is configured.
 * Start picks the device, creates the capture and installs a hook; the hook calls Pump, which
 * mixes as many frames as the device wants, and Stop writes the capture and takes everything down.
 * All of it works on one shared State. The options in it outlive Stop, so a restart uses them
 * again.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/DecodedClip.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/WavWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Runtime.h"

#include <vector>

namespace Audio {

namespace {

struct State {
    AudioOutput::Options Options;
    std::unique_ptr<AudioDevice> Device;
    std::unique_ptr<WavWriter> Capture;
    // The file of the capture started last.
    std::filesystem::path CaptureFile;
    std::vector<float> Buffer;
    // Negative means that no hook is installed.
    int Hook = -1;
    bool Started = false;
};

// A function-local static, built on first use, so Configure can be called before anything has
// started.
State& Current()
{
    static State state;
    return state;
}

} // namespace

void AudioOutput::Configure(Options aOptions)
{
    Current().Options = std::move(aOptions);
}

const AudioOutput::Options& AudioOutput::GetOptions()
{
    return Current().Options;
}

// A second call while started changes nothing and still reports success, so the hook is not
// installed twice.
bool AudioOutput::Start()
{
    State& state = Current();
    if (state.Started) {
        return true;
    }
    if (state.Options.OutputDevice == Device::Sdl) {
        auto device = std::make_unique<SdlAudioDevice>();
        std::string error;
        if (device->Open(error)) {
            state.Device = std::move(device);
        } else {
            Engine::Log::Warning("Audio: " + error + "; mixing without sound");
        }
    }
    // Reached with no device both when the null device was chosen and when SDL failed to open, so
    // Pump has a device either way.
    if (!state.Device) {
        state.Device = std::make_unique<NullAudioDevice>();
        std::string error;
        state.Device->Open(error);
    }
    if (!state.Options.WavFile.empty()) {
        state.Capture = std::make_unique<WavWriter>(AudioEngine::CHANNELS, AudioEngine::SAMPLE_RATE);
        state.CaptureFile = state.Options.WavFile;
    }
    // Unscaled time keeps the amount of sound tied to the real frame time when game time is slowed
    // or stopped.
    state.Hook = Engine::Player::AddHook(
        Engine::Player::Phase::PostRender, [] { Pump(Engine::Time::GetUnscaledDeltaTime()); }, 100);
    state.Started = true;
    return true;
}

// Does nothing unless started, so the layer can call it on both reset and stop.
void AudioOutput::Stop()
{
    State& state = Current();
    if (!state.Started) {
        return;
    }
    // Must come before the capture is released below, which drops the kept mix even if writing
    // failed.
    if (state.Capture) {
        std::string error;
        if (!WriteCapture(error)) {
            Engine::Log::Error("Audio: cannot write " + state.CaptureFile.string() + ": " + error);
        }
    }
    // Unhooked before the device goes away, so no frame is pumped into a closed device.
    if (state.Hook >= 0) {
        Engine::Player::RemoveHook(state.Hook);
        state.Hook = -1;
    }
    if (state.Device) {
        state.Device->Close();
        state.Device.reset();
    }
    state.Capture.reset();
    state.Buffer.clear();
    state.Started = false;
    AudioEngine::Reset();
    DecodedClip::ClearCache();
}

void AudioOutput::Pump(double aDeltaSeconds)
{
    State& state = Current();
    if (!state.Device) {
        return;
    }
    const int frames = state.Device->FramesWanted(aDeltaSeconds);
    if (frames <= 0) {
        return;
    }
    // The buffer is kept between frames to reuse its memory; samples are interleaved, so it holds
    // frames times channels floats.
    state.Buffer.resize(static_cast<size_t>(frames) * AudioEngine::CHANNELS);
    AudioEngine::Mix(state.Buffer.data(), frames);
    // The capture gets the same samples as the device, so it lasts as long as the frames the
    // device asked for.
    if (state.Capture) {
        state.Capture->Append(state.Buffer.data(), frames);
    }
    state.Device->Submit(state.Buffer.data(), frames);
}

AudioDevice* AudioOutput::GetDevice()
{
    return Current().Device.get();
}

const WavWriter* AudioOutput::GetCapture()
{
    return Current().Capture.get();
}

// Keeps the capture running, so a write made midway is followed by another to the same file at
// Stop, then with the longer mix.
bool AudioOutput::WriteCapture(std::string& aError)
{
    State& state = Current();
    if (!state.Capture) {
        aError = "no mix is kept";
        return false;
    }
    return state.Capture->Write(state.CaptureFile, aError);
}

void AudioOutput::AddLayer(Engine::Runtime& aRuntime)
{
    // Component types are registered once here, while the output starts and stops with the layer.
    AudioComponents::Register();
    aRuntime.AddLayer({"audio", [] { return Start(); }, [] { Stop(); }, [] { Stop(); }});
}

} // namespace Audio
