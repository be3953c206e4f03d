#pragma once

#include <string>
#include <vector>

namespace Audio {

class AudioMixer;

// One group of a mixer: its own level in dB on top of its parent's. Owned by
// its mixer; code holds it by a shared_ptr that keeps the mixer alive.
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& aMixer, std::string aName, std::string aPath, AudioMixerGroup* aParent, float aLevel)
        : _mixer(&aMixer), _name(std::move(aName)), _path(std::move(aPath)), _parent(aParent), _level(aLevel)
    {}

    const std::string& GetName() const { return _name; }
    // "Master/Music/Overview".
    const std::string& GetPath() const { return _path; }
    AudioMixerGroup* GetParent() const { return _parent; }
    AudioMixer& GetMixer() const { return *_mixer; }

    float GetLevel() const { return _level; }
    void SetLevel(float aDecibels) { _level = aDecibels; }
    // The linear gain of this group and all above it; 0 when any is silent.
    float GetGain() const;

private:
    AudioMixer* _mixer;
    std::string _name;
    std::string _path;
    AudioMixerGroup* _parent;
    float _level;
};

} // namespace Audio
