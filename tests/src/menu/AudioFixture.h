/*
 * Builds a private content folder and a hand-stepped engine for tests of the menu's audio, with
 * fakes for the stored setting and for scene availability. SetUp redirects the logs first, then
 * fills the folder and points the resource loader at it, and registers the components and fetches
 * the facade last. Each resource clip is a sine whose pitch follows from its place in the list of
 * clip paths, so a test can tell in a recorded mix which clip is sounding. Time moves only through
 * the step helpers, at 60 frames to the second.
 */
#pragma once

#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/startup/CoreRuntime.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/menu/audio/AudioContainerBehavior.h"
#include "src/menu/audio/AudioMediator.h"
#include "src/services/AudioSettingAccess.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavWriter.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Proxy.h"
#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace MenuTest {

// The stored audio setting the mediator reads.
class FakeUserProfileProxy : public Mvc::Proxy, public AudioSettingAccess {
public:
    // Takes the name under which the setting is looked up, so a test can also remove this fake by
    // that name.
    FakeUserProfileProxy() : Mvc::Proxy(AudioSettingAccess::PROXY_NAME) {}
    bool GetAudioOn() const override { return AudioOn; }
    // Read at call time: a test sets it before it sends the notification that makes the mediator
    // ask.
    bool AudioOn = true;
};

// A mediator whose segment scenes are on the device when the test says so.
class TestAudioMediator : public AudioMediator {
public:
    bool SceneAvailable = true;

protected:
    bool IsSegmentSceneAvailable(Segments) override { return SceneAvailable; }
};

// Half of full scale, as the demo sounds.
inline std::string ToneWav(double aHertz, double aSeconds)
{
    const int rate = 24000;
    // One value per sample of a single channel: 0.5 s at 24000 Hz gives 12000 samples, and the
    // cast drops any fraction.
    std::vector<float> samples(static_cast<size_t>(aSeconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * aHertz * double(i) / rate));
    }
    return Audio::WavWriter::Encode(samples, 1, rate);
}

// The tone of the fixture's clip resource: whole cycles in its 0.5 s, so
// the loops wrap cleanly, 40 Hz apart.
inline double ToneOf(const std::string& aPath)
{
    const auto paths = AudioContainerBehavior::ResourceClipPaths();
    // Index 0 gives 200 Hz and index 3 gives 320 Hz, which is 160 whole cycles in 0.5 s. A path
    // that is not in the list counts as one past the last, so it yields a tone that no clip has
    // instead of an error.
    return 200.0 + 40.0 * double(std::find(paths.begin(), paths.end(), aPath) - paths.begin());
}

// The engine, the application facade and a content folder of its own: the
// audio template, the mixer, the roll-off template and a short clip for each
// resource the audio system loads.
class AudioFixture : public Engine::Testing::RuntimeTest {
protected:
    AudioFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
        // Some tests provoke a warning and then look for its text in the list, so a warning must
        // not end the test with an exception.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetLogCallback([this](const std::string& aText) { logs.push_back(aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { warnings.push_back(aText); });
        AppLogger::SetLogErrorCallback([this](const std::string& aText) { errors.push_back(aText); });
        // The process id keeps test programs that run side by side apart. Tests in one process
        // share the name, hence the removal before the folder is filled.
        root = std::filesystem::temp_directory_path() / ("bikeloft-menu-audio-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        const std::filesystem::path source = std::filesystem::path(MENU_TEST_SOURCE_DIR) / "content";
        for (const char* file : {"Prefabs/Views/AudioContainer.prefab",
                                 "Prefabs/AudioSourceWithCustomLogRolloff.prefab", "Audio/BikeloftMixer.mixer"}) {
            // copy_file neither creates folders nor overwrites a file, so the parent comes first
            // and the folder must start out empty.
            std::filesystem::create_directories((root / file).parent_path());
            std::filesystem::copy_file(source / file, root / file);
        }
        for (const std::string& path : AudioContainerBehavior::ResourceClipPaths()) {
            const auto file = root / (path + ".wav");
            std::filesystem::create_directories(file.parent_path());
            Os::WriteFileAtomic(file, ToneWav(ToneOf(path), 0.5));
        }
        Engine::Resources::SetRoot(root);
        ComponentTypes::RegisterAll();
        facade = ApplicationFacade::GetInstance();
    }

    void TearDown() override
    {
        // The recorder was built on the facade, so it is destroyed before the base teardown runs.
        recorder.reset();
        RuntimeTest::TearDown();
        std::filesystem::remove_all(root);
    }

    // The view as the mediator would create it.
    AudioContainerBehavior* MakeView()
    {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Views/AudioContainer");
        EXPECT_TRUE(original);
        // EXPECT_TRUE only records the failure and carries on, so the null has to be caught here.
        if (!original) {
            return nullptr;
        }
        Engine::GameObject* view = Engine::Instantiate(original);
        view->SetActive(true);
        return view->GetComponent<AudioContainerBehavior>();
    }

    float Level(AudioContainerBehavior& aView, const std::string& aParameter)
    {
        // A value no test expects, so a failed read cannot pass for a real level.
        float level = 999.0f;
        EXPECT_TRUE(aView.mixer && aView.mixer->GetFloat(aParameter, level)) << aParameter;
        return level;
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }
    // Rounds up to whole frames: 1.1 s is 66 frames and 0.01 s is one. The small subtraction keeps
    // a product that lands a hair above a whole number from costing an extra frame.
    static void StepSeconds(double aSeconds) { Step(static_cast<int>(std::ceil(aSeconds * 60.0 - 1e-6))); }

    static Audio::AudioSource* Source(AudioContainerBehavior& aView, const std::string& aKey, size_t aVariant = 0)
    {
        // Null for a key without sources and for a variant past the end of its list.
        const auto* sources = aView.GetSources(aKey);
        return sources && aVariant < sources->size() ? (*sources)[aVariant].Get() : nullptr;
    }

    std::filesystem::path root;
    ApplicationFacade* facade = nullptr;
    // Empty until a derived fixture creates it, which lets that fixture choose when recording
    // begins.
    std::unique_ptr<NotificationRecorder> recorder;
    std::vector<std::string> logs;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

} // namespace MenuTest
