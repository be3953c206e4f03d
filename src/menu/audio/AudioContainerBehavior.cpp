/*
 * Plays the app's music, noises and interface sounds from audio sources found by path among the
 * container's child objects. On awake it builds tables from sound key to sources and clips,
 * registers the mixer channels, loads the clips and hangs effect sources on world map objects.
 * Play, Pause and Stop act on a key's sources, while Crossfade and MuteAllSounds run coroutines
 * that move mixer volumes. The part sound file also has a playlist record, which the source
 * helpers write and OnUpdate reports and clears.
 */
#include "src/menu/audio/AudioContainerBehavior.h"

#include "src/toolkit/effects/FadeTexture.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/AudioClip.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Both prefixes end in a slash because object paths and clip names are appended to them directly.
constexpr const char* kWorldMapRoot = "WorldMapView_Environment/";
constexpr const char* kWorldMapSounds = "Sounds/WORLD MAP/";
constexpr const char* kCustomRolloffTemplate = "Prefabs/AudioSourceWithCustomLogRolloff";
constexpr const char* kFadeTextureType = "FadeTexture";
// Fade times in seconds. In a crossfade the new channel is at full level after one second, while
// the old ones take two to fall silent, so the two overlap.
constexpr float kChannelFadeIn = 1.0f;
constexpr float kChannelFadeOut = 2.0f;
constexpr float kMasterFade = 1.0f;
constexpr float kSfxFade = 1.0f;

// Matches MUSIC_KEY anywhere in the key, not just the key itself. Play uses it to decide which
// keys are remembered in lastMusic.
bool IsMusicKey(const std::string& aKey)
{
    return aKey.find(AudioContainerBehavior::MUSIC_KEY) != std::string::npos;
}

// Names a channel as the mixer does: "Vintaro" in "Music" gives "Vintaro Music", and its volume
// parameter is then "Vintaro Music Volume".
std::string ChannelLabel(const std::string& aChannel, const std::string& aGroup)
{
    return aChannel + " " + aGroup;
}

} // namespace

