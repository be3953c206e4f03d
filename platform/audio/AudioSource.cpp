/*
 * Plays a clip by stepping a fractional position through its decoded samples and adding them to a
 * stereo buffer. Play fetches the samples through PrepareSamples; MixInto then reads them, and
 * Advance moves the position, loops it or ends the playback. Three flags hold the state: playing,
 * paused, and ended, which lets GetTime report the full length after the last frame. The distance
 * and volume methods only compute a gain, which the caller of MixInto passes in.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/DecodedClip.h"
#include "platform/content/AudioClip.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/Log.h"
#include "platform/engine/PropertyTable.h"

#include <algorithm>
#include <cmath>

namespace Audio {

namespace {

// These strings stand for the modes in the property table, so renaming one changes which values
// rolloffMode accepts.
const std::vector<std::pair<std::string, AudioRolloffMode>> kRolloffNames{
    {"Logarithmic", AudioRolloffMode::Logarithmic},
    {"Linear", AudioRolloffMode::Linear},
    {"Custom", AudioRolloffMode::Custom},
};

} // namespace

// Registration lasts from construction to destruction, whether or not the source is playing.
AudioSource::AudioSource()
{
    AudioEngine::Add(this);
}

// A group set in code is not in the property table, so it has to be copied separately; the
// playback flags and position are left alone.
void AudioSource::CopyState(const Engine::Component& aOriginal)
{
    ComponentT::CopyState(aOriginal);
    Engine::CopyMembers(aOriginal, *this, &AudioSource::_output);
}

AudioSource::~AudioSource()
{
    AudioEngine::Remove(this);
}

void AudioSource::DescribeProperties(Engine::PropertyTable<AudioSource> aTable)
{
    aTable
        .Asset<Engine::AudioClip>(
            "clip", &AudioSource::GetClip,
            [](AudioSource& aSource, std::shared_ptr<Engine::AudioClip> aClip) { aSource._clip = aClip; })
        .Asset("mixer", &AudioSource::_mixer)
        .Field("output", &AudioSource::_outputPath)
        .Field("volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnAwake", &AudioSource::_playOnAwake)
        .Field("spatialBlend", &AudioSource::GetSpatialBlend, &AudioSource::SetSpatialBlend)
        .Field("minDistance", &AudioSource::GetMinDistance, &AudioSource::SetMinDistance)
        .Field("maxDistance", &AudioSource::GetMaxDistance, &AudioSource::SetMaxDistance)
        .Enum("rolloffMode", &AudioSource::_rolloffMode, kRolloffNames)
        .Field(
            "customRolloff", [](const AudioSource& aSource) { return aSource._customRolloff.GetKeys(); },
            [](AudioSource& aSource, std::vector<glm::vec2> aKeys) { aSource._customRolloff.SetKeys(aKeys); });
}

// Setting the same clip again returns early and does not interrupt playback. For a new one the old
// samples are dropped, so that PrepareSamples decodes again.
void AudioSource::SetClip(std::shared_ptr<Engine::AudioClip> aClip)
{
    if (aClip == _clip) {
        return;
    }
    Stop();
    _clip = std::move(aClip);
    _decoded.reset();
}

// The path is looked up on each call, and the result is null when it names no group.
std::shared_ptr<AudioMixerGroup> AudioSource::GetOutputAudioMixerGroup() const
{
    if (_output) {
        return _output;
    }
    if (_mixer && !_outputPath.empty()) {
        return _mixer->FindGroup(_outputPath);
    }
    return nullptr;
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> aGroup)
{
    _output = std::move(aGroup);
    // Clearing the group also clears the mixer and path, or the getter would fall back to them and
    // the source would keep its old output.
    if (!_output) {
        _mixer.reset();
        _outputPath.clear();
    }
}

void AudioSource::SetVolume(float aVolume)
{
    _volume = std::clamp(aVolume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float aBlend)
{
    _spatialBlend = std::clamp(aBlend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float aDistance)
{
    _minDistance = std::max(0.0f, aDistance);
}

void AudioSource::SetMaxDistance(float aDistance)
{
    _maxDistance = std::max(0.0f, aDistance);
}

// Decodes on first need and then holds the samples; this strong reference also keeps the clip's
// entry in the weak decode cache usable.
bool AudioSource::PrepareSamples()
{
    if (!_clip) {
        _decoded.reset();
        return false;
    }
    if (!_decoded) {
        std::string error;
        _decoded = DecodedClip::Get(_clip, error);
        if (!_decoded) {
            Engine::Log::Warning("AudioSource: cannot play \"" + _clip->GetName() + "\": " + error);
            return false;
        }
    }
    return true;
}

// Rewinds even when the samples cannot be had; the source then simply does not play.
void AudioSource::Play()
{
    _position = 0.0;
    _ended = false;
    _paused = false;
    _playing = PrepareSamples();
}

void AudioSource::Pause()
{
    // A source that is not playing cannot become paused.
    if (_playing) {
        _paused = true;
    }
}

void AudioSource::UnPause()
{
    _paused = false;
}

void AudioSource::Stop()
{
    _playing = false;
    _paused = false;
    _ended = false;
    _position = 0.0;
}

float AudioSource::GetTime() const
{
    if (!_clip) {
        return 0.0f;
    }
    // After the end the position equals the frame count, but the clip's own length is reported.
    if (_ended) {
        return _clip->GetLength();
    }
    // The position counts decoded frames, so the decoded rate is preferred; the clip's frequency
    // serves until it has been decoded.
    const int rate = _decoded ? _decoded->GetRate() : _clip->GetFrequency();
    return rate > 0 ? static_cast<float>(_position / rate) : 0.0f;
}

void AudioSource::SetTime(float aSeconds)
{
    if (!_clip || !PrepareSamples()) {
        return;
    }
    const double frames = static_cast<double>(_decoded->GetFrames());
    // The last frame is the furthest a seek can reach. At 44100 Hz, 1.5 s becomes frame 66150, and
    // a negative time becomes 0. Seeking neither starts nor stops playback.
    _position = std::clamp(static_cast<double>(aSeconds) * _decoded->GetRate(), 0.0, std::max(0.0, frames - 1.0));
    _ended = false;
}

float AudioSource::GetRolloffGain(float aDistance) const
{
    const float distance = std::max(0.0f, aDistance);
    switch (_rolloffMode) {
    case AudioRolloffMode::Linear: {
        if (distance <= _minDistance) {
            return 1.0f;
        }
        // With no room between minimum and maximum the sound cuts off at the minimum, which also
        // keeps the division below from having a zero divisor.
        if (_maxDistance <= _minDistance || distance >= _maxDistance) {
            return 0.0f;
        }
        // With minimum 1 and maximum 5, distance 2 gives (5 - 2) / (5 - 1) = 0.75.
        return (_maxDistance - distance) / (_maxDistance - _minDistance);
    }
    case AudioRolloffMode::Custom:
        // The curve is read over 0 to 1 as a share of the maximum distance, and stays at its value
        // for 1 beyond that.
        return _maxDistance > 0.0f
                   ? std::clamp(_customRolloff.Evaluate(std::min(distance, _maxDistance) / _maxDistance), 0.0f, 1.0f)
                   : 0.0f;
    case AudioRolloffMode::Logarithmic:
    default: {
        // The gain stops falling at the maximum distance and does not reach silence: with minimum
        // 1 and maximum 500, distance 4 gives 0.25, and 500 or more gives 0.002.
        const float clamped = std::min(distance, std::max(_maxDistance, _minDistance));
        return clamped <= _minDistance || clamped <= 0.0f ? 1.0f : _minDistance / clamped;
    }
    }
}

float AudioSource::GetSourceGain(float aDistance) const
{
    const float spatial = _spatialBlend > 0.0f ? GetRolloffGain(aDistance) : 1.0f;
    // Volume 0.8, blend 0.5 and roll-off 0.25 give 0.8 * (0.5 + 0.125) = 0.5.
    return _volume * ((1.0f - _spatialBlend) + _spatialBlend * spatial);
}

// Needs decoded samples; MixInto checks for them first.
void AudioSource::Advance(double aClipFrames)
{
    const double frames = static_cast<double>(_decoded->GetFrames());
    _position += aClipFrames;
    if (_position < frames) {
        return;
    }
    if (_loop && frames > 0.0) {
        // The remainder keeps the fraction and copes with several laps at once: 101.5 in a clip of
        // 100 frames continues at 1.5.
        _position = std::fmod(_position, frames);
        return;
    }
    _position = frames;
    _playing = false;
    _ended = true;
}

// Adds to what the buffer already holds, so several sources can share it.
void AudioSource::MixInto(float* aOut, int aFrames, int aRate, float aGain, float aPan)
{
    if (!IsPlaying() || aFrames <= 0 || aRate <= 0 || !_decoded || _decoded->GetFrames() <= 0) {
        // A playing source with nothing to read is marked as ended, or it would count as playing
        // forever.
        if (IsPlaying() && (!_decoded || _decoded->GetFrames() <= 0)) {
            _playing = false;
            _ended = true;
        }
        return;
    }
    // Clip frames per output frame: 44100 Hz into 48000 Hz gives 0.91875, so 480 output frames use
    // 441 clip frames.
    const double step = static_cast<double>(_decoded->GetRate()) / aRate;
    if (aGain <= 0.0f) {
        Advance(step * aFrames);
        return;
    }
    const float pan = std::clamp(aPan, -1.0f, 1.0f);
    // Pan 0.5 gives left 0.5 and right 1; in the centre both sides keep the full gain.
    const float leftGain = aGain * std::min(1.0f, 1.0f - pan);
    const float rightGain = aGain * std::min(1.0f, 1.0f + pan);
    const float* data = _decoded->GetData();
    const int channels = _decoded->GetChannels();
    const long long total = _decoded->GetFrames();
    // Advance clears _playing at the end of a clip that does not loop, which leaves the rest of
    // the buffer untouched.
    for (int i = 0; i < aFrames && _playing; ++i) {
        const long long index = static_cast<long long>(_position);
        const float frac = static_cast<float>(_position - static_cast<double>(index));
        long long next = index + 1;
        if (next >= total) {
            // A loop blends its last frame into its first to avoid a jump; otherwise the last
            // frame is held, so nothing past the data is read.
            next = _loop ? 0 : index;
        }
        const float* a = data + index * channels;
        const float* b = data + next * channels;
        const float left = a[0] + (b[0] - a[0]) * frac;
        // A mono clip feeds both sides.
        const float right = channels > 1 ? a[1] + (b[1] - a[1]) * frac : left;
        aOut[2 * i] += left * leftGain;
        aOut[2 * i + 1] += right * rightGain;
        Advance(step);
    }
}

void AudioSource::Awake()
{
    if (_playOnAwake && IsEnabled()) {
        Play();
    }
}

// Stopping also rewinds, so the play position is lost when the source is disabled.
void AudioSource::OnDisable()
{
    Stop();
}

} // namespace Audio
