/*
 * Checks sources by mixing them straight into a buffer, which tests levels, panning and play time
 * without waiting for a device. Each call of Mix takes the given number of seconds from the engine
 * and moves the playing sources on by as much, so the order of Play, Pause and Mix calls fixes the
 * expected times. Samples are interleaved, left then right. Level tests use a 0 Hz tone, a
 * constant value, so the first pair of samples already shows the whole gain. Loops over cases
 * destroy their source at the end, or it would sound in the next case too.
 */
#include "AudioTestClips.h"

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/RuntimeTest.h"

#include <gtest/gtest.h>

namespace {

using namespace AudioTesting;
// Clips made at this rate need no resampling, so their samples reach the mix unchanged apart from
// gain.
constexpr int kRate = Audio::AudioEngine::SAMPLE_RATE;

class AudioSourceTest : public Engine::Testing::RuntimeTest {
protected:
    AudioSourceTest() : RuntimeTest(&Audio::AudioOutput::AddLayer) {}

    // The source comes back stopped, at the origin unless told otherwise; the test sets the rest
    // and calls Play.
    Audio::AudioSource* MakeSource(const std::shared_ptr<Engine::AudioClip>& aClip, glm::vec3 aAt = {})
    {
        auto* object = Engine::GameObject::Create("Source");
        object->GetTransform()->SetPosition(aAt);
        auto* source = object->AddComponent<Audio::AudioSource>();
        source->SetClip(aClip);
        return source;
    }

    static std::vector<float> Mix(double aSeconds)
    {
        // Two floats for each frame: 0.01 s at 48000 Hz is 480 frames, so 960 floats. A fraction
        // of a frame is cut off.
        std::vector<float> out(static_cast<size_t>(aSeconds * kRate) * 2);
        // The engine counts in frames, so the buffer's size is halved.
        Audio::AudioEngine::Mix(out.data(), static_cast<int>(out.size() / 2));
        return out;
    }
};

TEST_F(AudioSourceTest, GroupLevelsScaleTheMixAndSilenceIsExactlyZero)
{
    std::string error;
    auto mixer = Audio::AudioMixer::FromBytes(
        "Mixer",
        R"({"groups": {"name": "Master", "children": [{"name": "Music", "children": [{"name": "Overview"}]}]},
            "exposed": {"Master Volume": "Master", "Music Volume": "Music", "Overview Music Volume": "Music/Overview"}})",
        error);
    ASSERT_TRUE(mixer) << error;
    auto* source = MakeSource(WavClip("dc", Tone(0, 1.0, kRate, 0.5f), kRate));
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Music/Overview"));
    source->SetLoop(true);
    source->Play();
    struct Case {
        float Master, Music, Overview, Expected;
    };
    // -6 dB is a gain of 0.5012, so the clip's 0.5 becomes 0.2506, and 0.1256 when two groups are
    // at -6. The source plays on through all cases, and a new level has to apply in full from the
    // first sample of the next mix.
    for (const Case& c : {Case{0, 0, 0, 0.5f}, Case{0, 0, -6, 0.2506f}, Case{0, -6, -6, 0.1256f},
                          Case{-6, 0, 0, 0.2506f}, Case{0, 0, -80, 0.0f}, Case{-80, 0, 0, 0.0f}}) {
        mixer->SetFloat("Master Volume", c.Master);
        mixer->SetFloat("Music Volume", c.Music);
        mixer->SetFloat("Overview Music Volume", c.Overview);
        const std::vector<float> out = Mix(0.01);
        SCOPED_TRACE(std::to_string(c.Master) + " " + std::to_string(c.Music) + " " + std::to_string(c.Overview));
        if (c.Expected == 0.0f) {
            EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
        } else {
            EXPECT_NEAR(out[0], c.Expected, 1e-3);
            EXPECT_NEAR(out[1], c.Expected, 1e-3);
        }
    }
}

