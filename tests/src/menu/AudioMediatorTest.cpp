/*
 * Drives the audio mediator through facade notifications and checks the view's sources, the mixer
 * levels and the recorded notifications afterwards. Start sends the product data notification and
 * hands back the mediator's view; EnterVintaro then changes the segment and answers the bundle
 * request with a bundle written on the spot. Fades and playback advance only while a test steps
 * frames, so a check straight after a notification sees what was done at once. One test records
 * the mix itself and measures the tone of single clips in it.
 */
#include "AudioFixture.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/core/notes/ApplicationNotes.h"
#include "tools/audiolevels/AudioLevels.h"

#include "platform/audio/AudioOutput.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/AssetTable.h"
#include "platform/content/AudioClip.h"
#include "platform/content/BundleWriter.h"

#include <algorithm>

namespace MenuTest {
namespace {

class AudioMediatorTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        profile = std::make_shared<FakeUserProfileProxy>();
        facade->RegisterProxy(profile);
        mediator = std::make_shared<TestAudioMediator>();
        facade->RegisterMediator(mediator);
        // Created last, so nothing sent while the proxy and the mediator are registered enters the
        // counts.
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void TearDown() override
    {
        // The fixture lets go of its own reference before the base teardown runs.
        mediator.reset();
        AudioFixture::TearDown();
    }

    AudioContainerBehavior& Start(bool aAudioOn = true)
    {
        // Set ahead of the notification, because the mediator reads the setting while it handles
        // it.
        profile->AudioOn = aAudioOn;
        facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
        EXPECT_TRUE(mediator->GetView());
        return *mediator->GetView();
    }

    // "vintaro/assets" with the segment music and a 3 s part sound.
    Engine::AssetBundle* VintaroBundle(const std::string& aBundleName = "vintaro/assets")
    {
        Engine::AssetTable table;
        // The name is independent of the contents, so a test can offer the same two sounds under
        // another segment's bundle name.
        table.SetBundleName(aBundleName);
        Engine::BundleWriter writer;
        const std::vector<std::pair<std::string, std::string>> assets{{"vintaro_music.wav", ToneWav(330, 2.0)},
                                                                      {"snd_engine_vn700.wav", ToneWav(90, 3.0)}};
        for (const auto& [name, bytes] : assets) {
            // The path given in the table must equal the entry name used for the bytes below, for
            // instance "assets/vintaro_music.wav" in both.
            table.Add({name, Engine::AssetKind::AudioClip, "assets/" + name});
        }
        writer.AddEntry(std::string(Engine::AssetTable::kEntryName), table.Serialize());
        for (const auto& [name, bytes] : assets) {
            writer.AddEntry("assets/" + name, bytes);
        }
        // The counter gives 1.bundle, 2.bundle and so on, so a second bundle in one test does not
        // overwrite the file of one already loaded.
        const auto file = root / (std::to_string(++bundles) + ".bundle");
        std::string error;
        EXPECT_TRUE(writer.Write(file, error)) << error;
        return Engine::AssetBundle::LoadFromFile(file);
    }

    static std::shared_ptr<SegmentVO> Segment(const std::string& aName, Segments aId)
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = aName;
        segment->SegmentID = aId;
        return segment;
    }

    std::shared_ptr<AssetManagerRequestResult> Result(const std::string& aName, Engine::AssetBundle* aBundle)
    {
        auto result = std::make_shared<AssetManagerRequestResult>();
        result->SetBundle(aName, aBundle);
        return result;
    }

    // Enters VINTARO and answers its bundle request.
    void EnterVintaro()
    {
        // The change has to come first, since a result is taken only for the segment that is
        // current.
        facade->SendNotification(ApplicationNotes::SEGMENT_CHANGED, Segment("Vintaro", Segments::VINTARO));
        facade->SendNotification(ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT,
                                 Result("vintaro/assets", VintaroBundle()));
    }

    std::vector<std::shared_ptr<AudioFileParams>> FileReports() const
    {
        // Goes through everything recorded so far, so reports add up from call to call until the
        // recorder is cleared.
        std::vector<std::shared_ptr<AudioFileParams>> reports;
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == CoreNotes::AUDIO_FILE_STATE_CHANGED.GetName()) {
                reports.push_back(note.GetBody().Record<AudioFileParams>());
            }
        }
        return reports;
    }

    void RequestFile(const std::string& aName, AudioFileState aState)
    {
        facade->SendNotification(CoreNotes::REQUEST_AUDIO_FILE_STATE,
                                 std::make_shared<AudioFileParams>(aName, aState, 0));
    }

    // Kept beside the facade's registration so that tests can change the flags of the fakes later
    // on.
    std::shared_ptr<FakeUserProfileProxy> profile;
    std::shared_ptr<TestAudioMediator> mediator;
    int bundles = 0;
};

