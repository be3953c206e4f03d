/*
 * Brings segment scenes and their pictures into the running application. A load request becomes an
 * asset bundle request, whose result either fills the segment's picture cache or starts a
 * coroutine that adds the scene, and the end of a load is announced by notification. A later
 * switch activates one loaded scene, applies its lighting, captures its materials and puts the
 * pictures of the chosen model on them. The picture cache and the load counter are static, so
 * short-lived preloader objects work on the same state. Bundles have to be cached before a switch
 * can change pictures, because the switch only works with entries that already exist.
 */
#include "src/assets/preload/SegmentScenePreloader.h"
#include "platform/text/Ascii.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/LightingSettings.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/SceneLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notifier.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using RequestType = AssetManagerRequest::RequestType;

// Makes a texture separate from the one the bundle handed out, so FindTexture caches an object of
// its own. Returns null when the texture cannot be created or refuses the pixels, and the caller
// then caches nothing.
std::shared_ptr<Render::Texture2D> CopyTexture(const Render::Texture2D& aSource)
{
    auto copy =
        Render::Texture2D::Create(aSource.GetWidth(), aSource.GetHeight(), aSource.GetFormat(), aSource.HasMipChain());
    if (!copy || !copy->SetPixels32(aSource.GetPixels32())) {
        return nullptr;
    }
    // Filter and wrap modes are not part of the pixel data, so they are carried over one by one
    // before Apply.
    copy->SetFilterMode(aSource.GetFilterMode());
    copy->SetWrapModeU(aSource.GetWrapModeU());
    copy->SetWrapModeV(aSource.GetWrapModeV());
    copy->Apply();
    return copy;
}

// The test is case-sensitive and accepts the extension anywhere in the name: "images/a.png"
// passes, "images/a.PNG" does not. It relies on bundles listing their assets in lower case.
bool IsImageAsset(const std::string& aName)
{
    return aName.find(".tga") != std::string::npos || aName.find(".jpg") != std::string::npos ||
           aName.find(".png") != std::string::npos;
}

} // namespace

// The notifier is kept by reference and must outlive the preloader, while the configuration
// becomes the preloader's own.
SegmentScenePreloader::SegmentScenePreloader(Mvc::Notifier& aNotifier, SegmentScenePreloadConfig aConfig)
    : _notifier(aNotifier), _config(std::move(aConfig))
{}

// Both members are static, so this affects every preloader in the process. Cache and counter go
// together, so that a new run starts with neither old pictures nor old loads still to wait for.
void SegmentScenePreloader::Reset()
{
    _SceneAssets.clear();
    scenesInQueue = 0;
}

// Lower case on purpose, to match the keys TextureKeyOf takes from asset names: model code "XR9"
// gives "bigscreen_xr9".
std::string SegmentScenePreloader::BigScreenKey(const std::string& aModelCode)
{
    return Text::ToLowerAscii("BigScreen_" + aModelCode);
}

// Number 2 with model code "XR9" gives "lh_painting2_xr9". The numbers start at 1, see
// ApplyModelSpecificChanges.
std::string SegmentScenePreloader::PaintingKey(int aNumber, const std::string& aModelCode)
{
    return Text::ToLowerAscii("LH_Painting" + std::to_string(aNumber) + "_" + aModelCode);
}

// Cuts the folder first and the extension second, so a dot in a folder name does no harm:
// "images/v1.2/lh_painting1_xr9.png" becomes "lh_painting1_xr9.png" and then "lh_painting1_xr9". A
// name without slash or dot comes back unchanged. The case is kept as given, so a match with
// BigScreenKey and PaintingKey depends on lower-case input.
std::string SegmentScenePreloader::TextureKeyOf(const std::string& aAssetName)
{
    std::string name = aAssetName;
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        name = name.substr(slash + 1);
    }
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) {
        name = name.substr(0, dot);
    }
    return name;
}

// Compares by scene name, which is why HandleLoadScene can pass a segment name: scenes and
// segments are expected to share their names.
bool SegmentScenePreloader::IsSceneLoaded(const std::string& aName)
{
    for (int i = 0; i < Engine::SceneManager::GetSceneCount(); ++i) {
        if (Engine::SceneManager::GetSceneAt(i).GetName() == aName) {
            return true;
        }
    }
    return false;
}