// A copy of a playing source takes its settings and its output group set in
// code, and starts stopped.
TEST_F(AudioSourceTest, CopiesTakeTheSettingsAndOutputGroupButNotThePlayState)
{
    // Done before Instantiate, which has to know the source component in order to copy its
    // settings.
    Audio::AudioComponents::Register();
    std::string error;
    auto mixer = Audio::AudioMixer::FromBytes(
        "Mixer", R"({"groups": {"name": "Master", "children": [{"name": "Music"}]}})", error);
    ASSERT_TRUE(mixer) << error;
    auto clip = WavClip("dc", Tone(0, 1.0, kRate, 0.5f), kRate);
    auto* source = MakeSource(clip);
    source->SetOutputAudioMixerGroup(mixer->FindGroup("Music"));
    source->SetVolume(0.25f);
    source->SetLoop(true);
    source->SetSpatialBlend(0.5f);
    source->SetMaxDistance(40.0f);
    source->SetRolloffMode(Audio::AudioRolloffMode::Linear);
    source->Play();

    auto* copy = Engine::Instantiate(source->GetGameObject())->GetComponent<Audio::AudioSource>();
    ASSERT_TRUE(copy);
    // Compares pointers: the copy must share the clip, not hold one of its own.
    EXPECT_EQ(copy->GetClip(), clip);
    EXPECT_EQ(copy->GetOutputAudioMixerGroup(), mixer->FindGroup("Music"));
    EXPECT_FLOAT_EQ(copy->GetVolume(), 0.25f);
    EXPECT_TRUE(copy->GetLoop());
    EXPECT_FLOAT_EQ(copy->GetSpatialBlend(), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetMaxDistance(), 40.0f);
    EXPECT_EQ(copy->GetRolloffMode(), Audio::AudioRolloffMode::Linear);
    EXPECT_FALSE(copy->IsPlaying());
}

TEST_F(AudioSourceTest, RolloffAtMinimumHalfAndMaximumDistance)
{
    auto* listener = Engine::GameObject::Create("Listener");
    listener->AddComponent<Audio::AudioListener>();
    // Away from the origin, so the expected levels only come out if distance is measured from the
    // listener. Measured from the origin, each source would be over 100 away and silent.
    listener->GetTransform()->SetPosition({100, 0, 0});
    auto clip = WavClip("dc", Tone(0, 1.0, kRate, 1.0f), kRate);
    struct Case {
        Audio::AudioRolloffMode Mode;
        float Distance, Expected;
    };
    // The curve runs over distance divided by the maximum: 5.5 of 11 is 0.5 and gives 0.25, while
    // 8.25 is 0.75, halfway between the points 0.25 and 0, and gives 0.125.
    const Audio::AudioCurve curve({{0.0f, 1.0f}, {0.5f, 0.25f}, {1.0f, 0.0f}});
    for (const Case& c :
         {Case{Audio::AudioRolloffMode::Linear, 0.5f, 1.0f}, Case{Audio::AudioRolloffMode::Linear, 1, 1},
          Case{Audio::AudioRolloffMode::Linear, 6, 0.5f}, Case{Audio::AudioRolloffMode::Linear, 11, 0},
          Case{Audio::AudioRolloffMode::Linear, 30, 0}, Case{Audio::AudioRolloffMode::Custom, 0, 1},
          Case{Audio::AudioRolloffMode::Custom, 5.5f, 0.25f}, Case{Audio::AudioRolloffMode::Custom, 8.25f, 0.125f},
          Case{Audio::AudioRolloffMode::Custom, 11, 0}}) {
        // Straight ahead of the listener, so both channels carry the roll-off alone.
        auto* source = MakeSource(clip, {100.0f, 0, c.Distance});
        source->SetRolloffMode(c.Mode);
        source->SetCustomRolloff(curve);
        // Between minimum and maximum the linear mode falls evenly: at 6 it gives (11 - 6) / (11 -
        // 1) = 0.5. Nearer than 1 it stays at full level, and from 11 on it is silent.
        source->SetMinDistance(1);
        source->SetMaxDistance(11);
        source->SetSpatialBlend(1);
        source->SetLoop(true);
        source->Play();
        const std::vector<float> out = Mix(0.005);
        SCOPED_TRACE(std::to_string(int(c.Mode)) + " at " + std::to_string(c.Distance));
        EXPECT_NEAR(out[0], c.Expected, 1e-4);
        // Removed at once, so the next case mixes its own source alone.
        Engine::DestroyImmediate(source->GetGameObject());
    }
}

