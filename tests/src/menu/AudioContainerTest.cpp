/*
 * Checks the menu's sound view: which clips its keys hold, how playing, muting and crossfading
 * change sources and mixer levels, what it reports about a loaded file, and which effect sounds it
 * adds to the city. The fixture builds the scene first and then the view, because the view
 * attaches the city's sounds while it is created. Tests move time forward by stepping and then
 * read the mixer levels, where -80 is silence. The city tests reuse the fixture and add their
 * objects by overriding BuildScene.
 */
#include "AudioFixture.h"

#include "src/toolkit/effects/FadeTexture.h"

#include "platform/content/AudioClip.h"

#include <nlohmann/json.hpp>

#include <set>

namespace MenuTest {
namespace {

class AudioContainerTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        // Runs from SetUp and not from a constructor, so an override in a derived fixture is
        // reached. It has to come before MakeView, or the new view would find no objects to attach
        // sounds to.
        BuildScene();
        view = MakeView();
        ASSERT_TRUE(view);
    }

    virtual void BuildScene() {}

    std::string ClipOf(const std::string& aKey, size_t aVariant = 0)
    {
        Audio::AudioSource* source = Source(*view, aKey, aVariant);
        return source && source->GetClip() ? source->GetClip()->GetName() : std::string("<none>");
    }

    AudioContainerBehavior* view = nullptr;
};

TEST_F(AudioContainerTest, KeysFindTheirChildrenAndClips)
{
    EXPECT_EQ(view->GetKeys().size(), 50u);
    EXPECT_EQ(view->GetKeys().front(), "MUSIC");
    EXPECT_EQ(view->GetKeys()[1], "FILE");
    EXPECT_FALSE(view->GetSources("MUSIC_WORLDMAP_QUADRUN"));
    struct Case {
        const char* Key;
        size_t Variant;
        const char* Clip;
    };
    // Key and clip names need not agree: the Workrig music and the Rallyrig noise use Dunerig
    // clips. The variant picks among the sources of one key, here three for attaching a part.
    for (const Case& c : {
             Case{"MUSIC", 0, "<none>"},
             Case{"FILE", 0, "<none>"},
             Case{"MUSIC_WORLDMAP_OVERVIEW", 0, "Unifold_Total_Overview_Background_Build"},
             Case{"NOISE_WORLDMAP_OVERVIEW", 0, "Unifold_Total_Overview_Background"},
             Case{"MUSIC_WORLDMAP_MAXIROLL", 0, "Unifold_Maxiroll_Background_Build"},
             Case{"MUSIC_WORLDMAP_WORKRIG", 0, "Unifold_Dunerig_Background_Build"},
             Case{"NOISE_WORLDMAP_RALLYRIG", 0, "Unifold_Dunerig_Background_Zoom"},
             Case{"NOISE_WORLDMAP_CIRCUITA_RACE", 0, "Unifold_Circuita_Zoom1_Background"},
             Case{"CONFIGURATOR_ATTACH_PART", 0, "Part attach large"},
             Case{"CONFIGURATOR_ATTACH_PART", 1, "Part attach light"},
             Case{"CONFIGURATOR_ATTACH_PART", 2, "Part attach medium"},
             Case{"MAIN_MENU_ROUTELOG", 0, "Routelog"},
             Case{"CONFIGURATOR_WHEEL_LIST", 0, "Wheel - list"},
         }) {
        EXPECT_EQ(ClipOf(c.Key, c.Variant), c.Clip) << c.Key << " " << c.Variant;
    }
    // The child's name ends in an "s" that the key lacks, so a name formed from the key's text
    // would miss it.
    EXPECT_EQ(Source(*view, "MUSIC_WORLDMAP_MAXIROLL")->GetGameObject()->GetName(), "WorldMap_Maxirolls");
    EXPECT_EQ(view->GetChannels().at("Music").size(), 12u);
    EXPECT_EQ(view->GetChannels().at("Noise").size(), 11u);
    EXPECT_EQ(AudioContainerBehavior::ResourceClipPaths().size(), 57u);
}