// Starts the load of one segment by its name. A null name, a scene that is already there and a
// name the catalogue does not know all end here without a request and without touching the
// counter.
void SegmentScenePreloader::HandleLoadScene(const std::string* aSceneName, bool aAddScene)
{
    if (!aSceneName) {
        return;
    }
    if (IsSceneLoaded(*aSceneName)) {
        AppLogger::LogWarning("Scene {0} is already loaded", *aSceneName);
        return;
    }
    Mvc::Facade* facade = _notifier.GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    const std::shared_ptr<SegmentVO> segment = data ? data->GetSegmentByName(*aSceneName) : nullptr;
    if (!segment) {
        return;
    }
    // Counted only after all checks have passed, since a load that never starts would never be
    // counted down. One segment adds one, although two bundles are requested for it.
    if (_config.CountLoads) {
        ++scenesInQueue;
    }
    // The first bundle holds the pictures and the second the scene. HandleAssetBundleResult tells
    // them apart by name, using the segment sent along.
    RequestAssetBundles({SegmentAssetsProxy::GetSegmentAssetBundleName(segment->SegmentID),
                         SegmentAssetsProxy::GetSceneBundleName(segment->SegmentID)},
                        segment->SegmentID, aAddScene);
}

// Feeds each catalogue segment through HandleLoadScene, so scenes already loaded are skipped
// there. An empty segment pointer ends the whole run, while the NONE entry is only passed over.
void SegmentScenePreloader::HandleLoadAllScenes(bool aAddScene)
{
    Mvc::Facade* facade = _notifier.GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    if (!data) {
        return;
    }
    // A copy: a load may change the catalogue's list while this runs.
    const ProductDataProxy::SegmentList segments = data->GetSegments();
    for (const auto& segment : segments) {
        if (!segment) {
            AppLogger::LogWarning("SegmentVO data is unknown!");
            return;
        }
        if (segment->SegmentID == Segments::NONE) {
            continue;
        }
        // The name is copied because HandleLoadScene takes a pointer, which has to stay valid for
        // the whole call.
        const std::string name = segment->Name;
        HandleLoadScene(&name, aAddScene);
    }
}

// Builds one request for a group of bundles and chooses its type from two questions: should the
// scene be added, and is it already available. An empty list of names sends nothing.
void SegmentScenePreloader::RequestAssetBundles(const std::vector<std::string>& aBundleNames, Segments aSegment,
                                                bool aAddScene)
{
    auto request = std::make_shared<AssetManagerRequest>();
    request->AssetBundleNames = aBundleNames;
    // The segment travels with the request, and HandleAssetBundleResult reads it back to find the
    // picture bundle and the segment name.
    request->Data = aSegment;
    request->CompleteNotification = std::make_shared<Mvc::Notification>(_config.SceneBundleLoadResult);
    // The configuration can force adding but never prevent it: aAddScene false with AlwaysAddScene
    // true still adds the scene.
    const bool addScene = aAddScene || _config.AlwaysAddScene;
    request->Type = addScene ? RequestType::ASSETBUNDLE_AND_LOAD : RequestType::ASSETBUNDLE;
    // A scene that is not available is downloaded first: with adding wanted, ASSETBUNDLE_AND_LOAD
    // turns into DOWNLOAD_AND_LOAD. For NONE this check is skipped, so the follow-up request after
    // a download stays a plain load and cannot start another download.
    if (aSegment != Segments::NONE) {
        Mvc::Facade* facade = _notifier.GetFacade();
        auto* segmentAssets = facade ? facade->Retrieve<SegmentAssetsProxy>() : nullptr;
        if (segmentAssets && !segmentAssets->IsSceneAvailable(aSegment)) {
            request->Type = addScene ? RequestType::DOWNLOAD_AND_LOAD : RequestType::DOWNLOAD;
        }
    }
    if (!request->AssetBundleNames.empty()) {
        _notifier.SendNotification(AssetManagerNotes::ADD_REQUEST, request);
    }
}