TEST_F(AudioSourceTest, HalfSpatialBlendKeepsHalfTheLevelOutOfRange)
{
    auto* source = MakeSource(WavClip("dc", Tone(0, 1.0, kRate, 1.0f), kRate), {0, 0, 50});
    source->SetRolloffMode(Audio::AudioRolloffMode::Linear);
    source->SetMaxDistance(10);
    source->SetSpatialBlend(0.5f);
    source->SetVolume(0.8f);
    source->Play();
    // At 50 the source is past its maximum of 10, so its spatial half adds nothing. The other half
    // ignores distance: 0.5 times the volume of 0.8 leaves 0.4.
    EXPECT_NEAR(Mix(0.005)[0], 0.4f, 1e-4);
}

TEST_F(AudioSourceTest, SpatialSourcesArePannedByTheListenersRight)
{
    auto* listener = Engine::GameObject::Create("Listener");
    listener->AddComponent<Audio::AudioListener>();
    auto clip = WavClip("dc", Tone(0, 1.0, kRate, 1.0f), kRate);
    struct Case {
        glm::vec3 At;
        float Blend, Left, Right;
    };
    // Only the channel on the far side is lowered, by the sideways part of the unit direction: at
    // (5, 0, 5) that part is 0.70711, leaving 0.29289 on the left. A blend of 0.5 goes halfway
    // from 1 to the panned level, and a source at the listener's own place has no direction, so
    // both channels stay full.
    for (const Case& c : {Case{{5, 0, 0}, 1, 0, 1}, Case{{-5, 0, 0}, 1, 1, 0}, Case{{0, 0, 5}, 1, 1, 1},
                          Case{{0, 0, -5}, 1, 1, 1}, Case{{5, 0, 5}, 1, 1 - 0.70711f, 1},
                          Case{{5, 0, 0}, 0.5f, 0.5f, 1}, Case{{5, 0, 0}, 0, 1, 1}, Case{{0, 0, 0}, 1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.At.x) + "," + std::to_string(c.At.z) + " blend " + std::to_string(c.Blend));
        auto* source = MakeSource(clip, c.At);
        source->SetRolloffMode(Audio::AudioRolloffMode::Linear);
        // Larger than any distance in the cases, so roll-off stays at 1 and only the panning
        // shows.
        source->SetMinDistance(100);
        source->SetMaxDistance(200);
        source->SetSpatialBlend(c.Blend);
        source->SetLoop(true);
        source->Play();
        const std::vector<float> out = Mix(0.005);
        EXPECT_NEAR(out[0], c.Left, 1e-4);
        EXPECT_NEAR(out[1], c.Right, 1e-4);
        Engine::DestroyImmediate(source->GetGameObject());
    }
    // The listener turned to face +X: a source at +X is now straight ahead.
    listener->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // This position sounded on the right alone in the first case. Equal channels now show that
    // panning follows the listener's rotation and not the world's axes.
    auto* ahead = MakeSource(clip, {5, 0, 0});
    ahead->SetSpatialBlend(1);
    ahead->SetMinDistance(100);
    ahead->SetMaxDistance(200);
    ahead->SetLoop(true);
    ahead->Play();
    const std::vector<float> out = Mix(0.005);
    EXPECT_NEAR(out[0], out[1], 1e-4);
}

