/*
 * Builds a tree of mixer groups from JSON and answers lookups by path or exposed name. FromBytes
 * parses the text and hands it to FromJson, which checks the root, lets ReadGroup fill the group
 * list recursively, and only then resolves the exposed names against that list. Groups are owned
 * by the mixer, and callers get them through Share, whose pointers keep the whole mixer alive. A
 * document with an error in it gives null and a message, not a partial mixer.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/content/AssetTypes.h"
#include "platform/content/AssetNames.h"
#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

namespace Audio {

namespace {

constexpr int kMaxGroupDepth = 16;
constexpr const char* kRootName = "Master";

// An empty sub-path matches nothing, not everything.
bool PathMatches(const std::string& aPath, const std::string& aSubPath)
{
    if (aSubPath.empty()) {
        return false;
    }
    // The character after the prefix must be '/', so "Music" matches "Master/Music/Overview"
    // through "Master/Music" but does not match "Master/MusicBox".
    auto below = [&](const std::string& aPrefix) {
        return aPath == aPrefix || (aPath.size() > aPrefix.size() && aPath.compare(0, aPrefix.size(), aPrefix) == 0 &&
                                    aPath[aPrefix.size()] == '/');
    };
    return below(aSubPath) || below(std::string(kRootName) + "/" + aSubPath);
}

} // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromBytes(std::string aName, std::string_view aBytes, std::string& aError)
{
    std::string error;
    const nlohmann::json document = Engine::ReadJsonLimited(aBytes, Engine::JsonKind::Asset, "mixer", &error);
    // A parse failure arrives as a discarded value, not as an exception, so it must be tested
    // before the document is used.
    if (document.is_discarded()) {
        aError = error;
        return nullptr;
    }
    return FromJson(std::move(aName), document, aError);
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string aName, const nlohmann::json& aDocument,
                                                 std::string& aError)
{
    if (!aDocument.is_object() || !aDocument.contains("groups") || !aDocument["groups"].is_object()) {
        aError = "mixer without a \"groups\" object";
        return nullptr;
    }
    // The shared_ptr has to own the mixer before ReadGroup runs: FindGroup goes through Share,
    // which returns null without an owner, and the duplicate check would then find nothing. The
    // constructor is private, so make_shared cannot be used.
    auto mixer = std::shared_ptr<AudioMixer>(new AudioMixer());
    mixer->_name = std::move(aName);
    const nlohmann::json& root = aDocument["groups"];
    if (root.value("name", std::string()) != kRootName) {
        aError = std::string("the mixer's root group must be \"") + kRootName + "\"";
        return nullptr;
    }
    if (!mixer->ReadGroup(root, nullptr, 0, aError)) {
        return nullptr;
    }
    // The section is optional, but it has to be read after the groups because each path is looked
    // up among them.
    if (aDocument.contains("exposed")) {
        const nlohmann::json& exposed = aDocument["exposed"];
        if (!exposed.is_object()) {
            aError = "mixer \"exposed\" is not an object";
            return nullptr;
        }
        for (const auto& [name, path] : exposed.items()) {
            // The temporary shared_ptr ends here and the raw pointer stays valid, because the
            // mixer that holds the _exposed map also owns the group.
            AudioMixerGroup* group = path.is_string() ? mixer->FindGroup(path.get<std::string>()).get() : nullptr;
            if (!group) {
                aError = "exposed parameter \"" + name + "\" names no group";
                return nullptr;
            }
            mixer->_exposed[name] = group;
        }
    }
    return mixer;
}

// Adds the group before its children, so the list is in tree order and the root comes first, as
// GetMaster expects. The first error ends the whole walk.
bool AudioMixer::ReadGroup(const nlohmann::json& aGroup, AudioMixerGroup* aParent, int aDepth, std::string& aError)
{
    // Bounds the recursion: the root has depth 0, so 16 further levels fit below it.
    if (aDepth > kMaxGroupDepth) {
        aError = "mixer groups nested too deep";
        return false;
    }
    if (!aGroup.is_object() || !aGroup.contains("name") || !aGroup["name"].is_string() ||
        aGroup["name"].get<std::string>().empty()) {
        aError = "mixer group without a name";
        return false;
    }
    const std::string name = aGroup["name"].get<std::string>();
    // '/' separates the parts of a path, so a name holding one would make paths ambiguous.
    if (name.find('/') != std::string::npos) {
        aError = "mixer group name \"" + name + "\" holds a '/'";
        return false;
    }
    // A group without a level stays at 0 dB, a gain of 1, and passes its parent's gain on
    // unchanged.
    float level = 0.0f;
    if (aGroup.contains("level")) {
        if (!aGroup["level"].is_number()) {
            aError = "mixer group \"" + name + "\" has a level that is not a number";
            return false;
        }
        level = aGroup["level"].get<float>();
    }
    const std::string path = aParent ? aParent->GetPath() + "/" + name : name;
    if (FindGroup(path)) {
        aError = "mixer group \"" + path + "\" appears twice";
        return false;
    }
    // Each group is a separate heap object, so the parent pointers held by children survive when
    // the vector grows.
    _groups.push_back(std::make_unique<AudioMixerGroup>(*this, name, path, aParent, level));
    AudioMixerGroup* group = _groups.back().get();
    if (aGroup.contains("children")) {
        if (!aGroup["children"].is_array()) {
            aError = "mixer group \"" + name + "\" has children that are not a list";
            return false;
        }
        for (const auto& child : aGroup["children"]) {
            if (!ReadGroup(child, group, aDepth + 1, aError)) {
                return false;
            }
        }
    }
    return true;
}

// The level is stored as given, without clamping; silence at or below the floor is decided when
// the gain is computed.
bool AudioMixer::SetFloat(const std::string& aExposedName, float aDecibels)
{
    auto it = _exposed.find(aExposedName);
    if (it == _exposed.end()) {
        return false;
    }
    it->second->SetLevel(aDecibels);
    return true;
}

// On false, aDecibels keeps the value the caller put in.
bool AudioMixer::GetFloat(const std::string& aExposedName, float& aDecibels) const
{
    auto it = _exposed.find(aExposedName);
    if (it == _exposed.end()) {
        return false;
    }
    aDecibels = it->second->GetLevel();
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup* aGroup)
{
    // The group lives as long as its mixer: share the mixer's ownership.
    std::shared_ptr<AudioMixer> self = weak_from_this().lock();
    if (!self) {
        return nullptr;
    }
    // The aliasing constructor points at the group but counts references on the mixer, so the
    // group is never deleted through this pointer.
    return std::shared_ptr<AudioMixerGroup>(self, aGroup);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& aSubPath)
{
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : _groups) {
        if (PathMatches(group->GetPath(), aSubPath)) {
            found.push_back(Share(group.get()));
        }
    }
    return found;
}

// Compares whole paths, so "Music" finds "Master/Music" but not its children, and "Master" finds
// the root itself.
std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& aPath)
{
    for (const auto& group : _groups) {
        if (group->GetPath() == aPath || group->GetPath() == std::string(kRootName) + "/" + aPath) {
            return Share(group.get());
        }
    }
    return nullptr;
}

void AudioMixer::RegisterAssetType()
{
    Engine::AssetTypes::Register<AudioMixer>(
        "audio mixer", {Engine::AssetKind::Json}, {".mixer"},
        [](const Engine::AssetSource& aSource, std::string& aError) -> std::shared_ptr<void> {
            return FromBytes(std::string(Engine::AssetNames::Stem(aSource.Name)), aSource.Bytes, aError);
        });
}

} // namespace Audio