// Takes the answer to RequestAssetBundles. A download leads to a second request for the same
// bundles, and anything else has its bundles shared out between the picture cache, the scene
// loader and the load counter.
void SegmentScenePreloader::HandleAssetBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!aResult || !aResult->Request || aResult->Request->AssetBundleNames.empty()) {
        AppLogger::LogWarning("LoadSceneCommand::HandleAssetBundleRequest -> No asset bundles returned from result!");
        return;
    }
    const AssetManagerRequest& request = *aResult->Request;
    if (request.IsDownload()) {
        // A download result holds no loaded bundles: load what was fetched.
        RequestAssetBundles(request.AssetBundleNames, Segments::NONE, true);
        return;
    }
    // The request data may hold no segment at all, and that is treated like NONE. The picture
    // bundle name then stays empty and no bundle is taken for one.
    const Segments* data = request.Data.As<Segments>();
    const Segments segment = data ? *data : Segments::NONE;
    const std::string segmentName = ProductDataProxy::GetSegmentNameByEnum(segment);
    const std::string imagesBundle =
        segment == Segments::NONE ? std::string() : SegmentAssetsProxy::GetSegmentAssetBundleName(segment);
    const bool addScene =
        request.Type == RequestType::ASSETBUNDLE_AND_LOAD || request.Type == RequestType::DOWNLOAD_AND_LOAD;
    // For a counted segment load the picture bundle does not touch the counter. Only the scene
    // bundle does, either here at once or at the end of its coroutine, which matches the single
    // increment in HandleLoadScene.
    for (const auto& [bundleName, handle] : aResult->AssetBundles) {
        Engine::AssetBundle* bundle = handle.Get();
        if (!imagesBundle.empty() && bundleName == imagesBundle) {
            BuildImageCache(segmentName, bundle);
        } else if (addScene) {
            if (bundle) {
                // Only the first scene of a bundle is loaded. A bundle without scenes is passed
                // over.
                const std::vector<std::string> scenes = bundle->GetAllScenePaths();
                if (!scenes.empty()) {
                    StartAdditiveLoad(scenes.front());
                }
            }
        } else {
            CheckAllScenesLoaded(segmentName);
        }
    }
}

// Lists the pictures of a segment under their keys without decoding them; FindTexture does that on
// first use.
void SegmentScenePreloader::BuildImageCache(const std::string& aSegmentName, Engine::AssetBundle* aBundle)
{
    if (!aBundle) {
        return;
    }
    CachedSceneAssetVO cached;
    // The bundle reference stays in the cache entry because the pictures are still to be read from
    // it later.
    cached.SceneAssets = Engine::Ref<Engine::AssetBundle>(aBundle);
    for (const std::string& asset : aBundle->GetAllAssetNames()) {
        if (!IsImageAsset(asset)) {
            continue;
        }
        // Decoding every picture up front costs a large share of the start.
        cached.PendingImages.emplace(TextureKeyOf(asset), asset);
    }
    // emplace keeps an entry that already exists, so a second result for the same segment does not
    // throw away decoded pictures or captured materials.
    _SceneAssets.emplace(aSegmentName, std::move(cached));
}

// A coroutine needs a behaviour to run on, and only ApplicationFacade offers one, hence the cast.
// It gives null for a missing facade as well as for one of another type.
void SegmentScenePreloader::StartAdditiveLoad(const std::string& aScenePath)
{
    auto* facade = dynamic_cast<ApplicationFacade*>(_notifier.GetFacade());
    CoreBehaviour* host = facade ? facade->GetAppBehavior() : nullptr;
    if (!host) {
        AppLogger::LogWarning("LoadScene Async: no application behaviour to load {0} on", aScenePath);
        return;
    }
    // The facade's key is passed instead of a pointer, so the coroutine can look the facade up
    // again when the load is done.
    host->StartCoroutine(LoadSceneAdditive(facade->GetMultitonKey(), _config, aScenePath));
}

// Static and with its parameters by value, because the preloader that started it may be gone
// before the load ends. Nothing in the body may therefore rely on that object.
Engine::Routine SegmentScenePreloader::LoadSceneAdditive(std::string aFacadeKey, SegmentScenePreloadConfig aConfig,
                                                         std::string aScenePath)
{
    AppLogger::LogWarning("LoadScene Async: {0}", aScenePath);
    std::shared_ptr<Engine::SceneLoadOperation> operation =
        Engine::SceneLoader::LoadSceneAsync(aScenePath, Engine::LoadSceneMode::Additive);
    if (!operation) {
        AppLogger::LogWarning("LoadScene Async: {0} cannot be loaded", aScenePath);
        co_return;
    }
    // Activation is held back before the first wait, so the scene cannot appear on its own while
    // it is still loading.
    operation->SetAllowSceneActivation(false);
    co_await Engine::SceneLoader::FinishHeldLoad(operation);
    // A failed load is logged but still goes on to the count below, otherwise the burst it belongs
    // to would never be announced as finished.
    if (operation->HasFailed()) {
        AppLogger::LogWarning("LoadScene Async: {0} failed: {1}", aScenePath, operation->GetError());
    }
    // The application may have shut this facade down during the wait, and then there is nobody
    // left to notify.
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    if (!facade) {
        co_return;
    }
    // A notifier of the same facade, to count the scene as done.
    struct Sender : Mvc::Notifier {};
    Sender sender;
    sender.InitializeNotifier(aFacadeKey);
    // A temporary preloader is enough, since the counter it lowers is static. The notification
    // carries the scene path on this route, and the segment name when it comes from
    // HandleAssetBundleResult.
    SegmentScenePreloader(sender, std::move(aConfig)).CheckAllScenesLoaded(aScenePath);
}

