#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>
#include <vector>

class AssetManagerRequestResult;
class DataProxy;

// Loads the city or a segment's showroom scene behind the blackout, unloads
// the scene it replaces, unloads the city and frees the replaced scene's
// cached bundles. One object per notification; its load routine and scene
// subscriptions carry what they need on their own.
class LoadEnvironmentCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* WORLD_SCENE = "Environment";
    static constexpr const char* MAIN_SCENE = "Bikeloft";
    static constexpr const char* UI_SCENE = "UI";

    void Execute(const Mvc::Notification& aNotification) override;

    // The main scene "Bikeloft" (a host whose first scene has another name:
    // that one). What must outlive the scene switches lives there.
    static Engine::Scene MainScene();

private:
    void TryUnloadEnvironment();
    void HandleLoadEnvironment(const Mvc::Notification& aNotification);
    void HandleAssetBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void HandleUnloadWorldMap();
    void RequestAssetBundles(const std::vector<std::string>& aBundleNames, bool aDownloadRequest);
    void LoadEnvironment(const std::string& aNameOrPath);

    static Engine::Routine LoadRoutine(std::string aFacadeKey, std::string aNameOrPath);
    // Unloads the scene at the current environment path unless aSceneName is
    // the same segment scene loaded again.
    static void UnloadEnvironment(const std::string& aFacadeKey, DataProxy& aData, const std::string& aSceneName);
    static void ClearCachedSceneAsset(const std::string& aFacadeKey, const std::string& aSceneName);

    DataProxy* _dataProxy = nullptr;
};