void AudioContainerBehavior::DescribeProperties(Engine::PropertyTable<AudioContainerBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Asset("mixer", &AudioContainerBehavior::mixer);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. SoundKeys derives keys, child paths and clip names from these spellings, so
// changing one changes all three.
const std::vector<std::string>& AudioContainerBehavior::AreaNames()
{
    static const std::vector<std::string> names{"Overview", "Vintaro",   "Circuita", "Longhaul", "Maxiroll", "Streetax",
                                                "Citiflux", "Trailwild", "Dunerig",  "Workrig",  "Rallyrig"};
    return names;
}

// The keys come first because LoadSounds walks the tables that RegisterKeys fills. The channels
// must be there before the first Crossfade, which otherwise finds no group to fade.
void AudioContainerBehavior::OnAwake()
{
    _isMuted = false;
    RegisterKeys();
    RegisterChannels();
    LoadSounds();
}

// The table behind all the others: each row has a key, the child object with its source, and a
// clip path. A key may have several rows, which become several sources under that key. The lambda
// runs once, on the first call.
const std::vector<AudioContainerBehavior::SoundKey>& AudioContainerBehavior::SoundKeys()
{
    static const std::vector<SoundKey> keys = [] {
        // These two rows have no clip path, so LoadSounds leaves their sources alone. Their clips
        // are given later, the music's for instance by ReloadMusic.
        std::vector<SoundKey> out{{MUSIC_KEY, "Music/SegmentMusic", ""}, {FILE_KEY, "File", ""}};
        // One rule for the areas, with the exceptions the sound set was made with.
        auto clipArea = [](const std::string& aArea) {
            // Workrig and Rallyrig use Dunerig's clips but keep their own keys and child objects.
            // Workrig's music row is thus MUSIC_WORLDMAP_WORKRIG, Music/WorldMap_Workrig and the
            // clip Unifold_Dunerig_Background_Build.
            return aArea == "Workrig" || aArea == "Rallyrig" ? std::string("Dunerig") : aArea;
        };
        // Only the child object has the plural: Maxiroll's source is Music/WorldMap_Maxirolls,
        // while its key and clip name keep "Maxiroll".
        auto child = [](const std::string& aArea) { return aArea == "Maxiroll" ? std::string("Maxirolls") : aArea; };
        const std::string folder = kWorldMapSounds;
        for (const std::string& area : AreaNames()) {
            const std::string clip = area == "Overview" ? folder + "Unifold_Total_Overview_Background_Build"
                                                        : folder + "Unifold_" + clipArea(area) + "_Background_Build";
            out.push_back({"MUSIC_WORLDMAP_" + Text::ToUpperAscii(area), "Music/WorldMap_" + child(area), clip});
        }
        // The noises follow the same rule as the music, but their clips end in "_Background_Zoom",
        // or for the overview in plain "_Background".
        for (const std::string& area : AreaNames()) {
            const std::string clip = area == "Overview" ? folder + "Unifold_Total_Overview_Background"
                                                        : folder + "Unifold_" + clipArea(area) + "_Background_Zoom";
            out.push_back({"NOISE_WORLDMAP_" + Text::ToUpperAscii(area), "Noise/WorldMap_" + child(area), clip});
            if (area == "Circuita") {
                // Circuita has a second noise under a key of its own, so it can be played apart
                // from the area's background.
                out.push_back({"NOISE_WORLDMAP_CIRCUITA_RACE", "Noise/WorldMap_Circuita_Race",
                               folder + "Unifold_Circuita_Zoom1_Background"});
            }
        }
        // CONFIGURATOR_ATTACH_PART stands here three times on purpose of variety: its three clips
        // land on three sources, and Play with aRandom picks one of them.
        const std::vector<SoundKey> interface {
            {"MAIN_MENU_BIKE_LOFT", "SFX/MainMenu_Bikeloft", "Sounds/MAIN MENU/Bike loft"},
                {"MAIN_MENU_BUILD_MY_BIKE", "SFX/MainMenu_BuildMyBike", "Sounds/MAIN MENU/Build my bike"},
                {"MAIN_MENU_ROUTELOG", "SFX/MainMenu_Routelog", "Sounds/MAIN MENU/Routelog"},
                {"MAIN_MENU_GENERIC", "SFX/MainMenu_Generic", "Sounds/HAMBURGER MENU/GENERIC menu item"},
                {"BIKE_SELECT_BUILD_MY_BIKE", "SFX/BikeSelect_BuildMyBike",
                 "Sounds/BIKE SELECTION SCREEN/Build my bike"},
                {"BIKE_SELECT_CHANGE_SELECTION", "SFX/BikeSelect_ChangeSelection", "Sounds/OVERVIEW SCREEN/Swipe bike"},
                {"PHOTO_MODE_SELECT_FILTER", "SFX/PhotoMode_SelectFilter", "Sounds/PHOTO MODE/Filter selection"},
                {"PHOTO_MODE_TAKE_PICTURE", "SFX/PhotoMode_TakePicture", "Sounds/PHOTO MODE/Photo button"},
                {"BIKE_OVERVIEW_SELECT_BIKE", "SFX/BikeOverview_SelectBike", "Sounds/OVERVIEW SCREEN/Select bike"},
                {"CONFIGURATOR_WHEEL_ROTATE", "SFX/Configurator_WheelRotate", "Sounds/CONFIGURATOR/Wheel"},
                {"CONFIGURATOR_WHEEL_SELECT", "SFX/Configurator_WheelSelect", "Sounds/CONFIGURATOR/Select category"},
                {"CONFIGURATOR_WHEEL_LIST", "SFX/Configurator_WheelList", "Sounds/CONFIGURATOR/Wheel - list"},
                {"CONFIGURATOR_COLOR_CHANGED", "SFX/Configurator_ColorChanged", "Sounds/CONFIGURATOR/Color selection"},
                {"CONFIGURATOR_DONE", "SFX/Configurator_Done", "Sounds/CONFIGURATOR/IM DONE"},
                {"CONFIGURATOR_ATTACH_PART", "SFX/Configurator_AttachPart_0", "Sounds/CONFIGURATOR/Part attach large"},
                {"CONFIGURATOR_ATTACH_PART", "SFX/Configurator_AttachPart_1", "Sounds/CONFIGURATOR/Part attach light"},
                {"CONFIGURATOR_ATTACH_PART", "SFX/Configurator_AttachPart_2", "Sounds/CONFIGURATOR/Part attach medium"},
                {"CONFIGURATOR_VIEW_OPTIONS", "SFX/Configurator_ViewOptions", "Sounds/CONFIGURATOR/View option"},
                {"CONFIGURATOR_DONE_CATEGORY", "SFX/Configurator_DoneCategory",
                 "Sounds/CONFIGURATOR/Done inside category"},
                {"CONFIGURATOR_BACK", "SFX/Configurator_Back", "Sounds/CONFIGURATOR/Back button"},
                {"CONFIGURATOR_GENERIC", "SFX/Configurator_Generic",
                 "Sounds/CONFIGURATOR/Contact garage share generic"},
                {"CONFIGURATOR_CAROUSEL_SELECT", "SFX/Configurator_CarouselSelect",
                 "Sounds/CONFIGURATOR/Carousel select"},
                {"CONFIGURATOR_SWIPE_PART", "SFX/Configurator_SwipePart", "Sounds/CONFIGURATOR/Swipe part"},
                {"NOTIFICATIONS_YES", "SFX/Notifications_Yes", "Sounds/NOTIFICATIONS/GENERIC approve"},
                {"NOTIFICATIONS_NO", "SFX/Notifications_No", "Sounds/NOTIFICATIONS/GENERIC cancel"},
                {"PROGRESS_INDICATOR", "SFX/ProgressIndicator", "Sounds/WORLD MAP/Unifold_SFX_Progress_indicator"},
                {"CITY_ZOOM", "SFX/City_Zoom", "Sounds/WORLD MAP/Unifold_SFX_Zoom"},
        };
        out.insert(out.end(), interface.begin(), interface.end());
        return out;
    }();
    return keys;
}

// Lists each clip path that the sound keys and the world map effects name, once and in order of
// first use. Dunerig's background, for example, is named by three areas but listed once. Rows
// without a clip path are left out.
std::vector<std::string> AudioContainerBehavior::ResourceClipPaths()
{
    std::vector<std::string> paths;
    auto add = [&paths](const std::string& aPath) {
        if (!aPath.empty() && std::find(paths.begin(), paths.end(), aPath) == paths.end()) {
            paths.push_back(aPath);
        }
    };
    for (const SoundKey& key : SoundKeys()) {
        add(key.Clip);
    }
    for (const WorldMapSFXData& entry : BuildSFXMapping()) {
        for (const std::string& name : entry.AudioPath) {
            add(kWorldMapSounds + name);
        }
    }
    return paths;
}

// Clip paths are collected per key in row order, the same order in which the sources are added,
// because LoadSounds pairs the two by index.
void AudioContainerBehavior::RegisterKeys()
{
    for (const SoundKey& key : SoundKeys()) {
        AddSoundMapEntry(key.Key, key.Child);
        if (!key.Clip.empty()) {
            _clipPaths[key.Key].push_back(key.Clip);
        }
    }
}

// Each level is the channel's full volume, the one Crossfade rises to when its caller gives none.
// Dunerig's music, for example, stops at -6 where Vintaro's goes to 0.
void AudioContainerBehavior::RegisterChannels()
{
    struct Channel {
        const char* Group;
        const char* Name;
        float Level;
    };
    static const Channel kChannels[] = {
        {"Music", "SegmentMusic", 0}, {"Music", "Vintaro", 0},    {"Music", "Longhaul", 0},
        {"Music", "Circuita", 0},     {"Music", "Maxiroll", 0},   {"Music", "Streetax", 0},
        {"Music", "Trailwild", 0},    {"Music", "Citiflux", 0},   {"Music", "Dunerig", -6},
        {"Music", "Workrig", -6},     {"Music", "Rallyrig", -6},  {"Music", "Overview", 0},
        {"Noise", "Vintaro", -10},    {"Noise", "Longhaul", -10}, {"Noise", "Circuita", -10},
        {"Noise", "Maxiroll", -10},   {"Noise", "Streetax", -10}, {"Noise", "Trailwild", -10},
        {"Noise", "Citiflux", -3},    {"Noise", "Dunerig", -12},  {"Noise", "Workrig", -12},
        {"Noise", "Rallyrig", -12},   {"Noise", "Overview", -10},
    };
    for (const Channel& channel : kChannels) {
        RegisterChannel(channel.Group, channel.Name, channel.Level);
    }
}

// A key is entered even when its child object or audio source is missing. Its source list is then
// empty, and playing it does nothing instead of failing.
void AudioContainerBehavior::AddSoundMapEntry(const std::string& aKey, const std::string& aChildPath)
{
    Audio::AudioSource* source = nullptr;
    if (Engine::Transform* child = GetTransform()->Find(aChildPath)) {
        source = child->GetGameObject()->GetComponent<Audio::AudioSource>();
    }
    auto it = _soundMap.find(aKey);
    if (it == _soundMap.end()) {
        // Only a key's first row adds it here, so the walks over _keyOrder meet each key once, in
        // the order of SoundKeys.
        _keyOrder.push_back(aKey);
        it = _soundMap.emplace(aKey, std::vector<Engine::Ref<Audio::AudioSource>>{}).first;
    }
    if (source) {
        it->second.emplace_back(source);
    }
}

// Names, volumes and fades are parallel lists per group: one index means the same channel in all
// three, so they must grow together. A channel that is already registered keeps its first level.
void AudioContainerBehavior::RegisterChannel(const std::string& aGroup, const std::string& aChannel,
                                             float aMaximumLevel)
{
    std::vector<std::string>& names = _channels[aGroup];
    if (std::find(names.begin(), names.end(), aChannel) != names.end()) {
        return;
    }
    names.push_back(aChannel);
    _channelVolumes[aGroup].push_back(aMaximumLevel);
    _channelFades[aGroup].emplace_back();
}

const std::vector<Engine::Ref<Audio::AudioSource>>* AudioContainerBehavior::GetSources(const std::string& aKey) const
{
    auto it = _soundMap.find(aKey);
    return it == _soundMap.end() ? nullptr : &it->second;
}

const std::vector<std::string>* AudioContainerBehavior::GetClipPaths(const std::string& aKey) const
{
    auto it = _clipPaths.find(aKey);
    return it == _clipPaths.end() ? nullptr : &it->second;
}

// Null for an unknown key, for a key without sources and for a source that is gone, so callers
// need just one check.
Audio::AudioSource* AudioContainerBehavior::FirstSource(const std::string& aKey) const
{
    const auto* sources = GetSources(aKey);
    return sources && !sources->empty() ? (*sources)[0].Get() : nullptr;
}

// Gives clip i of a key to source i. It can run again after UnloadSounds, since that leaves the
// key tables in place.
void AudioContainerBehavior::LoadSounds()
{
    for (const std::string& key : _keyOrder) {
        auto paths = _clipPaths.find(key);
        if (paths == _clipPaths.end()) {
            continue;
        }
        for (size_t i = 0; i < paths->second.size(); ++i) {
            LoadSound(key, paths->second[i], static_cast<int>(i), nullptr);
        }
    }
    // Not tracked: two such fades may overlap, both heading for full level.
    StartCoroutine(FadeChannelToVolume("SFX", 0.0f, kSfxFade));
    AttachSFXToWorldMapComponents();
}

// A clip passed in aClip is used as it is and aPath is then not read; otherwise the clip is loaded
// from aPath. An unknown key, an index outside the key's sources or a source that is gone ends the
// call before anything is loaded.
void AudioContainerBehavior::LoadSound(const std::string& aKey, const std::string& aPath, int aIndex,
                                       std::shared_ptr<Engine::AudioClip> aClip)
{
    const auto* sources = GetSources(aKey);
    if (!sources || aIndex < 0 || aIndex >= static_cast<int>(sources->size())) {
        return;
    }
    Audio::AudioSource* source = (*sources)[static_cast<size_t>(aIndex)].Get();
    if (!source) {
        return;
    }
    std::shared_ptr<Engine::AudioClip> clip = std::move(aClip);
    if (!clip) {
        clip = Engine::Resources::Load<Engine::AudioClip>(aPath);
        if (!clip) {
            AppLogger::LogWarning("Cannot load asset: {0} - error: {1}", aPath, "no such clip");
            return;
        }
    }
    // A source that already has this clip is left alone, so loading again does not take the clip
    // away from it for a moment.
    if (clip == source->GetClip()) {
        return;
    }
    // The old clip is let go before the new one goes in. When loading fails, the method has
    // returned by now and the old clip stays.
    ReleaseClip(*source);
    source->SetClip(std::move(clip));
}

void AudioContainerBehavior::ReleaseClip(Audio::AudioSource& aSource)
{
    // Dropping the last holder frees the clip; the resource cache lets go of
    // it on the next unload of unused assets.
    aSource.SetClip(nullptr);
}

// Swaps the clip on the first segment music source without starting it; ReloadLastMusic or Play
// does that.
void AudioContainerBehavior::ReloadMusic(std::shared_ptr<Engine::AudioClip> aClip)
{
    if (_soundMap.count(MUSIC_KEY)) {
        LoadSound(MUSIC_KEY, {}, 0, std::move(aClip));
    }
}

void AudioContainerBehavior::ReloadLastMusic()
{
    Play(lastMusic, false);
}

// Returns false only when muted; an unknown key or one without sources still gives true. A music
// key asked for while muted is remembered, so that ReloadLastMusic can start it once the sound is
// back. Without aRandom the key's first source plays.
bool AudioContainerBehavior::Play(const std::string& aKey, bool aRandom)
{
    if (_isMuted) {
        if (IsMusicKey(aKey)) {
            lastMusic = aKey;
        }
        return false;
    }
    const auto* sources = GetSources(aKey);
    if (!sources || sources->empty()) {
        return true;
    }
    if (aRandom) {
        // Both ends of the range are included, so three sources give 0 to 2. The check for an
        // empty list above is needed here, as size() - 1 would wrap round at zero.
        std::uniform_int_distribution<size_t> pick(0, sources->size() - 1);
        if (Audio::AudioSource* source = (*sources)[pick(_random)].Get()) {
            PlaySource(aKey, *source);
        }
        return true;
    }
    if (Audio::AudioSource* source = (*sources)[0].Get()) {
        PlaySource(aKey, *source);
        if (IsMusicKey(aKey)) {
            lastMusic = aKey;
        }
    }
    return true;
}

// Updates the record that OnUpdate reports from. Playing and resuming may create it; pausing and
// stopping only change one that is there, so stopping a file that is not being reported sends no
// event.
void AudioContainerBehavior::KeepFileRecord(const std::string& aKey, Audio::AudioSource& aSource, AudioFileState aState,
                                            bool aCreate)
{
    // Only the part sound file is reported, and only while it has a clip.
    if (aKey != FILE_KEY || !aSource.GetClip()) {
        return;
    }
    auto it = _currentPlaylist.find(FILE_KEY);
    if (it != _currentPlaylist.end()) {
        it->second.State = aState;
        it->second.Source = Engine::Ref<Audio::AudioSource>(&aSource);
    } else if (aCreate) {
        _currentPlaylist.emplace(FILE_KEY, AudioPlayParams(FILE_KEY, aSource.GetClip()->GetName(),
                                                           Engine::Ref<Audio::AudioSource>(&aSource), aState));
    }
}

// The record is written before the source starts, so the next OnUpdate reports the file as
// PLAYING.
void AudioContainerBehavior::PlaySource(const std::string& aKey, Audio::AudioSource& aSource)
{
    KeepFileRecord(aKey, aSource, AudioFileState::PLAYING, true);
    aSource.Play();
}

// May have to create the record anew: OnUpdate drops it once it has reported the pause.
void AudioContainerBehavior::ResumeSource(const std::string& aKey, Audio::AudioSource& aSource)
{
    KeepFileRecord(aKey, aSource, AudioFileState::PLAYING, true);
    aSource.UnPause();
}

void AudioContainerBehavior::PauseSource(const std::string& aKey, Audio::AudioSource& aSource)
{
    KeepFileRecord(aKey, aSource, AudioFileState::PAUSED, false);
    aSource.Pause();
}

void AudioContainerBehavior::StopSource(const std::string& aKey, Audio::AudioSource& aSource)
{
    KeepFileRecord(aKey, aSource, AudioFileState::STOPPED, false);
    aSource.Stop();
}

// Like UnPause and Stop, this acts on the key's first source only, so it does not reach a variant
// that Play picked at random from a later one.
void AudioContainerBehavior::Pause(const std::string& aKey)
{
    if (Audio::AudioSource* source = FirstSource(aKey)) {
        PauseSource(aKey, *source);
    }
}

// Refused while muted, like Play, with false as the answer; a key without a source gives true.
bool AudioContainerBehavior::UnPause(const std::string& aKey)
{
    if (_isMuted) {
        return false;
    }
    if (Audio::AudioSource* source = FirstSource(aKey)) {
        ResumeSource(aKey, *source);
    }
    return true;
}

void AudioContainerBehavior::Stop(const std::string& aKey)
{
    if (Audio::AudioSource* source = FirstSource(aKey)) {
        StopSource(aKey, *source);
    }
}

// Plays aKey and makes aChannel the one audible channel of aGroup. The chosen channel starts from
// silence and rises, the others fall from wherever they are. With a channel the group does not
// have, all of the group's channels fade out.
void AudioContainerBehavior::Crossfade(const std::string& aGroup, const std::string& aKey, bool aRandom,
                                       const std::string& aChannel, float aLevel)
{
    auto fades = _channelFades.find(aGroup);
    if (fades != _channelFades.end()) {
        // The group's running fades must end first: an old one would go on writing the same volume
        // parameter as the new one, and the level would jump between them.
        for (Engine::Coroutine& fade : fades->second) {
            if (fade.IsRunning()) {
                StopCoroutine(fade);
            }
            fade = {};
        }
    }
    Play(aKey, aRandom);
    auto names = _channels.find(aGroup);
    if (names == _channels.end()) {
        return;
    }
    const std::vector<std::string>& channels = names->second;
    std::vector<Engine::Coroutine>& slots = _channelFades[aGroup];
    const auto chosen = std::find(channels.begin(), channels.end(), aChannel);
    if (chosen != channels.end()) {
        const size_t index = static_cast<size_t>(chosen - channels.begin());
        const std::string label = ChannelLabel(aChannel, aGroup);
        if (mixer) {
            // Sets the start point for the fade-in, because FadeChannelToVolume reads the current
            // mixer value as its start.
            mixer->SetFloat(label + " Volume", SILENT_LEVEL);
        }
        // Exactly -1 stands for the registered level. Crossfading to Dunerig in Music with -1
        // rises to -6; with -3 it rises to -3.
        const float level = aLevel == -1.0f ? _channelVolumes[aGroup][index] : aLevel;
        slots[index] = StartCoroutine(FadeChannelToVolume(label, level, kChannelFadeIn));
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i] == aChannel) {
            continue;
        }
        slots[i] =
            StartCoroutine(FadeChannelToVolume(ChannelLabel(channels[i], aGroup), SILENT_LEVEL, kChannelFadeOut));
        if (!slots[i]) {
            AppLogger::LogWarning("Crossfade: the fade of " + ChannelLabel(channels[i], aGroup) + " did not start");
        }
    }
}