TEST_F(AudioMediatorTest, SetUpRunsAgainOnEveryPassButSubscribesOnce)
{
    AudioContainerBehavior& view = Start();
    EXPECT_FALSE(view.GetIsMuted());
    facade->SendNotification(CoreNotes::PLAY_SOUND,
                             std::make_shared<SoundPlayParams>("MUSIC_WORLDMAP_OVERVIEW", false, "", "Music", -1));
    // Emptied by hand, so that a clip found further down can only come from the second pass.
    Source(view, "MUSIC_WORLDMAP_OVERVIEW")->SetClip(nullptr);
    facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    EXPECT_EQ(mediator->GetView(), &view);
    // A second subscription would show as 2 here, and each change would then be handled twice.
    EXPECT_EQ(view.OnVolumeChange.GetListenerCount(), 1);
    EXPECT_EQ(view.OnAudioFileStateChange.GetListenerCount(), 1);
    EXPECT_TRUE(Source(view, "MUSIC_WORLDMAP_OVERVIEW")->GetClip()) << "clips reloaded";
    // One from Start, one sent by the test itself and one from the second pass.
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND), 3) << "MUSIC asked for on each pass";
}

TEST_F(AudioMediatorTest, WithoutTheUserProfileNothingIsMutedOrPlayed)
{
    // Removed before the first product data notification, so the mediator never sees a stored
    // setting. It must still create its view.
    facade->RemoveProxy(AudioSettingAccess::PROXY_NAME);
    facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    ASSERT_TRUE(mediator->GetView());
    EXPECT_FALSE(mediator->GetView()->GetIsMuted());
    EXPECT_EQ(recorder->Count(CoreNotes::PLAY_SOUND), 0) << "no start-up music";
}

TEST_F(AudioMediatorTest, AudioOffFadesOutThenStopsAndReleasesEverything)
{
    AudioContainerBehavior& view = Start();
    facade->SendNotification(CoreNotes::PLAY_SOUND,
                             std::make_shared<SoundPlayParams>("NOISE_WORLDMAP_OVERVIEW", false, "", "Music", -1));
    facade->SendNotification(ApplicationNotes::AUDIO_OPTION_CHANGED, false);
    EXPECT_TRUE(view.GetIsMuted());
    // 48 frames: the fade has not ended, so the source still plays although the master is already
    // below -50 dB.
    StepSeconds(0.8);
    EXPECT_TRUE(Source(view, "NOISE_WORLDMAP_OVERVIEW")->IsPlaying()) << "still fading";
    EXPECT_LT(Level(view, "Master Volume"), -50.0f);
    // 18 more frames make 66, or 1.1 s in all, which is past the end of the fade. Sources may stop
    // and clips may go only now, as an earlier stop would cut the sound off.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Level(view, "Master Volume"), -80.0f);
    // Covers each key of the view, not just the sounds started above.
    for (const std::string& key : view.GetKeys()) {
        for (const auto& source : *view.GetSources(key)) {
            EXPECT_FALSE(source->IsPlaying()) << key;
            EXPECT_FALSE(source->GetClip()) << key;
        }
    }
}

TEST_F(AudioMediatorTest, AudioOnInTheWorldMapReplaysTheMusicAskedForWhileMuted)
{
    AudioContainerBehavior& view = Start(false);
    EXPECT_TRUE(view.GetIsMuted());
    // Asked for while muted: nothing is to be heard, but the key has to be remembered for later.
    facade->SendNotification(
        ApplicationNotes::CROSSFADE_SOUND,
        std::make_shared<SoundPlayParams>("MUSIC_WORLDMAP_OVERVIEW", false, "Overview", "Music", -1));
    // Longer than the fade of the master, so the clips have been released by the time of the
    // checks. The remembered key outlives them.
    StepSeconds(1.2);
    EXPECT_EQ(view.lastMusic, "MUSIC_WORLDMAP_OVERVIEW");
    EXPECT_FALSE(Source(view, "MUSIC_WORLDMAP_OVERVIEW")->GetClip()) << "released once the master was silent";
    // No frame is stepped before the next checks, so reloading the clip and starting it must both
    // happen inside this notification.
    facade->SendNotification(ApplicationNotes::AUDIO_OPTION_CHANGED, true);
    EXPECT_FALSE(view.GetIsMuted());
    Audio::AudioSource* overview = Source(view, "MUSIC_WORLDMAP_OVERVIEW");
    EXPECT_TRUE(overview->GetClip());
    EXPECT_TRUE(overview->IsPlaying());
    // Time for the master to fade back in to 0 dB.
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Level(view, "Master Volume"), 0.0f);
    EXPECT_FLOAT_EQ(Level(view, "SFX Volume"), 0.0f);
}

