/*
 * Replaces the overlay scene: the old one is unloaded first, then the new one is loaded
 * additively, and a one-time listener completes the job when the engine reports it. DataProxy
 * holds the current overlay's name between commands and is updated only on that report, so a
 * failed load leaves the previous name in place.
 */
#include "src/worldmap/commands/LoadUICommand.h"

#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/content/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

#include <memory>

void LoadUICommand::Execute(const Mvc::Notification& aNotification)
{
    auto* data = Retrieve<DataProxy>();
    if (!data) {
        AppLogger::LogWarning("LoadUICommand: no DataProxy");
        return;
    }
    _currentUI = data->GetCurrentUI();
    const std::string* name = aNotification.GetBody().As<std::string>();
    LoadUI(name ? *name : std::string());
}

void LoadUICommand::UnloadUI()
{
    if (_currentUI.empty()) {
        return;
    }
    const Engine::Scene current = Engine::SceneManager::GetSceneByName(_currentUI);
    // The recorded name may belong to a scene that is already gone, for instance after a failed
    // replacement, so it is checked before unloading.
    if (current.IsValid() && current.IsLoaded()) {
        Engine::SceneLoader::UnloadSceneAsync(current);
    }
}

void LoadUICommand::LoadUI(const std::string& aSceneName)
{
    UnloadUI();
    // The old overlay has been unloaded by now, so a notification without a name simply removes
    // it.
    if (aSceneName.empty()) {
        AppLogger::LogWarning("LoadUICommand: no overlay scene named");
        return;
    }
    // The subscription outlives this command: it stays until a scene of the
    // name has loaded.
    auto subscription = std::make_shared<int>(0);
    *subscription = Engine::SceneManager::sceneLoaded.AddListener(
        [key = GetMultitonKey(), name = aSceneName, subscription](Engine::Scene aScene, Engine::LoadSceneMode) {
            if (aScene.GetName() != name) {
                return;
            }
            Engine::SceneManager::sceneLoaded.RemoveListener(*subscription);
            Mvc::Facade* facade = Mvc::Facade::RetrieveCore(key);
            auto* data = facade ? facade->Retrieve<DataProxy>() : nullptr;
            if (!data) {
                return;
            }
            data->SetCurrentUI(name);
            facade->SendNotification(WorldMapView::Note::UI_LOADED, name);
        });
    // The listener is added before the load starts, so even an immediate report reaches it. If the
    // load is refused, it is removed again; otherwise it would react to a later scene of the same
    // name.
    if (!Engine::SceneLoader::LoadSceneAsync(aSceneName, Engine::LoadSceneMode::Additive)) {
        Engine::SceneManager::sceneLoaded.RemoveListener(*subscription);
        AppLogger::LogWarning("LoadUICommand: {0} cannot be loaded", aSceneName);
    }
}