TEST_F(AudioSourceTest, LoopWrapsAndAOneShotEndsAtItsLength)
{
    auto clip = WavClip("short", Tone(440, 0.1, 24000, 0.5f), 24000); // resampled to 48 kHz
    auto* looping = MakeSource(clip);
    looping->SetLoop(true);
    looping->Play();
    auto* once = MakeSource(clip);
    once->Play();
    // Longer than the 0.1 s clip by 0.025 s, which is where the looping source must be on its
    // second pass.
    Mix(0.125);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->GetTime(), 0.025f, 1e-4);
    EXPECT_FALSE(once->IsPlaying());
    // A source that ran to its end reports the clip's length as its time, whereas Stop resets the
    // time to 0. Play then starts again from the beginning.
    EXPECT_FLOAT_EQ(once->GetTime(), clip->GetLength());
    once->Play();
    EXPECT_FLOAT_EQ(once->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, PauseKeepsTheTimeAndSilentSourcesStillAdvance)
{
    auto* source = MakeSource(WavClip("tone", Tone(440, 2.0, kRate, 0.5f), kRate));
    source->Play();
    Mix(0.5);
    source->Pause();
    // While paused, half a second of mixing gives silence and leaves the time at 0.5.
    const std::vector<float> paused = Mix(0.5);
    EXPECT_NEAR(source->GetTime(), 0.5f, 1e-4);
    EXPECT_EQ(Rms(paused), 0.0);
    source->UnPause();
    Mix(0.25);
    EXPECT_NEAR(source->GetTime(), 0.75f, 1e-4);

    source->SetVolume(0.0f);
    // A source at zero volume may not be skipped: its time still goes from 0.75 to 1.0, well
    // inside the 2 s clip.
    const std::vector<float> silent = Mix(0.25);
    EXPECT_EQ(Rms(silent), 0.0);
    EXPECT_NEAR(source->GetTime(), 1.0f, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, OggAndWavOfOneTonePlayAlike)
{
    const std::vector<float> tone = Tone(440, 1.0, 44100, 0.5f);
    auto wav = WavClip("wav", tone, 44100);
    auto ogg = OggClip("ogg", tone, 44100);
    ASSERT_TRUE(wav && ogg);
    ASSERT_EQ(ogg->GetFormat(), Engine::AudioClip::Format::Ogg);
    double level[2] = {};
    float time[2] = {};
    int i = 0;
    // The clips play one after the other, so index 0 holds the results of the WAV and index 1
    // those of the Ogg.
    for (const auto& clip : {wav, ogg}) {
        auto* source = MakeSource(clip);
        source->Play();
        level[i] = Rms(Mix(0.5), 4800);
        time[i] = source->GetTime();
        Engine::DestroyImmediate(source->GetGameObject());
        ++i;
    }
    EXPECT_NEAR(level[0], 0.5 / std::sqrt(2.0), 0.01);
    // Vorbis is lossy, so the levels are compared in decibels. 0.5 dB allows a difference of about
    // 6 percent.
    EXPECT_NEAR(20 * std::log10(level[1] / level[0]), 0.0, 0.5);
    // Time is in seconds of the clip, so its 44100 Hz rate must not show after resampling.
    EXPECT_NEAR(time[0], 0.5f, 1e-4);
    EXPECT_NEAR(time[1], 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, BrokenOggDoesNotPlay)
{
    std::string error;
    std::string bytes = Audio::OggVorbisWriter::Encode(Tone(440, 0.5, 22050, 0.5f), 1, 22050, 0.4f, error);
    ASSERT_FALSE(bytes.empty()) << error;
    // Keep the identification page, damage everything after it.
    for (size_t i = 120; i < bytes.size(); ++i) {
        // XOR with a value other than zero changes every byte it touches.
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    }
    auto clip = Engine::AudioClip::FromBytes("broken", bytes, error);
    // The clip itself is still accepted; the damage only comes out once the source needs decoded
    // samples, and then it must end up not playing.
    ASSERT_TRUE(clip) << error;
    auto* source = MakeSource(clip);
    source->Play();
    Mix(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SourcesOnInactiveObjectsAreNotMixed)
{
    auto* source = MakeSource(WavClip("dc", Tone(0, 1.0, kRate, 0.5f), kRate));
    source->Play();
    // Deactivated after Play and before any mixing, so a single sample from the source would show
    // in the sum.
    source->GetGameObject()->SetActive(false);
    EXPECT_EQ(Rms(Mix(0.01)), 0.0);
    EXPECT_FALSE(source->IsPlaying()); // disabling stops it
}

} // namespace
