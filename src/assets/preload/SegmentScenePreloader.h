#pragma once

#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/preload/CachedSceneAssetVO.h"
#include "src/assets/preload/SwitchSceneVO.h"
#include "src/catalogue/Segments.h"

#include "platform/engine/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mvc {
class Notifier;
}
namespace Engine {
class Scene;
}

// What differs between the applications that preload segment scenes (the
// review tool and the render server): their notification names, whether a
// burst of loads is counted and announced once, whether every scene is put
// into the application, and which scenes show model-specific pictures.
struct SegmentScenePreloadConfig {
    std::string SceneBundleLoadResult;
    std::string SegmentSceneLoaded;
    std::string SegmentSceneChanged;
    // Count the segment loads and announce only the end of a burst.
    bool CountLoads = true;
    // Put every loaded scene into the application (not only on request).
    bool AlwaysAddScene = false;
    // Segments whose photo slots take the "LH_Painting" pictures of the model.
    std::vector<Segments> PaintingSegments = {Segments::LONGHAUL};
    // The scene object whose materials the model-specific changes use.
    std::map<Segments, std::string> MaterialObjects = {
        {Segments::CIRCUITA, "Environment/CR_Environment/Environment_CR/HologramScreen"},
        {Segments::LONGHAUL, "Environment/LH_Accessories"}};
    // Capture those materials on the first switch to a scene (the switch's
    // initializing pass), so the model-specific changes have something to change.
    bool CaptureMaterialsOnSwitch = false;
};

// Segment scene and image preloading: requests each segment's images and
// scene bundles, caches the segment's pictures, loads scenes additively with
// activation held until 90 %, switches between loaded scenes and swaps the
// model-specific pictures. The state lives for the whole run; the commands
// that use it keep nothing.
class SegmentScenePreloader {
public:
    SegmentScenePreloader(Mvc::Notifier& aNotifier, SegmentScenePreloadConfig aConfig);

    void HandleLoadScene(const std::string* aSceneName, bool aAddScene);
    void HandleLoadAllScenes(bool aAddScene);
    void RequestAssetBundles(const std::vector<std::string>& aBundleNames, Segments aSegment, bool aAddScene);
    void HandleAssetBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleSwitchScene(const std::shared_ptr<SwitchSceneVO>& aSwitch);
    // Releases a segment's scene bundle with its dependencies.
    void ClearCachedSceneAsset(const std::string& aSceneName);

    // Lower-case key of a model-specific picture.
    static std::string BigScreenKey(const std::string& aModelCode);
    static std::string PaintingKey(int aNumber, const std::string& aModelCode);
    // "Images/BigScreen_XR9.png" -> "bigscreen_xr9"; asset names are lower case.
    static std::string TextureKeyOf(const std::string& aAssetName);

    static std::map<std::string, CachedSceneAssetVO>& GetSceneAssets() { return _SceneAssets; }
    static int GetScenesInQueue() { return scenesInQueue; }
    // Forgets the run's state (tests start several runs in one process).
    static void Reset();

private:
    void BuildImageCache(const std::string& aSegmentName, Engine::AssetBundle* aBundle);
    // The cached picture of aKey, decoded now when it has not been yet; null when there is none.
    static std::shared_ptr<Render::Texture2D> FindTexture(CachedSceneAssetVO& aCached, const std::string& aKey);
    void CheckAllScenesLoaded(const std::string& aName);
    // The bike takes the lighting and reflection cubes of the showroom it
    // now stands in: those its EnvironmentProbe baked, or the default ones.
    void ApplySceneLighting(const Engine::Scene& aScene);
    void CaptureSceneMaterials(Segments aSegment, const std::string& aSceneName);
    void ApplyModelSpecificChanges(const SwitchSceneVO& aSwitch);
    void StartAdditiveLoad(const std::string& aScenePath);
    static Engine::Routine LoadSceneAdditive(std::string aFacadeKey, SegmentScenePreloadConfig aConfig,
                                             std::string aScenePath);
    static bool IsSceneLoaded(const std::string& aName);

    Mvc::Notifier& _notifier;
    SegmentScenePreloadConfig _config;

    static inline std::map<std::string, CachedSceneAssetVO> _SceneAssets;
    static inline int scenesInQueue = 0;
};