TEST_F(AudioContainerTest, RandomPlayCanPickEveryVariant)
{
    // A fixed seed keeps the picks the same from run to run, and 60 picks among three variants
    // leave ample room for each to come up.
    view->SeedRandom(7);
    std::set<size_t> picked;
    for (int i = 0; i < 60; ++i) {
        // Stopped before each play, so a variant found playing is the one just picked and not one
        // left over.
        view->StopAllSounds();
        EXPECT_TRUE(view->Play("CONFIGURATOR_ATTACH_PART", true));
        for (size_t v = 0; v < 3; ++v) {
            if (Source(*view, "CONFIGURATOR_ATTACH_PART", v)->IsPlaying()) {
                picked.insert(v);
            }
        }
    }
    EXPECT_EQ(picked.size(), 3u);
    view->StopAllSounds();
    EXPECT_TRUE(view->Play("CITY_ZOOM", true));
    EXPECT_TRUE(Source(*view, "CITY_ZOOM")->IsPlaying());
    EXPECT_EQ(view->lastMusic, "");
}

TEST_F(AudioContainerTest, PlayWhileMutedOrOfAnUnknownKey)
{
    // An unknown key is not reported as a failure: the result is true here although there is no
    // source to start.
    EXPECT_TRUE(view->Play("NO_SUCH_KEY", false));
    EXPECT_TRUE(view->Play("MUSIC_WORLDMAP_VINTARO", false));
    EXPECT_EQ(view->lastMusic, "MUSIC_WORLDMAP_VINTARO");
    view->SetIsMuted(true);
    EXPECT_FALSE(view->Play("MUSIC_WORLDMAP_CIRCUITA", false));
    EXPECT_FALSE(Source(*view, "MUSIC_WORLDMAP_CIRCUITA")->IsPlaying());
    // Music asked for while muted does not start but is still remembered; the noise key below
    // leaves lastMusic as it was.
    EXPECT_EQ(view->lastMusic, "MUSIC_WORLDMAP_CIRCUITA");
    EXPECT_FALSE(view->Play("NOISE_WORLDMAP_CIRCUITA", false));
    EXPECT_EQ(view->lastMusic, "MUSIC_WORLDMAP_CIRCUITA");
    EXPECT_FALSE(view->UnPause("MUSIC_WORLDMAP_VINTARO"));
}

TEST_F(AudioContainerTest, CrossfadeEndsAtTheChannelsMaximumAndSilencesTheRest)
{
    struct Case {
        const char* Group;
        const char* Channel;
        const char* Key;
        float Level;
        float Expected;
    };
    // Level -1 asks for the channel's own maximum, which differs by channel and group: Dunerig
    // ends at -12 for Noise and at -6 for Music. The -20 for Vintaro is taken as given.
    for (const Case& c : {Case{"Noise", "Dunerig", "NOISE_WORLDMAP_DUNERIG", -1, -12},
                          Case{"Noise", "Citiflux", "NOISE_WORLDMAP_CITIFLUX", -1, -3},
                          Case{"Music", "Dunerig", "MUSIC_WORLDMAP_DUNERIG", -1, -6},
                          Case{"Music", "Overview", "MUSIC_WORLDMAP_OVERVIEW", -1, 0},
                          Case{"Music", "Vintaro", "MUSIC_WORLDMAP_VINTARO", -20, -20}}) {
        SCOPED_TRACE(std::string(c.Group) + "/" + c.Channel);
        const std::string parameter = std::string(c.Channel) + " " + c.Group + " Volume";
        view->mixer->SetFloat(parameter, -3.0f); // pinned to silence first, whatever it was
        view->Crossfade(c.Group, c.Key, false, c.Channel, c.Level);
        EXPECT_FLOAT_EQ(Level(*view, parameter), -80.0f);
        EXPECT_TRUE(Source(*view, c.Key)->IsPlaying());
        StepSeconds(0.5);
        // The fade in takes one second and is linear in the mixer's level. For an end of -12, half
        // a second gives -80 + 68 * 0.5 = -46; the tolerance of 2 allows for the size of a step.
        EXPECT_NEAR(Level(*view, parameter), -80.0f + (c.Expected + 80.0f) * 0.5f, 2.0f);
        StepSeconds(1.6);
        EXPECT_FLOAT_EQ(Level(*view, parameter), c.Expected);
        for (const std::string& other : view->GetChannels().at(c.Group)) {
            // This includes channels raised by earlier cases: Dunerig Music, left at -6, must be
            // back at -80 once Overview is up.
            if (other != c.Channel) {
                EXPECT_FLOAT_EQ(Level(*view, other + " " + c.Group + " Volume"), -80.0f) << other;
            }
        }
    }
}