// Announces each load when counting is off, or only the last one of a burst when it is on. With
// three loads the counter goes 3, 2, 1, 0, and only the third call sends the notification, with
// its own name.
void SegmentScenePreloader::CheckAllScenesLoaded(const std::string& aName)
{
    if (!_config.CountLoads) {
        _notifier.SendNotification(_config.SegmentSceneLoaded, aName);
        return;
    }
    --scenesInQueue;
    if (scenesInQueue <= 0) {
        // Back to zero after an uncounted completion: from 0 the counter would drop to -1, and the
        // next burst would be announced one load too early.
        scenesInQueue = 0;
        _notifier.SendNotification(_config.SegmentSceneLoaded, aName);
    }
}

// Shows the requested scene and hides the other added ones. When it is already the active scene,
// only lighting, materials and pictures are brought up to date, which covers a change of model
// within the same showroom.
void SegmentScenePreloader::HandleSwitchScene(const std::shared_ptr<SwitchSceneVO>& aSwitch)
{
    if (!aSwitch) {
        return;
    }
    const Engine::Scene active = Engine::SceneManager::GetActiveScene();
    if (active.IsValid() && active.GetName() == aSwitch->SceneName) {
        // The order matters here and in the loop below: the materials have to be captured before
        // ApplyModelSpecificChanges, which does nothing without them.
        ApplySceneLighting(active);
        CaptureSceneMaterials(aSwitch->Segment, aSwitch->SceneName);
        ApplyModelSpecificChanges(*aSwitch);
        _notifier.SendNotification(_config.SegmentSceneChanged, aSwitch->SceneName);
        return;
    }
    const int count = Engine::SceneManager::GetSceneCount();
    if (count < 2) {
        return;
    }
    // Scene 0 is left out, so it is never hidden. With fewer than two scenes there is nothing to
    // switch to.
    for (int i = 1; i < count; ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        const std::vector<Engine::GameObject*> roots = scene.GetRootGameObjects();
        if (roots.empty() || !roots.front()) {
            continue;
        }
        const bool matches = scene.GetName() == aSwitch->SceneName;
        // Only the first root object is switched on or off, so whatever should vanish with a scene
        // has to sit below that root. Scenes without a root are skipped and cannot be chosen.
        roots.front()->SetActive(matches);
        if (matches) {
            Engine::SceneManager::SetActiveScene(scene);
            ApplySceneLighting(scene);
            CaptureSceneMaterials(aSwitch->Segment, scene.GetName());
            ApplyModelSpecificChanges(*aSwitch);
            _notifier.SendNotification(_config.SegmentSceneChanged, scene.GetName());
        }
    }
}

// Takes the first probe with output settings, going through the roots in order, and stops there.
// Without such a probe the settings stay null.
void SegmentScenePreloader::ApplySceneLighting(const Engine::Scene& aScene)
{
    auto* loader = _notifier.Retrieve<ModelLoaderProxy>();
    if (!loader) {
        return;
    }
    std::shared_ptr<LightingSettings> settings;
    for (Engine::GameObject* root : aScene.GetRootGameObjects()) {
        for (EnvironmentProbe* probe :
             root ? root->GetComponentsInChildren<EnvironmentProbe>(true) : std::vector<EnvironmentProbe*>{}) {
            if (probe->OutputSettings) {
                settings = probe->OutputSettings;
                break;
            }
        }
        if (settings) {
            break;
        }
    }
    // Skips the update when the loader already uses the same settings object, for instance on a
    // model change within one showroom.
    if (settings == loader->GetLightingSettings()) {
        return;
    }
    // A showroom without settings of its own goes back to the default ones.
    loader->SetLightingSettings(std::move(settings));
}

// Runs once per scene: as soon as the entry has materials, later switches keep them. It also needs
// a cache entry under the scene's name and an object path for the segment. A missing object is
// only logged, so the next switch tries again.
void SegmentScenePreloader::CaptureSceneMaterials(Segments aSegment, const std::string& aSceneName)
{
    if (!_config.CaptureMaterialsOnSwitch) {
        return;
    }
    const auto entry = _SceneAssets.find(aSceneName);
    const auto object = _config.MaterialObjects.find(aSegment);
    if (entry == _SceneAssets.end() || entry->second.SceneMaterials || object == _config.MaterialObjects.end()) {
        return;
    }
    Engine::GameObject* holder = Engine::GameObject::Find(object->second);
    auto* renderer = holder ? holder->GetComponent<Render::MeshRenderer>() : nullptr;
    if (!renderer) {
        AppLogger::LogWarning("Scene material not found: {0}", object->second);
        return;
    }
    entry->second.SceneMaterials = renderer->GetMaterials();
}

