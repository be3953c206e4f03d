/*
 * Runs the audio output on the null device and on SDL's disk driver, and checks how much was mixed
 * and what was written. The output is added as a layer of the runtime, so each Player::Step also
 * mixes audio. Its options are static and outlive a test, which is why TearDown puts the defaults
 * back. Restart is the way to change them in between: stop, configure, start.
 */
#include "AudioTestClips.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/os/Files.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

using namespace AudioTesting;

class AudioOutputTest : public Engine::Testing::RuntimeTest {
protected:
    AudioOutputTest() : RuntimeTest(&Audio::AudioOutput::AddLayer) {}

    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's files.
        _folder = std::filesystem::temp_directory_path() / ("bikeloft-audio-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder);
    }

    void TearDown() override
    {
        Audio::AudioOutput::Configure({});
        RuntimeTest::TearDown();
        // Comes after the base class has torn the runtime down, so files are not removed while the
        // output may still run.
        std::filesystem::remove_all(_folder);
    }

    static void Restart(Audio::AudioOutput::Options aOptions)
    {
        Audio::AudioOutput::Stop();
        Audio::AudioOutput::Configure(std::move(aOptions));
        Audio::AudioOutput::Start();
    }

    static Audio::AudioSource* PlayTone()
    {
        auto* source = Engine::GameObject::Create("Tone")->AddComponent<Audio::AudioSource>();
        source->SetClip(WavClip("tone", Tone(440, 1.0, 48000, 0.5f), 48000));
        // The clip lasts one second; looping keeps the tone going for as long as a test steps.
        source->SetLoop(true);
        source->Play();
        return source;
    }

    std::filesystem::path _folder;
};

TEST_F(AudioOutputTest, NullDeviceMixesExactlyTheFramesTime)
{
    ASSERT_STREQ(Audio::AudioOutput::GetDevice()->GetName(), "null");
    auto* source = PlayTone();
    // The counter is compared with its value here, since it need not start at zero.
    const long long before = Audio::AudioEngine::GetMixedFrames();
    for (int i = 0; i < 90; ++i) {
        Engine::Player::Step();
    }
    // 90 frames of 1/60 s: 1.5 s, no frame lost to rounding.
    EXPECT_EQ(Audio::AudioEngine::GetMixedFrames() - before, 72000);
    // 1.5 s into a looping one-second clip is 0.5 s into its second pass.
    EXPECT_NEAR(source->GetTime(), 0.5f, 1e-3);
}

TEST_F(AudioOutputTest, TheMasterMixIsWrittenAsWav)
{
    const auto file = _folder / "mix.wav";
    Restart({Audio::AudioOutput::Device::Null, file});
    PlayTone();
    for (int i = 0; i < 30; ++i) {
        Engine::Player::Step();
    }
    std::string error;
    ASSERT_TRUE(Audio::AudioOutput::WriteCapture(error)) << error;
    auto bytes = Os::ReadFile(file);
    ASSERT_TRUE(bytes);
    auto clip = Engine::AudioClip::FromBytes("mix", *bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->GetChannels(), 2);
    EXPECT_EQ(clip->GetFrequency(), 48000);
    // 30 steps of 1/60 s make 0.5 s, which is 24000 frames at 48000 Hz.
    EXPECT_EQ(clip->GetSampleCount(), 24000);
    std::vector<float> stereo = clip->GetSamples();
    // A sine of amplitude 0.5 has an RMS of 0.5/√2, about 0.354. Both channels carry the same
    // tone, so the interleaved samples give the same figure.
    EXPECT_NEAR(Rms(stereo), 0.5 / std::sqrt(2.0), 0.01);
}

TEST_F(AudioOutputTest, SdlDiskDriverWritesWhatWasMixed)
{
    const auto file = _folder / "sdl-disk.raw";
    // SDL reads these variables when it opens the device, so they must be set before Restart. The
    // short delay replaces the wait for each buffer's playing time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    Restart({Audio::AudioOutput::Device::Sdl, {}});
    // The device is open by now; without this, a later start of SDL audio would pick the disk
    // driver again.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_STREQ(Audio::AudioOutput::GetDevice()->GetName(), "sdl");
    // The name check above is what makes this cast valid.
    auto* device = static_cast<Audio::SdlAudioDevice*>(Audio::AudioOutput::GetDevice());
    PlayTone();
    // SDL's thread drains the ring at its own pace: keep mixing until it
    // has taken a quarter second (or give up after a generous while).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (device->GetPlayedFrames() < 12000 && std::chrono::steady_clock::now() < giveUp) {
        Engine::Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Audio::AudioOutput::Stop(); // closes the file
    auto bytes = Os::ReadFile(file);
    ASSERT_TRUE(bytes);
    // A frame is two floats, 8 bytes, so 12000 frames are 96000 bytes.
    ASSERT_GT(bytes->size(), 12000u * 8);
    // The disk driver writes bare samples with no header, so the file is floats from its first
    // byte.
    const auto* samples = reinterpret_cast<const float*>(bytes->data());
    float peak = 0.0f;
    for (size_t i = 0; i < bytes->size() / sizeof(float); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_GT(peak, 0.4f);
    Audio::AudioOutput::Configure({});
    // Leaves the output running on the default options, as the fixture's own start does.
    Audio::AudioOutput::Start();
}

} // namespace
