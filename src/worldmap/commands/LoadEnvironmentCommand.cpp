/*
 * Swaps environment scenes in stages: Execute dispatches on the notification name, a segment's
 * scene first goes through an asset bundle request whose result returns as another notification,
 * and the load itself runs as a coroutine. The new scene is loaded additively before the old one
 * is unloaded, and DataProxy's current name and path tell the next swap what to remove. No stage
 * relies on a field set by an earlier one; state travels in notifications, DataProxy and the
 * facade key. The unload ends in an engine event, which then frees the segment's bundle.
 */
#include "src/worldmap/commands/LoadEnvironmentCommand.h"

#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/content/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"
#include "platform/render/RenderSettings.h"

using WorldMapView::Note;

namespace {

// A notifier of the facade a routine or a scene event belongs to.
struct Sender : Mvc::Notifier {
    // Binding the key makes SendNotification usable from static code, where no command object is
    // at hand.
    explicit Sender(const std::string& aKey) { InitializeNotifier(aKey); }
};

bool IsLoaded(const Engine::Scene& aScene)
{
    return aScene.IsValid() && aScene.IsLoaded();
}

} // namespace

Engine::Scene LoadEnvironmentCommand::MainScene()
{
    const Engine::Scene main = Engine::SceneManager::GetSceneByName(MAIN_SCENE);
    return IsLoaded(main) ? main : Engine::SceneManager::GetSceneAt(0);
}

void LoadEnvironmentCommand::Execute(const Mvc::Notification& aNotification)
{
    // The handlers below use _dataProxy without testing it, so this check has to come before the
    // dispatch.
    _dataProxy = Retrieve<DataProxy>();
    if (!_dataProxy) {
        AppLogger::LogWarning("LoadEnvironmentCommand: no DataProxy, {0} ignored", aNotification.GetName());
        return;
    }
    const std::string& name = aNotification.GetName();
    if (name == Note::UNLOAD_ENVIRONMENT) {
        TryUnloadEnvironment();
    } else if (name == Note::LOAD_ENVIRONMENT) {
        HandleLoadEnvironment(aNotification);
    } else if (name == Note::ENVIRONMENT_BUNDLE_LOAD_RESULT) {
        HandleAssetBundleResult(aNotification.GetBody().Record<AssetManagerRequestResult>());
    } else if (name == Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT) {
        HandleUnloadWorldMap();
    }
}

void LoadEnvironmentCommand::TryUnloadEnvironment()
{
    // The city is left loaded here; HandleUnloadWorldMap is the path that removes it. The empty
    // scene name means that nothing replaces the unloaded scene.
    if (_dataProxy->GetCurrentEnvironment() != WORLD_SCENE) {
        UnloadEnvironment(GetMultitonKey(), *_dataProxy, {});
    }
}

void LoadEnvironmentCommand::HandleLoadEnvironment(const Mvc::Notification& aNotification)
{
    const std::string* requested = aNotification.GetBody().As<std::string>();
    if (!requested) {
        AppLogger::LogError("Attempt to load a null Scene");
        return;
    }
    const Engine::Scene active = Engine::SceneManager::GetActiveScene();
    // Looks beyond the active scene because the city is loaded while the main scene stays active;
    // testing the active scene alone would load the city a second time.
    if ((IsLoaded(active) && active.GetName() == *requested) ||
        IsLoaded(Engine::SceneManager::GetSceneByName(*requested))) {
        AppLogger::LogWarning("Active scene is the same so skip loading: {0}", active.GetName());
        return;
    }
    const Segments segment = _dataProxy->GetCurrentSegment();
    // With a segment selected, the scene to load is taken from that segment's bundle and the
    // requested name is not used further. The city, or a segment without a bundle name, is loaded
    // directly by name.
    if (segment != Segments::NONE && *requested != WORLD_SCENE) {
        const std::string bundle = SegmentAssetsProxy::GetSceneBundleName(segment);
        if (!bundle.empty()) {
            RequestAssetBundles({bundle}, true);
            SendNotification(Note::SHOW_BLACKOUT);
            return;
        }
    }
    LoadEnvironment(*requested);
}