// Moves a mixer volume in a straight line over aDuration seconds. The label is taken by value
// because the coroutine outlives the call, and callers pass temporaries. OnVolumeChange fires once
// at the end, with the label without " Volume".
Engine::Routine AudioContainerBehavior::FadeChannelToVolume(std::string aLabel, float aLevel, float aDuration)
{
    const std::string parameter = aLabel + " Volume";
    float start = 0.0f;
    if (!mixer || !mixer->GetFloat(parameter, start)) {
        start = 0.0f;
    }
    float elapsed = 0.0f;
    while (elapsed < aDuration) {
        if (mixer) {
            // From -10 to 0 in two seconds, half a second in: -10 + 10 * 0.25 = -7.5. With a
            // duration of zero the loop is not entered, so there is no division by zero.
            mixer->SetFloat(parameter, start + (aLevel - start) * (elapsed / aDuration));
        }
        elapsed += Engine::Time::GetDeltaTime();
        co_await Engine::WaitForEndOfFrame{};
    }
    // The last step in the loop falls short of the target, as elapsed is still below aDuration
    // there; this write lands exactly on it.
    if (mixer) {
        mixer->SetFloat(parameter, aLevel);
    }
    OnVolumeChange.Invoke(aLabel, aLevel);
}

// Fades the master volume and leaves the sources running, so unmuting brings back what is still
// playing. The earlier master fade is stopped so that two do not pull in opposite directions.
// _isMuted changes at once, so Play is refused while the fade-out is still going.
void AudioContainerBehavior::MuteAllSounds(bool aMute)
{
    if (_masterFade.IsRunning()) {
        StopCoroutine(_masterFade);
    }
    _masterFade = StartCoroutine(FadeChannelToVolume("Master", aMute ? SILENT_LEVEL : 0.0f, kMasterFade));
    _isMuted = aMute;
}