TEST_F(AudioContainerTest, CrossfadeToAnUnknownChannelPlaysAndFadesTheWholeGroupOut)
{
    view->Crossfade("Music", "MUSIC_WORLDMAP_OVERVIEW", false, "Overview", -1);
    StepSeconds(1.1);
    ASSERT_FLOAT_EQ(Level(*view, "Overview Music Volume"), 0.0f);
    view->Crossfade("Music", "MUSIC_WORLDMAP_LONGHAUL", false, "Quadrun", -1);
    EXPECT_TRUE(Source(*view, "MUSIC_WORLDMAP_LONGHAUL")->IsPlaying());
    StepSeconds(1.0);
    // Fading out is slower than fading in: after one second the level has gone from 0 to -40, half
    // of the way to -80, so the whole way takes two seconds.
    EXPECT_NEAR(Level(*view, "Overview Music Volume"), -40.0f, 2.0f);
    StepSeconds(1.1);
    for (const std::string& channel : view->GetChannels().at("Music")) {
        EXPECT_FLOAT_EQ(Level(*view, channel + " Music Volume"), -80.0f) << channel;
    }
    // Fading out never stops a source.
    EXPECT_TRUE(Source(*view, "MUSIC_WORLDMAP_OVERVIEW")->IsPlaying());
}

TEST_F(AudioContainerTest, ASecondMuteReplacesTheMasterFadeFromWhereItIs)
{
    std::vector<std::pair<std::string, float>> ends;
    view->OnVolumeChange.AddListener(
        [&](const std::string& aLabel, float aLevel) { ends.emplace_back(aLabel, aLevel); });
    view->MuteAllSounds(true);
    EXPECT_TRUE(view->GetIsMuted());
    // The mute flag changes at once but the level follows over the next second, so right after the
    // call it is still 0.
    EXPECT_FLOAT_EQ(Level(*view, "Master Volume"), 0.0f);
    StepSeconds(0.5);
    const float halfway = Level(*view, "Master Volume");
    EXPECT_NEAR(halfway, -40.0f, 2.0f);
    view->MuteAllSounds(false);
    EXPECT_FALSE(view->GetIsMuted());
    StepSeconds(0.5);
    // The new fade starts from the level reached, about -40, and not from -80, so half a second
    // later it is near -20, which is half of halfway.
    EXPECT_NEAR(Level(*view, "Master Volume"), halfway / 2.0f, 2.0f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Level(*view, "Master Volume"), 0.0f);
    std::vector<std::pair<std::string, float>> masterEnds;
    for (const auto& end : ends) {
        if (end.first == "Master") {
            masterEnds.push_back(end);
        }
    }
    // The fade that was replaced reports no end; the single Master report comes from the second
    // fade, at level 0.
    EXPECT_EQ(masterEnds, (std::vector<std::pair<std::string, float>>{{"Master", 0.0f}}));
}

TEST_F(AudioContainerTest, FileReportsPlayingThenEndedOnceAndALostClipStoppedOnce)
{
    std::vector<std::shared_ptr<AudioFileParams>> reports;
    view->OnAudioFileStateChange.AddListener(
        [&](const std::shared_ptr<AudioFileParams>& aParams) { reports.push_back(aParams); });
    std::string error;
    auto clip = Engine::AudioClip::FromBytes("snd_test", ToneWav(500, 0.25), error);
    view->LoadSound("FILE", "snd_test", 0, clip);
    ASSERT_TRUE(view->Play("FILE", false));
    StepSeconds(0.5);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front()->State, AudioFileState::PLAYING);
    EXPECT_EQ(reports.front()->Name, "snd_test");
    // The list holds pointers, so two entries can differ in progress only if the view makes a new
    // record for each report.
    EXPECT_GT(reports[2]->Progress, reports[1]->Progress);
    EXPECT_EQ(reports.back()->State, AudioFileState::ENDED);
    EXPECT_FLOAT_EQ(reports.back()->Progress, 1.0f);
    int ended = 0;
    for (const auto& report : reports) {
        ended += report->State == AudioFileState::ENDED;
    }
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(view->GetCurrentPlaylist().empty());

    reports.clear();
    view->Play("FILE", false);
    Step(2);
    // Taking the clip away during playback is reported as STOPPED with progress 0 and not as
    // ENDED, and the file leaves the playlist as it does after a normal end.
    view->UnloadSound("FILE");
    Step(3);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back()->State, AudioFileState::STOPPED);
    EXPECT_EQ(reports.back()->Progress, 0.0f);
    EXPECT_EQ(reports[reports.size() - 2]->State, AudioFileState::PLAYING);
    EXPECT_TRUE(view->GetCurrentPlaylist().empty());
}