// Looks among the decoded pictures first and then among those still waiting. A null result is
// normal and means the model has no such picture.
std::shared_ptr<Render::Texture2D> SegmentScenePreloader::FindTexture(CachedSceneAssetVO& aCached,
                                                                      const std::string& aKey)
{
    if (const auto found = aCached.CachedTextures.find(aKey); found != aCached.CachedTextures.end()) {
        return found->second;
    }
    const auto pending = aCached.PendingImages.find(aKey);
    if (pending == aCached.PendingImages.end()) {
        return nullptr;
    }
    // The asset name is copied before the erase, which destroys the string it comes from. Erasing
    // before loading also means a picture that cannot be decoded is tried once and not again on
    // each switch.
    const std::string asset = pending->second;
    aCached.PendingImages.erase(pending);
    Engine::AssetBundle* bundle = aCached.SceneAssets.Get();
    const auto texture = bundle ? bundle->LoadAsset<Render::Texture2D>(asset) : nullptr;
    std::shared_ptr<Render::Texture2D> copy = texture ? CopyTexture(*texture) : nullptr;
    if (copy) {
        aCached.CachedTextures.emplace(aKey, copy);
    }
    return copy;
}

// Puts the pictures of the model on the captured materials. One kind of segment has a single
// screen, the painting segments have three photo slots, and the rest stay as they are.
void SegmentScenePreloader::ApplyModelSpecificChanges(const SwitchSceneVO& aSwitch)
{
    const auto entry = _SceneAssets.find(aSwitch.SceneName);
    if (entry == _SceneAssets.end() || !entry->second.SceneMaterials) {
        return;
    }
    // FindTexture changes only the picture maps of this entry, so the reference to the materials
    // stays valid during the calls below.
    const std::vector<std::shared_ptr<Render::Material>>& materials = *entry->second.SceneMaterials;
    CachedSceneAssetVO& cached = entry->second;
    // Returns false for a slot that is out of range or empty, which the painting loop takes as a
    // sign to stop.
    const auto setMainTexture = [&](std::size_t aSlot, const std::shared_ptr<Render::Texture2D>& aTexture) {
        if (aSlot >= materials.size() || !materials[aSlot]) {
            AppLogger::LogWarning("Texture not found: {0}", "no material in slot " + std::to_string(aSlot));
            return false;
        }
        materials[aSlot]->SetMainTexture(aTexture);
        return true;
    };

    if (aSwitch.Segment == Segments::CIRCUITA) {
        const std::shared_ptr<Render::Texture2D> found = FindTexture(cached, BigScreenKey(aSwitch.ModelCode));
        if (!materials.empty() && found) {
            setMainTexture(0, found);
        }
        return;
    }
    const auto& paintings = _config.PaintingSegments;
    // Slot 3 is the highest one used, so fewer than four materials cannot hold the paintings.
    if (std::find(paintings.begin(), paintings.end(), aSwitch.Segment) == paintings.end() || materials.size() < 4) {
        return;
    }
    // Painting 1 goes to slot 3, painting 2 to slot 2 and painting 3 to slot 1, while slot 0 is
    // not touched. The number advances only after a picture was set: if painting 2 is missing,
    // slots 2 and 1 both ask for number 2 and keep what they show.
    int number = 1;
    for (std::size_t slot : {std::size_t{3}, std::size_t{2}, std::size_t{1}}) {
        const std::shared_ptr<Render::Texture2D> found = FindTexture(cached, PaintingKey(number, aSwitch.ModelCode));
        if (!found) {
            continue;
        }
        if (!setMainTexture(slot, found)) {
            return;
        }
        ++number;
    }
}

// Clears only the scene bundle, through the asset manager. The segment's entry in the picture
// cache is not removed here.
void SegmentScenePreloader::ClearCachedSceneAsset(const std::string& aSceneName)
{
    Mvc::Facade* facade = _notifier.GetFacade();
    auto* data = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    auto* assets = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr;
    const std::shared_ptr<SegmentVO> segment = data ? data->GetSegmentByName(aSceneName) : nullptr;
    if (!segment || segment->SegmentID == Segments::NONE || !assets) {
        return;
    }
    const std::string bundle = SegmentAssetsProxy::GetSceneBundleName(segment->SegmentID);
    AppLogger::Log("ClearCachedSceneAsset: {0}", bundle);
    assets->ClearAssetBundleCache({bundle}, true, true);
}
