#pragma once

#include "platform/audio/AudioMixerGroup.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Audio {

// A tree of groups under "Master" with levels in dB, some of them exposed by
// name so code can set and read them. A mixer document (".mixer", JSON):
//   {"groups": {"name": "Master", "level": 0, "children": [{"name": "Music", ...}]},
//    "exposed": {"Master Volume": "Master", "Overview Music Volume": "Master/Music/Overview"}}
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Null with aError filled for a document that is not a mixer.
    static std::shared_ptr<AudioMixer> FromJson(std::string aName, const nlohmann::json& aDocument,
                                                std::string& aError);
    static std::shared_ptr<AudioMixer> FromBytes(std::string aName, std::string_view aBytes, std::string& aError);

    const std::string& GetName() const { return _name; }

    // False when no parameter of that name is exposed.
    bool SetFloat(const std::string& aExposedName, float aDecibels);
    bool GetFloat(const std::string& aExposedName, float& aDecibels) const;
    bool HasParameter(const std::string& aExposedName) const { return _exposed.count(aExposedName) != 0; }

    // Groups whose path, with or without the leading "Master/", is aSubPath
    // or lies below it, in tree order ("SFX" -> Master/SFX; "Music" -> Music
    // and its channels).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& aSubPath);
    // The group of exactly this path (with or without "Master/"), or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& aPath);
    const AudioMixerGroup* GetMaster() const { return _groups.empty() ? nullptr : _groups.front().get(); }

    // The ".mixer" asset type for Resources::Load and bundles.
    static void RegisterAssetType();

private:
    AudioMixer() = default;
    bool ReadGroup(const nlohmann::json& aGroup, AudioMixerGroup* aParent, int aDepth, std::string& aError);
    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* aGroup);

    std::string _name;
    // Tree order; the first is the root.
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, AudioMixerGroup*> _exposed;
};

} // namespace Audio