void LoadEnvironmentCommand::RequestAssetBundles(const std::vector<std::string>& aBundleNames, bool aDownloadRequest)
{
    auto request = std::make_shared<AssetManagerRequest>();
    request->AssetBundleNames = aBundleNames;
    // The request carries the notification that brings its result back to Execute, where
    // HandleAssetBundleResult picks it up.
    request->CompleteNotification =
        std::make_shared<Mvc::Notification>(std::string(Note::ENVIRONMENT_BUNDLE_LOAD_RESULT.GetName()));
    request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    if (aDownloadRequest) {
        auto* segments = Retrieve<SegmentAssetsProxy>();
        // A missing proxy counts as "not available", so the bundle is downloaded rather than
        // assumed to be present.
        if (!segments || !segments->IsSceneAvailable(_dataProxy->GetCurrentSegment())) {
            request->Type = AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
        }
    }
    if (!request->AssetBundleNames.empty()) {
        SendNotification(AssetManagerNotes::ADD_REQUEST, request);
    }
}

void LoadEnvironmentCommand::HandleAssetBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!aResult || !aResult->Request || aResult->Request->AssetBundleNames.empty()) {
        AppLogger::LogWarning(
            "LoadEnvironmentCommand::HandleAssetBundleRequest -> No asset bundles returned from result!");
        // The asset manager has shown its error box; the opaque blackout would
        // hide it and leave the user in a black screen, so go back to the city.
        SendNotification(Note::HIDE_BLACKOUT);
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<Bikeloft::AppStateVO>(Bikeloft::ApplicationState::HOME,
                                                                Bikeloft::ApplicationSubState::DEFAULT));
        return;
    }
    // A download is followed by a second request for the same bundles. Passing false keeps its
    // type at ASSETBUNDLE_AND_LOAD, so an unavailable scene goes download, load, scene and does
    // not ask for another download.
    if (aResult->Request->IsDownload()) {
        RequestAssetBundles(aResult->Request->AssetBundleNames, false);
        return;
    }
    // Bundles that are null or hold no scenes are skipped; of the others only the first scene path
    // is used.
    for (const auto& [name, bundle] : aResult->AssetBundles) {
        if (!bundle) {
            continue;
        }
        const std::vector<std::string> scenes = bundle->GetAllScenePaths();
        if (!scenes.empty()) {
            LoadEnvironment(scenes.front());
        }
    }
    // LoadEnvironment only starts a coroutine, so the scene itself may still be loading when this
    // is sent.
    SendNotification(CoreNotes::LOADING_FINISH, std::string("LoadEnvironmentCommand"));
}

void LoadEnvironmentCommand::HandleUnloadWorldMap()
{
    AppLogger::LogWarning("HandleUnloadWorldMap() -> Clearing World map Environment an UI");
    if (IsLoaded(Engine::SceneManager::GetSceneByName(UI_SCENE))) {
        AppLogger::LogWarning("Unload UI");
        Engine::SceneLoader::UnloadSceneAsync(std::string(UI_SCENE));
    }
    if (IsLoaded(Engine::SceneManager::GetSceneByName(WORLD_SCENE))) {
        AppLogger::LogWarning("Unload Environment");
        Engine::SceneLoader::UnloadSceneAsync(std::string(WORLD_SCENE));
        _dataProxy->SetCurrentEnvironment("");
        _dataProxy->SetCurrentEnvironmentPath("");
    }
}

// The routine runs on the application behaviour, not on this command, and gets copies of the key
// and the name, so it can finish after the command is gone.
void LoadEnvironmentCommand::LoadEnvironment(const std::string& aNameOrPath)
{
    auto* facade = dynamic_cast<ApplicationFacade*>(GetFacade());
    CoreBehaviour* host = facade ? facade->GetAppBehavior() : nullptr;
    if (!host) {
        AppLogger::LogWarning("LoadEnvironment Async: no application behaviour to load {0} on", aNameOrPath);
        return;
    }
    host->StartCoroutine(LoadRoutine(GetMultitonKey(), aNameOrPath));
}

