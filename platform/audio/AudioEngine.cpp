/*
 * Adds the registered sources up into one stereo buffer and counts the frames mixed. Mix takes the
 * listener's position and right once per buffer, turns a playing source's offset into a distance
 * and a pan, multiplies its gain by its group's and has the source mix itself in. The source list
 * and the frame count are statics without a lock, so all calls belong on one thread.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Audio {

namespace {

// Built on first use, so a source can register at any time. The pointers aren't owned: a source
// must be removed before it dies.
std::vector<AudioSource*>& Sources()
{
    static std::vector<AudioSource*> sources;
    return sources;
}

long long& MixedFrames()
{
    static long long frames = 0;
    return frames;
}

glm::vec3 ListenerPosition()
{
    for (AudioListener* listener : Engine::GameObject::FindObjectsOfType<AudioListener>()) {
        if (listener->IsActiveAndEnabled()) {
            return listener->GetTransform()->GetPosition();
        }
    }
    return glm::vec3(0.0f);
}

// The first active listener's right, +X without one.
glm::vec3 ListenerRight()
{
    for (AudioListener* listener : Engine::GameObject::FindObjectsOfType<AudioListener>()) {
        if (listener->IsActiveAndEnabled()) {
            return listener->GetTransform()->GetRight();
        }
    }
    return glm::vec3(1.0f, 0.0f, 0.0f);
}

} // namespace

void AudioEngine::Mix(float* aOut, int aFrames)
{
    if (aFrames <= 0) {
        return;
    }
    // Starts from silence, which is also the result when no source plays.
    std::fill(aOut, aOut + static_cast<size_t>(aFrames) * CHANNELS, 0.0f);
    const glm::vec3 listener = ListenerPosition();
    const glm::vec3 right = ListenerRight();
    // A source may be destroyed by nothing here, but copy: playing never adds one.
    const std::vector<AudioSource*> sources = Sources();
    for (AudioSource* source : sources) {
        if (!source->IsPlaying() || !source->IsActiveAndEnabled()) {
            continue;
        }
        float distance = 0.0f;
        float pan = 0.0f;
        // With a blend of 0 the position is ignored: distance and pan stay 0.
        if (source->GetSpatialBlend() > 0.0f) {
            const glm::vec3 offset = source->GetTransform()->GetPosition() - listener;
            distance = glm::length(offset);
            // A source at the listener's own position has no direction, and dividing by its
            // distance would give NaN.
            if (distance > 0.0f) {
                // Straight to the right with a blend of 0.5 gives 0.5; straight ahead gives 0.
                pan = source->GetSpatialBlend() * glm::dot(offset / distance, right);
            }
        }
        float gain = source->GetSourceGain(distance);
        if (auto group = source->GetOutputAudioMixerGroup()) {
            gain *= group->GetGain();
        }
        source->MixInto(aOut, aFrames, SAMPLE_RATE, gain, pan);
    }
    MixedFrames() += aFrames;
}

long long AudioEngine::GetMixedFrames()
{
    return MixedFrames();
}

void AudioEngine::Add(AudioSource* aSource)
{
    Sources().push_back(aSource);
}

void AudioEngine::Remove(AudioSource* aSource)
{
    auto& sources = Sources();
    sources.erase(std::remove(sources.begin(), sources.end(), aSource), sources.end());
}

const std::vector<AudioSource*>& AudioEngine::GetSources()
{
    return Sources();
}

void AudioEngine::Reset()
{
    // Only the count starts again; the sources stay registered.
    MixedFrames() = 0;
}

} // namespace Audio