TEST_F(AudioContainerTest, PauseAndResumeOfTheFileAreReportedAndRecreateTheRecord)
{
    std::vector<AudioFileState> states;
    view->OnAudioFileStateChange.AddListener(
        [&](const std::shared_ptr<AudioFileParams>& aParams) { states.push_back(aParams->State); });
    std::string error;
    view->LoadSound("FILE", "snd", 0, Engine::AudioClip::FromBytes("snd", ToneWav(500, 1.0), error));
    view->Play("FILE", false);
    Step(1);
    view->Pause("FILE");
    Step(3);
    const float paused = Source(*view, "FILE")->GetTime();
    // Three steps have passed since the pause, yet it is reported once; a paused file sends no
    // further reports.
    EXPECT_EQ(states, (std::vector<AudioFileState>{AudioFileState::PLAYING, AudioFileState::PAUSED}));
    EXPECT_TRUE(view->UnPause("FILE"));
    Step(1);
    EXPECT_EQ(states.back(), AudioFileState::PLAYING);
    // Playback goes on from where it was paused; a restart from the beginning would give a smaller
    // time.
    EXPECT_GT(Source(*view, "FILE")->GetTime(), paused);
    view->Stop("FILE");
    Step(2);
    EXPECT_EQ(states.back(), AudioFileState::STOPPED);
}

TEST_F(AudioContainerTest, TheDumpShowsLevelsSourcesAndTheMuteState)
{
    view->Crossfade("Music", "MUSIC_WORLDMAP_OVERVIEW", false, "Overview", -1);
    StepSeconds(1.1);
    view->Pause("MUSIC_WORLDMAP_OVERVIEW");
    const nlohmann::json dump = view->Describe();
    EXPECT_EQ(dump["levels"]["Master"], 0.0f);
    // Pausing stops the source but leaves the mixer alone, so the channel keeps its level of 0.
    EXPECT_EQ(dump["levels"]["Overview Music"], 0.0f);
    EXPECT_EQ(dump["levels"]["Vintaro Noise"], -80.0f);
    EXPECT_EQ(dump["levels"].size(), 25u);
    const nlohmann::json& overview = dump["keys"]["MUSIC_WORLDMAP_OVERVIEW"][0];
    EXPECT_EQ(overview["clip"], "Unifold_Total_Overview_Background_Build");
    EXPECT_EQ(overview["state"], "paused");
    EXPECT_GT(overview["time"].get<float>(), 0.0f);
    EXPECT_EQ(dump["keys"]["CONFIGURATOR_ATTACH_PART"].size(), 3u);
    EXPECT_TRUE(dump["keys"]["MUSIC"][0]["clip"].is_null());
    EXPECT_EQ(dump["IsMuted"], false);
    EXPECT_EQ(dump["lastMusic"], "MUSIC_WORLDMAP_OVERVIEW");
    EXPECT_TRUE(dump["effects"].empty()) << "no city loaded";
}

// The city as the world map loads it: the twelve objects that get effect
// sounds, the crowd sign with two free texture fades.
class AudioCityTest : public AudioContainerTest {
protected:
    void BuildScene() override
    {
        // Walks each path part by part and finds or creates the object for it, so that paths with
        // a common beginning share their parents. For a path "A/B", start is 0, then 2, then 3,
        // which is the length and ends the loop.
        for (const WorldMapSFXData& entry : AudioContainerBehavior::BuildSFXMapping()) {
            Engine::Transform* parent = nullptr;
            std::string path = "WorldMapView_Environment/" + entry.ComponentPath;
            size_t start = 0;
            while (start < path.size()) {
                const size_t slash = path.find('/', start);
                const std::string name =
                    path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                Engine::Transform* next = parent ? parent->Find(name) : nullptr;
                // The first part has no parent to search, so it is looked up in the scene by name;
                // without this each entry would create a root of its own.
                if (!next && !parent) {
                    if (Engine::GameObject* found = Engine::GameObject::Find(name)) {
                        next = found->GetTransform();
                    }
                }
                if (!next) {
                    next = Engine::GameObject::Create(name)->GetTransform();
                    if (parent) {
                        next->SetParent(parent, false);
                    }
                }
                parent = next;
                start = slash == std::string::npos ? path.size() : slash + 1;
            }
            // After the walk, parent is the last object of the path. The list keeps the mapping's
            // order, which the tests rely on when they pick objects by index.
            objects.push_back(parent->GetGameObject());
        }
        crowd = objects.front();
        crowd->AddComponent<FadeTexture>();
        crowd->AddComponent<FadeTexture>();
    }