// Goes through all sources of each key, not just the first, and through StopSource, so the file's
// record is marked STOPPED as well.
void AudioContainerBehavior::StopAllSounds()
{
    for (const std::string& key : _keyOrder) {
        for (const auto& source : _soundMap[key]) {
            if (Audio::AudioSource* live = source.Get()) {
                StopSource(key, *live);
            }
        }
    }
}

// Takes the clips off the sources but keeps the sources and the key's entries, so the key can be
// loaded again.
void AudioContainerBehavior::UnloadSound(const std::string& aKey)
{
    const auto* sources = GetSources(aKey);
    if (!sources) {
        return;
    }
    for (const auto& source : *sources) {
        if (Audio::AudioSource* live = source.Get()) {
            ReleaseClip(*live);
        }
    }
}

void AudioContainerBehavior::UnloadSounds()
{
    for (const std::string& key : _keyOrder) {
        UnloadSound(key);
    }
    DetachSFXWorldMapComponents();
}

// Pairs objects under the world map root with the clips they sound with. The crowd is the one
// entry with two clips and with the fade texture type; the helicopter, the pickup and the boat are
// the ones with a custom rolloff.
std::vector<WorldMapSFXData> AudioContainerBehavior::BuildSFXMapping()
{
    using Mode = Audio::AudioRolloffMode;
    return {
        {"Environment/Circuita_NoLightmap/CR_Crowd_Numbers",
         {"Unifold_Circuita_SFX_Cheer1", "Unifold_Circuita_SFX_Cheer2"},
         35,
         Mode::Linear,
         1,
         kFadeTextureType},
        {"Animations/StreetaxAnimation/SX_Bike_001",
         {"Unifold_Streetax_SFX_Group_Motorcycles"},
         46.5f,
         Mode::Linear,
         0.7f,
         ""},
        {"Animations/Citiflux_Animation/CF_Bike_001",
         {"Unifold_Citiflux_SFX_Scooter1_OUT"},
         32,
         Mode::Linear,
         0.7f,
         ""},
        {"Animations/Citiflux_Animation/CF_Bike_005",
         {"Unifold_Citiflux_SFX_Scooter2_OUT"},
         45,
         Mode::Linear,
         0.2f,
         ""},
        {"Animations/Citiflux_Animation/CF_Bike_006",
         {"Unifold_Citiflux_SFX_Scooter3_OUT"},
         15,
         Mode::Linear,
         0.3f,
         ""},
        {"Animations/Citiflux_Animation/CF_Bike_007",
         {"Unifold_Citiflux_SFX_Scooter4_OUT"},
         30,
         Mode::Linear,
         0.9f,
         ""},
        {"Animations/MaxirollAnimation/Bike_002", {"Unifold_Citiflux_SFX_Scooter2_OUT"}, 20, Mode::Linear, 0.3f, ""},
        {"Animations/MaxirollAnimation/Bike_003", {"Unifold_Citiflux_SFX_Scooter4_OUT"}, 15, Mode::Linear, 1, ""},
        {"Animations/MaxirollAnimation/Bike_004", {"Unifold_Citiflux_SFX_Scooter5_OUT"}, 25, Mode::Linear, 1, ""},
        {"Animations/Maxiroll_Helicopter/DUM_Airwolf", {"Unifold_Maxiroll_SFX_Helicopter_v3"}, 60, Mode::Custom, 1, ""},
        {"Animations/Vintaro_AnimationPickup/VN_Pickup", {"Vintaro_Background_SFX_Pickup"}, 60, Mode::Custom, 1, ""},
        {"Animations/BoatAnimation/DUM_Scarab_001", {"Maxiroll_Background_SFX_Powerboat"}, 60, Mode::Custom, 1, ""},
    };
}

