#pragma once

#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewMediator.h"

#include "platform/engine/Ref.h"

#include <memory>
#include <optional>
#include <string>

class AssetManagerRequestResult;
class AudioContainerBehavior;
class AudioFileParams;
class SegmentVO;
class SoundPlayParams;

namespace Engine {
class AssetBundle;
class AudioClip;
} // namespace Engine

// The only way into the audio system: turns sound notifications into calls
// of the audio component, keeps the current segment's music loaded from its
// bundle, applies the audio setting and serves the part sound preview.
class AudioMediator : public CoreViewMediator {
public:
    static constexpr const char* NAME = "AudioMediator";
    static constexpr const char* VIEW_NAME = "AudioContainer";
    static constexpr const char* VIEW_PATH = "Prefabs/Views/";

    AudioMediator();

    AudioContainerBehavior* GetView() const { return _View.Get(); }
    Engine::AssetBundle* GetSceneAssets() const { return _SceneAssets.Get(); }

    void InstantiateComponent() override;
    void OnRemove() override;
    void HandleProductDataLoaded() override;
    virtual void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;
    // Whether the segment's scene is on the device (the segment assets proxy).
    virtual bool IsSegmentSceneAvailable(Segments aSegment);

private:
    void HandlePlaySound(const std::shared_ptr<SoundPlayParams>& aParams);
    void HandleCrossfade(const std::shared_ptr<SoundPlayParams>& aParams);
    void HandleAudioFileRequest(const std::shared_ptr<AudioFileParams>& aParams);
    void HandleEnvironmentLoaded(const std::optional<std::string>& aSceneName);
    void HandleAudioOptionChanged(bool aOn);
    void HandleSegmentMusicAssets(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleStopAllSounds();
    void OnVolumeChange(const std::string& aLabel, float aLevel);
    void OnAudioFileStateChange(const std::shared_ptr<AudioFileParams>& aParams);
    void TrySegmentMusic();
    void RequestSegmentBundle();
    std::shared_ptr<Engine::AudioClip> GetClipFromBundle(const std::string& aName);

    Engine::Ref<AudioContainerBehavior> _View;
    Engine::Ref<Engine::AssetBundle> _SceneAssets;
    bool _subscribed = false;
    int _volumeListener = 0;
    int _fileListener = 0;
};