    size_t SourceCount() const
    {
        size_t count = 0;
        for (Engine::GameObject* object : objects) {
            count += object->GetComponents<Audio::AudioSource>().size();
        }
        return count;
    }

    std::vector<Engine::GameObject*> objects;
    Engine::GameObject* crowd = nullptr;
};

TEST_F(AudioCityTest, AttachGivesEachObjectItsSoundsOnceAndDetachTakesThemAway)
{
    // The view's creation attached them already.
    EXPECT_EQ(SourceCount(), 13u);
    auto fades = crowd->GetComponents<FadeTexture>();
    ASSERT_EQ(fades.size(), 2u);
    auto cheers = crowd->GetComponents<Audio::AudioSource>();
    ASSERT_EQ(cheers.size(), 2u);
    // Fades and sources are paired in order, first with first. Unlike the scooter's looping sound,
    // the crowd's first cheer is attached without being started.
    EXPECT_EQ(fades[0]->audioSource.Get(), cheers[0]);
    EXPECT_EQ(fades[1]->audioSource.Get(), cheers[1]);
    EXPECT_FALSE(cheers[0]->IsPlaying());
    EXPECT_FALSE(cheers[0]->GetLoop());
    EXPECT_EQ(cheers[1]->GetClip()->GetName(), "Unifold_Circuita_SFX_Cheer2");

    Audio::AudioSource* scooter = objects[4]->GetComponent<Audio::AudioSource>();
    EXPECT_TRUE(scooter->IsPlaying());
    EXPECT_TRUE(scooter->GetLoop());
    EXPECT_FLOAT_EQ(scooter->GetVolume(), 0.3f);
    EXPECT_FLOAT_EQ(scooter->GetMaxDistance(), 15.0f);
    EXPECT_FLOAT_EQ(scooter->GetSpatialBlend(), 1.0f);
    EXPECT_EQ(scooter->GetRolloffMode(), Audio::AudioRolloffMode::Linear);
    EXPECT_EQ(scooter->GetOutputAudioMixerGroup()->GetPath(), "Master/SFX");
    Audio::AudioSource* boat = objects[11]->GetComponent<Audio::AudioSource>();
    EXPECT_EQ(boat->GetRolloffMode(), Audio::AudioRolloffMode::Custom);
    EXPECT_FALSE(boat->GetCustomRolloff().IsEmpty());
    EXPECT_FALSE(Engine::GameObject::Find("CustomLogAudioSource"));

    // Attaching again adds nothing: the count stays at 13 and does not become 26.
    view->AttachSFXToWorldMapComponents();
    EXPECT_EQ(SourceCount(), 13u);
    // Removes the sources themselves, so cheers, scooter and boat must not be read after this. The
    // fades stay on the crowd and lose their reference, until the next attach gives them a new
    // one.
    view->DetachSFXWorldMapComponents();
    EXPECT_EQ(SourceCount(), 0u);
    EXPECT_FALSE(fades[0]->audioSource);
    view->AttachSFXToWorldMapComponents();
    EXPECT_EQ(SourceCount(), 13u);
    EXPECT_TRUE(fades[0]->audioSource);
}

TEST_F(AudioCityTest, UnloadReleasesEveryClipAndDetaches)
{
    view->Play("MUSIC_WORLDMAP_OVERVIEW", false);
    view->StopAllSounds();
    EXPECT_FALSE(Source(*view, "MUSIC_WORLDMAP_OVERVIEW")->IsPlaying());
    EXPECT_EQ(SourceCount(), 13u) << "stopping leaves the city's sounds alone";
    view->UnloadSounds();
    for (const std::string& key : view->GetKeys()) {
        // The keys keep their lists of sources after unloading, so the list can be walked; what is
        // gone is the clip in each source.
        for (const auto& source : *view->GetSources(key)) {
            EXPECT_FALSE(source->GetClip()) << key;
        }
    }
    EXPECT_EQ(SourceCount(), 0u);
}

} // namespace
} // namespace MenuTest