// Gives each mapped world map object one 3D audio source per clip. Objects that are not in the
// scene are passed over, so the map has to be there when this runs.
void AudioContainerBehavior::AttachSFXToWorldMapComponents()
{
    AppLogger::Log("AttachSFXToWorldMapComponents");
    // Kept in the member because DetachSFXWorldMapComponents and Describe walk the same entries
    // later.
    _SFXMapping = BuildSFXMapping();
    std::shared_ptr<Audio::AudioMixerGroup> output;
    if (mixer) {
        auto groups = mixer->FindMatchingGroups("SFX");
        if (!groups.empty()) {
            output = groups.front();
        }
    }
    Audio::AudioCurve customCurve;
    Engine::GameObject* copy = nullptr;
    // The custom rolloff curve is read from a prefab: a copy is made, its curve taken, and the
    // copy destroyed at the end. Without the prefab the curve stays as constructed.
    if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(kCustomRolloffTemplate)) {
        copy = Engine::Instantiate(original);
    }
    if (copy) {
        copy->SetName("CustomLogAudioSource");
        if (auto* source = copy->GetComponent<Audio::AudioSource>()) {
            customCurve = source->GetCustomRolloff();
        }
    }
    for (const WorldMapSFXData& entry : _SFXMapping) {
        Engine::GameObject* object = Engine::GameObject::Find(kWorldMapRoot + entry.ComponentPath);
        // An object that already has a source is skipped, so attaching twice does not double the
        // sounds. The test stands before the loop over the clips, so the crowd still gets both of
        // its sources.
        if (!object || object->GetComponent<Audio::AudioSource>()) {
            continue;
        }
        for (const std::string& name : entry.AudioPath) {
            const std::string path = kWorldMapSounds + name;
            auto* source = object->AddComponent<Audio::AudioSource>();
            if (entry.Mode == Audio::AudioRolloffMode::Custom) {
                source->SetCustomRolloff(customCurve);
            }
            if (output) {
                source->SetOutputAudioMixerGroup(output);
            }
            // Custom entries take their falloff from the template's curve, so only the others get
            // a minimum distance.
            if (entry.Mode != Audio::AudioRolloffMode::Custom) {
                source->SetMinDistance(entry.MinDistance);
            }
            source->SetRolloffMode(entry.Mode);
            source->SetSpatialBlend(1.0f);
            source->SetMaxDistance(entry.MaxDistance);
            source->SetVolume(entry.Volume);
            auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
            if (!clip) {
                AppLogger::LogWarning("Cannot load sfx clip: {0} - error: {1}", path, "no such clip");
                continue;
            }
            source->SetClip(clip);
            if (entry.Type == kFadeTextureType) {
                source->SetLoop(false);
                // Hands the source to the first FadeTexture that has none yet and stops there.
                // With two of them on the crowd, Cheer1 goes to the first and Cheer2 to the
                // second. The source is not started here.
                for (FadeTexture* fade : object->GetComponents<FadeTexture>()) {
                    if (!fade->audioSource) {
                        fade->audioSource = Engine::Ref<Audio::AudioSource>(source);
                        break;
                    }
                }
            } else {
                // The other effects are continuous: they loop and start as soon as they are
                // attached.
                source->SetLoop(true);
                source->Play();
            }
        }
    }
    if (copy) {
        Engine::DestroyImmediate(copy);
    }
}

