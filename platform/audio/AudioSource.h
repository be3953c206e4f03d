#pragma once

#include "platform/audio/AudioCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
}

namespace Audio {

class AudioMixer;
class AudioMixerGroup;
class DecodedClip;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// A sound placed on an object: a clip played through a mixer group, heard
// in 3D as far as its spatial blend says. Its play position advances with the
// mix whether it is heard or not, so a silent channel keeps its place.
class AudioSource : public Engine::ComponentT<AudioSource, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<AudioSource> aTable);

    AudioSource();
    // Copied by the property table; a copy plays to the original's output
    // group and starts stopped.
    AudioSource(const AudioSource&) = delete;
    ~AudioSource() override;

    const std::shared_ptr<Engine::AudioClip>& GetClip() const { return _clip; }
    // A new clip stops the source and rewinds it.
    void SetClip(std::shared_ptr<Engine::AudioClip> aClip);

    // The group set in code, else the template's mixer group by path.
    std::shared_ptr<AudioMixerGroup> GetOutputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> aGroup);

    float GetVolume() const { return _volume; }
    void SetVolume(float aVolume);
    bool GetLoop() const { return _loop; }
    void SetLoop(bool aLoop) { _loop = aLoop; }
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool aPlay) { _playOnAwake = aPlay; }
    // 0: heard everywhere alike; 1: fully placed in 3D.
    float GetSpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float aBlend);
    float GetMinDistance() const { return _minDistance; }
    void SetMinDistance(float aDistance);
    float GetMaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float aDistance);
    AudioRolloffMode GetRolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode aMode) { _rolloffMode = aMode; }
    const AudioCurve& GetCustomRolloff() const { return _customRolloff; }
    void SetCustomRolloff(AudioCurve aCurve) { _customRolloff = std::move(aCurve); }

    // From the start.
    void Play();
    void Pause();
    // Continues a paused source; nothing otherwise.
    void UnPause();
    // Rewinds.
    void Stop();
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    // Play position in seconds of the clip; at its length once a clip that
    // does not loop has played to the end.
    float GetTime() const;
    void SetTime(float aSeconds);

    // The roll-off gain at a distance from the listener (1 inside the minimum).
    float GetRolloffGain(float aDistance) const;
    // Distance roll-off blended by the spatial blend, times the volume.
    float GetSourceGain(float aDistance) const;

    // The mixer's step: adds aFrames frames at aRate (stereo, interleaved) at
    // aGain, or only advances the position when aGain is 0.
    // aPan from -1 (left) to 1 (right) balances the channels: the near side
    // keeps the level, the far one falls to silence at the side.
    void MixInto(float* aOut, int aFrames, int aRate, float aGain, float aPan = 0.0f);

    void Awake() override;
    void OnDisable() override;

protected:
    void CopyState(const Engine::Component& aOriginal) override;

private:
    bool PrepareSamples();
    void Advance(double aClipFrames);

    std::shared_ptr<Engine::AudioClip> _clip;
    std::shared_ptr<const DecodedClip> _decoded;
    std::shared_ptr<AudioMixer> _mixer;
    std::string _outputPath;
    std::shared_ptr<AudioMixerGroup> _output;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
    float _spatialBlend = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    AudioCurve _customRolloff;

    bool _playing = false;
    bool _paused = false;
    bool _ended = false;
    // In frames of the clip.
    double _position = 0.0;
};

} // namespace Audio