Engine::Routine LoadEnvironmentCommand::LoadRoutine(std::string aFacadeKey, std::string aNameOrPath)
{
    AppLogger::LogWarning("LoadEnvironment Async: {0}", aNameOrPath);
    if (aNameOrPath.empty()) {
        co_return;
    }
    const std::string sceneName = aNameOrPath;
    std::shared_ptr<Engine::SceneLoadOperation> operation =
        Engine::SceneLoader::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    if (!operation) {
        AppLogger::LogWarning("LoadEnvironment Async: {0} cannot be loaded", sceneName);
        co_return;
    }
    // Activation is held back before the first wait, leaving it to FinishHeldLoad to complete the
    // load.
    operation->SetAllowSceneActivation(false);
    co_await Engine::SceneLoader::FinishHeldLoad(operation);
    if (operation->HasFailed()) {
        AppLogger::LogWarning("LoadEnvironment Async: {0} failed: {1}", sceneName, operation->GetError());
        co_return;
    }
    // The facade and its proxy are looked up only after the wait, as either may have gone while
    // the scene was loading.
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    auto* data = facade ? facade->Retrieve<DataProxy>() : nullptr;
    if (!data) {
        co_return;
    }
    // Must run before DataProxy is updated, because it reads the old scene's name and path from
    // there. In the reverse order a showroom would be taken for the current scene and the old one
    // kept, while the city would find its own path and unload itself.
    UnloadEnvironment(aFacadeKey, *data, sceneName);
    data->SetCurrentEnvironment(sceneName);
    const Engine::Scene scene = operation->GetScene();
    if (sceneName == WORLD_SCENE) {
        // The city runs with the main scene active, so objects created in the active scene do not
        // depend on the city scene; a showroom becomes the active scene itself.
        Engine::SceneManager::SetActiveScene(MainScene());
        Render::RenderSettings::SetFog(false);
        data->SetCurrentEnvironmentPath(scene.GetPath());
    } else {
        // On the bundle route sceneName came from GetAllScenePaths and is already a path, which
        // the next GetSceneByPath lookup needs.
        data->SetCurrentEnvironmentPath(sceneName);
        Engine::SceneManager::SetActiveScene(scene);
    }
    Sender sender(aFacadeKey);
    // The default environment is announced without a body and the blackout is not lifted here; any
    // other scene is announced by name and lifts it at once.
    if (sceneName == data->GetDefaultEnvironment()) {
        sender.SendNotification(Note::ENVIRONMENT_LOADED);
        Render::RenderSettings::SetSkybox(nullptr);
    } else {
        sender.SendNotification(Note::ENVIRONMENT_LOADED, sceneName);
        sender.SendNotification(Note::HIDE_BLACKOUT);
    }
}

void LoadEnvironmentCommand::UnloadEnvironment(const std::string& aFacadeKey, DataProxy& aData,
                                               const std::string& aSceneName)
{
    // An empty name, as sent by TryUnloadEnvironment, and the city both pass this guard and go on
    // to unload what is recorded.
    if (aSceneName != WORLD_SCENE && !aSceneName.empty() && aSceneName == aData.GetCurrentEnvironment()) {
        AppLogger::LogWarning("UnloadEnvironment: {0} is current scene, not unloading..", aSceneName);
        return;
    }
    // Without a recorded path this stays a default scene, which fails IsLoaded below, so the first
    // load of a session unloads nothing.
    Engine::Scene current;
    if (!aData.GetCurrentEnvironmentPath().empty()) {
        current = Engine::SceneManager::GetSceneByPath(aData.GetCurrentEnvironmentPath());
    }
    AppLogger::Log("Attempt Unload : {0}", aData.GetCurrentEnvironmentPath());
    if (!IsLoaded(current)) {
        return;
    }
    AppLogger::Log("UnloadEnvironment: {0}", current.GetName());
    // The listener needs its own id to remove itself, but the id exists only once AddListener has
    // returned. The shared int is captured first and filled afterwards. Subscribing before
    // UnloadSceneAsync ensures that the event cannot be missed.
    auto subscription = std::make_shared<int>(0);
    *subscription = Engine::SceneManager::sceneUnloaded.AddListener(
        [aFacadeKey, subscription, handle = current.GetHandle(), name = current.GetName()](Engine::Scene aScene) {
            // The event fires for other scenes too. The handle tells apart two loaded scenes that
            // share a name.
            if (aScene.GetHandle() != handle) {
                return;
            }
            AppLogger::Log("SceneUnloaded: {0}", name);
            Engine::SceneManager::sceneUnloaded.RemoveListener(*subscription);
            // The bundle is released only now that the scene built from it is gone.
            ClearCachedSceneAsset(aFacadeKey, name);
            Engine::Resources::UnloadUnusedAssets();
        });
    Engine::SceneLoader::UnloadSceneAsync(current);
}

void LoadEnvironmentCommand::ClearCachedSceneAsset(const std::string& aFacadeKey, const std::string& aSceneName)
{
    const Segments segment = ProductDataProxy::GetSegmentEnumByName(aSceneName);
    // A scene whose name maps to no segment, such as one loaded directly, has no segment bundle to
    // clear.
    if (segment == Segments::NONE) {
        return;
    }
    Mvc::Facade* facade = Mvc::Facade::RetrieveCore(aFacadeKey);
    auto* assets = facade ? facade->Retrieve<AssetManagerProxy>() : nullptr;
    const std::string bundle = SegmentAssetsProxy::GetSceneBundleName(segment);
    AppLogger::Log("ClearCachedSceneAsset: {0}", bundle);
    if (assets) {
        assets->ClearAssetBundleCache({bundle}, true, true);
    }
}