void AudioContainerBehavior::DetachSFXWorldMapComponents()
{
    AppLogger::Log("DetachSFXWorldMapComponents");
    // The mapping is empty until the first attach, so there is nothing to look for before that.
    if (_SFXMapping.empty()) {
        return;
    }
    for (const WorldMapSFXData& entry : _SFXMapping) {
        Engine::GameObject* object = Engine::GameObject::Find(kWorldMapRoot + entry.ComponentPath);
        if (!object) {
            continue;
        }
        for (Audio::AudioSource* source : object->GetComponents<Audio::AudioSource>()) {
            source->SetClip(nullptr);
            // At once: an attach in the same frame must find the object free.
            Engine::DestroyImmediate(source);
        }
    }
}

// Sends one report per record and frame. PLAYING records stay for the next frame; a paused,
// stopped or ended one is reported a last time and then dropped.
void AudioContainerBehavior::OnUpdate()
{
    std::vector<std::string> finished;
    for (auto& [key, record] : _currentPlaylist) {
        std::shared_ptr<AudioFileParams> report;
        Audio::AudioSource* source = record.Source.Get();
        if (source && source->GetClip()) {
            const float length = source->GetClip()->GetLength();
            // Three seconds into a twelve-second clip gives 0.25. A clip of length zero counts as
            // finished, which also avoids dividing by zero.
            const float progress = length > 0.0f ? std::clamp(source->GetTime() / length, 0.0f, 1.0f) : 1.0f;
            // Reaching the end overrides the recorded state, since no one writes ENDED into the
            // record itself.
            const AudioFileState state = progress >= 1.0f ? AudioFileState::ENDED : record.State;
            report = std::make_shared<AudioFileParams>(record.File, state, progress);
        } else {
            // The source is gone or has lost its clip, for example through UnloadSound: the file
            // is reported as STOPPED, and its record goes with the others below.
            report = std::make_shared<AudioFileParams>(record.File, AudioFileState::STOPPED, 0.0f);
        }
        OnAudioFileStateChange.Invoke(report);
        switch (report->State) {
        case AudioFileState::NONE:
        case AudioFileState::PAUSED:
        case AudioFileState::STOPPED:
        case AudioFileState::ENDED:
        case AudioFileState::MUTED:
            finished.push_back(key);
            break;
        default:
            break;
        }
    }
    // Erased only after the walk, because erasing the current entry inside the range loop would
    // invalidate its iterator.
    for (const std::string& key : finished) {
        _currentPlaylist.erase(key);
    }
}

