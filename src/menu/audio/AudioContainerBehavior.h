#pragma once

#include "src/core/notes/AudioFileParams.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/menu/audio/AudioPlayParams.h"
#include "src/menu/audio/WorldMapSFXData.h"

#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Audio {
class AudioMixer;
class AudioSource;
} // namespace Audio

// Every sound of the consumer app: music and noise channels per world-map
// area (crossfaded through their mixer levels), the current segment's music,
// interface sounds, the part sound the configurator previews and the
// world-map city's effect sounds. Only AudioMediator talks to it.
class AudioContainerBehavior : public Engine::ComponentT<AudioContainerBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<AudioContainerBehavior> aTable);

    static constexpr const char* MUSIC_KEY = "MUSIC";
    static constexpr const char* FILE_KEY = "FILE";
    static constexpr float SILENT_LEVEL = -80.0f;

    AudioContainerBehavior() = default;
    // Copied by its property table (Instantiate).
    AudioContainerBehavior(const AudioContainerBehavior&) = delete;

    // Set in the view template.
    std::shared_ptr<Audio::AudioMixer> mixer;
    std::string lastMusic;
    Engine::Event<std::string, float> OnVolumeChange;
    Engine::Event<std::shared_ptr<AudioFileParams>> OnAudioFileStateChange;

    bool GetIsMuted() const { return _isMuted; }
    void SetIsMuted(bool aMuted) { _isMuted = aMuted; }

    void AddSoundMapEntry(const std::string& aKey, const std::string& aChildPath);
    void RegisterChannel(const std::string& aGroup, const std::string& aChannel, float aMaximumLevel);
    void LoadSounds();
    void LoadSound(const std::string& aKey, const std::string& aPath, int aIndex,
                   std::shared_ptr<Engine::AudioClip> aClip);
    void ReloadMusic(std::shared_ptr<Engine::AudioClip> aClip);
    void ReloadLastMusic();
    bool Play(const std::string& aKey, bool aRandom);
    void Pause(const std::string& aKey);
    bool UnPause(const std::string& aKey);
    void Stop(const std::string& aKey);
    void Crossfade(const std::string& aGroup, const std::string& aKey, bool aRandom, const std::string& aChannel,
                   float aLevel);
    Engine::Routine FadeChannelToVolume(std::string aLabel, float aLevel, float aDuration);
    void MuteAllSounds(bool aMute);
    void StopAllSounds();
    void UnloadSounds();
    void UnloadSound(const std::string& aKey);
    void AttachSFXToWorldMapComponents();
    void DetachSFXWorldMapComponents();

    // The exposed levels, per key its sources (clip, state, time), IsMuted,
    // lastMusic and the world-map effect sources: the app's "audio" dump.
    nlohmann::json Describe() const;

    // For the mediator's dump and tests.
    const std::vector<Engine::Ref<Audio::AudioSource>>* GetSources(const std::string& aKey) const;
    const std::vector<std::string>& GetKeys() const { return _keyOrder; }
    const std::map<std::string, std::vector<std::string>>& GetChannels() const { return _channels; }
    const std::map<std::string, std::vector<float>>& GetChannelVolumes() const { return _channelVolumes; }
    const std::map<std::string, AudioPlayParams>& GetCurrentPlaylist() const { return _currentPlaylist; }
    const std::vector<WorldMapSFXData>& GetSFXMapping() const { return _SFXMapping; }
    // The clip resource of each variant of a key (empty for "MUSIC" and "FILE").
    const std::vector<std::string>* GetClipPaths(const std::string& aKey) const;
    // Random variant choice, seeded for repeatable tests.
    void SeedRandom(unsigned aSeed) { _random.seed(aSeed); }

    // The world-map area names the keys and channels are built from.
    static const std::vector<std::string>& AreaNames();
    struct SoundKey {
        std::string Key;
        std::string Child;
        // Resource path without extension; empty for "MUSIC" and "FILE".
        std::string Clip;
    };
    // Every key in registration order, one entry per variant.
    static const std::vector<SoundKey>& SoundKeys();
    // Every clip resource the component loads (keys and world-map effects),
    // each once: what the content must provide.
    static std::vector<std::string> ResourceClipPaths();
    static std::vector<WorldMapSFXData> BuildSFXMapping();

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void RegisterKeys();
    void RegisterChannels();
    void KeepFileRecord(const std::string& aKey, Audio::AudioSource& aSource, AudioFileState aState, bool aCreate);
    void PlaySource(const std::string& aKey, Audio::AudioSource& aSource);
    void ResumeSource(const std::string& aKey, Audio::AudioSource& aSource);
    void PauseSource(const std::string& aKey, Audio::AudioSource& aSource);
    void StopSource(const std::string& aKey, Audio::AudioSource& aSource);
    void ReleaseClip(Audio::AudioSource& aSource);
    Audio::AudioSource* FirstSource(const std::string& aKey) const;

    bool _isMuted = false;
    std::vector<std::string> _keyOrder;
    std::map<std::string, std::vector<Engine::Ref<Audio::AudioSource>>> _soundMap;
    std::map<std::string, std::vector<std::string>> _clipPaths;
    std::map<std::string, std::vector<std::string>> _channels;
    std::map<std::string, std::vector<float>> _channelVolumes;
    std::map<std::string, std::vector<Engine::Coroutine>> _channelFades;
    Engine::Coroutine _masterFade;
    std::map<std::string, AudioPlayParams> _currentPlaylist;
    std::vector<WorldMapSFXData> _SFXMapping;
    std::mt19937 _random{std::random_device{}()};
};
