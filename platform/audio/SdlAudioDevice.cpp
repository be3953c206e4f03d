/*
 * Passes mixed samples from the main thread to SDL's audio thread through a ring guarded by one
 * mutex. FramesWanted reports the shortfall, Submit appends behind the queued samples, and
 * Callback lets Fill take them from the front. _read and _queued count single samples, while the
 * public methods count frames.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioEngine.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace Audio {

namespace {

constexpr size_t kRingFrames = AudioEngine::SAMPLE_RATE / 2; // far above the lead

} // namespace

SdlAudioDevice::~SdlAudioDevice()
{
    Close();
}

bool SdlAudioDevice::Open(std::string& aError)
{
    if (_device != 0) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        aError = std::string("SDL audio: ") + SDL_GetError();
        return false;
    }
    _initialised = true;
    // Reset before the device is opened, so no callback can see the ring while it is replaced.
    _ring.assign(kRingFrames * AudioEngine::CHANNELS, 0.0f);
    _read = 0;
    _queued = 0;
    _played = 0;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioEngine::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioEngine::CHANNELS;
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        aError = std::string("SDL audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _initialised = false;
        return false;
    }
    // SDL opens devices paused; callbacks start from here.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    if (_device != 0) {
        // Waits for a running callback to finish. Holding _mutex here could deadlock with Fill.
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _initialised = false;
    }
}

int SdlAudioDevice::FramesWanted(double)
{
    // The frame time is ignored, as the queue's level decides: with a lead of 1900 and 1500 frames
    // queued, 400 are wanted.
    std::lock_guard<std::mutex> lock(_mutex);
    const size_t lead = static_cast<size_t>(LEAD_SECONDS * AudioEngine::SAMPLE_RATE);
    const size_t queued = _queued / AudioEngine::CHANNELS;
    return queued >= lead ? 0 : static_cast<int>(lead - queued);
}

void SdlAudioDevice::Submit(const float* aSamples, int aFrames)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const size_t samples = static_cast<size_t>(aFrames) * AudioEngine::CHANNELS;
    const size_t size = _ring.size();
    // Before the first Open the ring is empty, and the modulo below would divide by zero.
    if (size == 0) {
        return;
    }
    // A full ring keeps its older samples and drops the rest of the new ones.
    for (size_t i = 0; i < samples && _queued < size; ++i) {
        _ring[(_read + _queued) % size] = aSamples[i];
        ++_queued;
    }
}

long long SdlAudioDevice::GetPlayedFrames()
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _played;
}

void SdlAudioDevice::Fill(float* aOut, int aFrames)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const size_t samples = static_cast<size_t>(aFrames) * AudioEngine::CHANNELS;
    const size_t size = _ring.size();
    const size_t taken = std::min(samples, _queued);
    for (size_t i = 0; i < taken; ++i) {
        aOut[i] = _ring[(_read + i) % size];
    }
    std::fill(aOut + taken, aOut + samples, 0.0f);
    if (size > 0) {
        _read = (_read + taken) % size;
    }
    _queued -= taken;
    // Silence is not counted, so this stands still while the ring is dry.
    _played += static_cast<long long>(taken / AudioEngine::CHANNELS);
}

void SdlAudioDevice::Callback(void* aSelf, std::uint8_t* aStream, int aLength)
{
    const int frames = aLength / static_cast<int>(sizeof(float) * AudioEngine::CHANNELS);
    static_cast<SdlAudioDevice*>(aSelf)->Fill(reinterpret_cast<float*>(aStream), frames);
}

} // namespace Audio