// Builds a JSON snapshot of the mixer levels, the sources of each key, the mute state, the last
// music and the world map effects. It changes nothing.
nlohmann::json AudioContainerBehavior::Describe() const
{
    auto sourceJson = [](const Audio::AudioSource& aSource) {
        const char* state = aSource.IsPlaying() ? "playing" : aSource.IsPaused() ? "paused" : "stopped";
        return nlohmann::json{{"clip", aSource.GetClip() ? nlohmann::json(aSource.GetClip()->GetName()) : nullptr},
                              {"state", state},
                              {"time", aSource.GetTime()}};
    };
    nlohmann::json levels = nlohmann::json::object();
    if (mixer) {
        auto put = [&](const std::string& aLabel) {
            float level = 0.0f;
            // Only parameters that the mixer knows are listed, so a missing label means that it
            // has no such parameter.
            if (mixer->GetFloat(aLabel + " Volume", level)) {
                levels[aLabel] = level;
            }
        };
        put("Master");
        put("SFX");
        for (const auto& [group, names] : _channels) {
            for (const std::string& name : names) {
                put(ChannelLabel(name, group));
            }
        }
    }
    nlohmann::json keys = nlohmann::json::object();
    for (const std::string& key : _keyOrder) {
        nlohmann::json sources = nlohmann::json::array();
        // Uses at() because operator[] could insert and is not available in a const method; each
        // key in _keyOrder has an entry in the map.
        for (const auto& source : _soundMap.at(key)) {
            if (const Audio::AudioSource* live = source.Get()) {
                sources.push_back(sourceJson(*live));
            }
        }
        keys[key] = sources;
    }
    nlohmann::json effects = nlohmann::json::array();
    for (const WorldMapSFXData& entry : _SFXMapping) {
        // Looked up afresh on each call, so effects are listed only for objects that are in the
        // scene at that moment.
        Engine::GameObject* object = Engine::GameObject::Find(kWorldMapRoot + entry.ComponentPath);
        if (!object) {
            continue;
        }
        for (const Audio::AudioSource* source : object->GetComponents<Audio::AudioSource>()) {
            nlohmann::json item = sourceJson(*source);
            item["object"] = entry.ComponentPath;
            effects.push_back(item);
        }
    }
    return {{"levels", levels}, {"keys", keys}, {"IsMuted", _isMuted}, {"lastMusic", lastMusic}, {"effects", effects}};
}