TEST_F(AudioMediatorTest, OnlyTheCitysEnvironmentLoadedAttachesTheEffects)
{
    Start();
    struct Case {
        // Tells a notification with a body from one without. The segment's name as body must
        // attach nothing; the bare notification stands for the city.
        std::optional<std::string> Body;
        int Attaches;
    };
    for (const Case& c : {Case{std::string("Vintaro"), 0}, Case{std::nullopt, 1}}) {
        // Emptied for each case, so that the count covers one notification.
        logs.clear();
        if (c.Body) {
            facade->SendNotification(ApplicationNotes::ENVIRONMENT_LOADED, *c.Body);
        } else {
            facade->SendNotification(ApplicationNotes::ENVIRONMENT_LOADED);
        }
        // The log line is the evidence used here; it has to match the whole text to be counted.
        EXPECT_EQ(std::count(logs.begin(), logs.end(), "AttachSFXToWorldMapComponents"), c.Attaches);
    }
}

TEST_F(AudioMediatorTest, SegmentMusicComesFromTheSegmentsBundle)
{
    AudioContainerBehavior& view = Start();
    facade->SendNotification(ApplicationNotes::SEGMENT_CHANGED, Segment("Vintaro", Segments::VINTARO));
    // Checked before the search, so the request found below is the only one.
    ASSERT_EQ(recorder->Count(AssetManagerNotes::ADD_REQUEST), 1);
    auto request = std::shared_ptr<AssetManagerRequest>();
    for (const auto& note : recorder->GetNotifications()) {
        if (note.GetName() == AssetManagerNotes::ADD_REQUEST.GetName()) {
            request = note.GetBody().Record<AssetManagerRequest>();
        }
    }
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Type, AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD);
    EXPECT_EQ(request->AssetBundleNames, std::vector<std::string>{"vintaro/assets"});
    // The request carries the notification that is to bring its result.
    EXPECT_EQ(request->CompleteNotification->GetName(), "ViewNotes.SegmentMusicAssetsResult");

    // The test plays the asset manager's part and sends the result itself.
    facade->SendNotification(ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT, Result("vintaro/assets", VintaroBundle()));
    Audio::AudioSource* music = Source(view, "MUSIC");
    ASSERT_TRUE(music->GetClip());
    // The clip's name is in lower case although the segment is called "Vintaro", so the lookup
    // must not depend on case.
    EXPECT_EQ(music->GetClip()->GetName(), "vintaro_music");
    EXPECT_TRUE(music->IsPlaying());
    // Segment music has a mixer group of its own, whose level is checked on its own below, once
    // 1.1 s have passed for the fade-in.
    EXPECT_EQ(music->GetOutputAudioMixerGroup()->GetPath(), "Master/Music/SegmentMusic");
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Level(view, "SegmentMusic Music Volume"), 0.0f);

    // Back to the world map: the segment music goes, the bundle is forgotten.
    facade->SendNotification(ApplicationNotes::SEGMENT_CHANGED, Segment("", Segments::NONE));
    EXPECT_FALSE(music->GetClip());
    EXPECT_FALSE(mediator->GetSceneAssets());
}

TEST_F(AudioMediatorTest, ALateResultOfAnEarlierSegmentIsNotTaken)
{
    AudioContainerBehavior& view = Start();
    facade->SendNotification(ApplicationNotes::SEGMENT_CHANGED, Segment("Vintaro", Segments::VINTARO));
    // The second change comes before the first request is answered, which makes "vintaro/assets"
    // the late result.
    facade->SendNotification(ApplicationNotes::SEGMENT_CHANGED, Segment("Circuita", Segments::CIRCUITA));
    facade->SendNotification(ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT, Result("vintaro/assets", VintaroBundle()));
    EXPECT_FALSE(mediator->GetSceneAssets());
    EXPECT_FALSE(Source(view, "MUSIC")->GetClip());
    // The segment's own result follows and is taken.
    facade->SendNotification(ApplicationNotes::SEGMENT_MUSIC_ASSETS_RESULT,
                             Result("circuita/assets", VintaroBundle("circuita/assets")));
    // The bundle is accepted for its name, even though the sounds in it are those of the other
    // segment. The missing music then shows up as a warning and not as a refusal.
    EXPECT_TRUE(mediator->GetSceneAssets());
    EXPECT_FALSE(Source(view, "MUSIC")->GetClip()) << "that bundle has no circuita_music";
    // Texts are compared whole, so the two spaces before "in Bundle" have to match as well.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                        "Cannot instantiate asset: Circuita_music  in Bundle circuita/assets"),
              warnings.end());
}

TEST_F(AudioMediatorTest, NoBundleIsRequestedForASceneThatIsNotOnTheDevice)
{
    Start();
    // Switched off after Start, as the answer matters only when the segment changes.
    mediator->SceneAvailable = false;
    facade->SendNotification(ApplicationNotes::SEGMENT_CHANGED, Segment("Vintaro", Segments::VINTARO));
    EXPECT_EQ(recorder->Count(AssetManagerNotes::ADD_REQUEST), 0);
}

TEST_F(AudioMediatorTest, APartSoundPausesTheMusicReportsItsProgressAndEnds)
{
    AudioContainerBehavior& view = Start();
    EnterVintaro();
    Audio::AudioSource* music = Source(view, "MUSIC");
    ASSERT_TRUE(music->IsPlaying());
    RequestFile("snd_engine_vn700", AudioFileState::PLAY);
    EXPECT_TRUE(music->IsPaused());
    // 192 frames, 12 more than the 3 s sound needs, so its end falls inside the stepped time.
    StepSeconds(3.2);
    const auto reports = FileReports();
    // Also guards the access to element 100 below.
    ASSERT_GT(reports.size(), 100u);
    EXPECT_EQ(reports.front()->State, AudioFileState::PLAYING);
    EXPECT_LT(reports[10]->Progress, reports[100]->Progress);
    EXPECT_EQ(reports.back()->State, AudioFileState::ENDED);
    const size_t playing = static_cast<size_t>(std::count_if(
        reports.begin(), reports.end(), [](const auto& aReport) { return aReport->State == AudioFileState::PLAYING; }));
    // About one PLAYING report comes per frame, so the count divided by 60 is the time played: 180
    // reports are 3.0 s. The tolerance of 0.05 s allows three frames either way.
    EXPECT_NEAR(double(playing) / 60.0, 3.0, 0.05) << "ENDED near 3 s";
    Step(5);
    EXPECT_EQ(FileReports().size(), reports.size()) << "no record after the end";
    EXPECT_TRUE(music->IsPaused()) << "the music waits for the configurator's STOP";
    // The sound has already ended, yet STOP is still needed: it is what lets the paused music go
    // on.
    RequestFile("snd_engine_vn700", AudioFileState::STOP);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioMediatorTest, PartSoundRequestsWhileMutedOrForAMissingAsset)
{
    AudioContainerBehavior& view = Start();
    EnterVintaro();
    Audio::AudioSource* music = Source(view, "MUSIC");

    // A sound that cannot be found must leave the music alone; pausing first and looking for the
    // asset afterwards would silence it for nothing.
    RequestFile("snd_missing", AudioFileState::PLAY);
    EXPECT_NE(
        std::find(warnings.begin(), warnings.end(), "Cannot instantiate asset: snd_missing  in Bundle vintaro/assets"),
        warnings.end());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(Source(view, "FILE")->IsPlaying());

    // No part sound has been started, so PAUSE has nothing to act on and must not reach the music.
    RequestFile("snd_engine_vn700", AudioFileState::PAUSE);
    EXPECT_TRUE(music->IsPlaying());

    // Muted directly on the view. No frame is stepped from here on, so no fade moves and the music
    // source still counts as playing below.
    view.SetIsMuted(true);
    // Drops the earlier reports, so the one expected below can only answer the muted PLAY.
    recorder->Clear();
    RequestFile("snd_engine_vn700", AudioFileState::PLAY);
    auto reports = FileReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->State, AudioFileState::MUTED);
    EXPECT_EQ(reports[0]->Name, "snd_engine_vn700");
    EXPECT_FALSE(Source(view, "FILE")->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // UNPAUSE gets the same answer as PLAY while muted, so whoever asked is never left without a
    // reply.
    RequestFile("snd_engine_vn700", AudioFileState::UNPAUSE);
    EXPECT_EQ(FileReports().back()->State, AudioFileState::MUTED);
}

TEST_F(AudioMediatorTest, CrossfadesAreHeardInTheRecordedMix)
{
    const auto file = root / "mix.wav";
    // The output is stopped, set up anew and started before the mediator plays anything, so the
    // capture holds the whole run. The null device means no sound hardware is needed.
    Audio::AudioOutput::Stop();
    Audio::AudioOutput::Configure({Audio::AudioOutput::Device::Null, file});
    Audio::AudioOutput::Start();
    Start();
    auto crossfade = [&](const std::string& aKey, const std::string& aChannel) {
        facade->SendNotification(ApplicationNotes::CROSSFADE_SOUND,
                                 std::make_shared<SoundPlayParams>(aKey, false, aChannel, "Music", -1));
    };
    crossfade("MUSIC_WORLDMAP_OVERVIEW", "Overview");
    StepSeconds(3.0);
    // The frame at which the second crossfade begins. Times given to level() count from here, so
    // -0.5 is half a second before it.
    const long long at = Audio::AudioOutput::GetCapture()->GetFrames();
    crossfade("MUSIC_WORLDMAP_VINTARO", "Vintaro");
    StepSeconds(3.0);
    std::string error;
    ASSERT_TRUE(Audio::AudioOutput::WriteCapture(error)) << error;
    Audio::AudioOutput::Configure({});
    const auto bytes = Os::ReadFile(file);
    ASSERT_TRUE(bytes);
    auto mix = Engine::AudioClip::FromBytes("mix", *bytes, error);
    ASSERT_TRUE(mix) << error;
    // Measures the tone of one clip in a window of 0.1 s centred on aSeconds: 0.5 covers 0.45 s to
    // 0.55 s. Clip tones hold whole cycles in such a window, 20 at 200 Hz and 24 at 240 Hz, which
    // helps to keep neighbours apart.
    auto level = [&](const std::string& aClip, double aSeconds) {
        const int rate = mix->GetFrequency();
        return AudioLevels::LevelAt(mix->GetSamples(), mix->GetChannels(), rate, ToneOf(aClip),
                                    at + static_cast<long long>((aSeconds - 0.05) * rate),
                                    static_cast<long long>(0.1 * rate));
    };
    // Both paths must be entries of ResourceClipPaths, since ToneOf finds the pitch by their place
    // in that list.
    const std::string vintaro = "Sounds/WORLD MAP/Unifold_Vintaro_Background_Build";
    const std::string overview = "Sounds/WORLD MAP/Unifold_Total_Overview_Background_Build";
    EXPECT_NEAR(level(overview, -0.5), 0.0, 1.0) << "the overview music at full level before";
    // The figures fit fades in even decibel steps over a range of 80 dB: -40 halfway through a
    // fade-in of 1 s, and -20 a quarter of the way through a fade-out of 2 s. By 2.5 s both are
    // over.
    EXPECT_NEAR(level(vintaro, 0.5), -40.0, 1.0);
    EXPECT_NEAR(level(overview, 0.5), -20.0, 1.0);
    EXPECT_NEAR(level(vintaro, 2.5), 0.0, 1.0);
    EXPECT_LT(level(overview, 2.5), -70.0);
}

TEST_F(AudioMediatorTest, StopAllSoundsStopsEveryKey)
{
    AudioContainerBehavior& view = Start();
    for (const char* key : {"MUSIC_WORLDMAP_VINTARO", "NOISE_WORLDMAP_VINTARO", "CITY_ZOOM"}) {
        facade->SendNotification(CoreNotes::PLAY_SOUND, std::make_shared<SoundPlayParams>(key, false, "", "Music", -1));
        // Checked while starting, so a key that never played cannot pass the second loop.
        EXPECT_TRUE(Source(view, key)->IsPlaying());
    }
    // No frame is stepped afterwards, so the sounds have to stop inside the notification and not
    // through a fade.
    facade->SendNotification(ApplicationNotes::STOP_ALL_SOUNDS);
    for (const char* key : {"MUSIC_WORLDMAP_VINTARO", "NOISE_WORLDMAP_VINTARO", "CITY_ZOOM"}) {
        EXPECT_FALSE(Source(view, key)->IsPlaying()) << key;
    }
}

} // namespace
} // namespace MenuTest
