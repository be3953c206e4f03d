#pragma once

#include "src/assets/preload/SegmentScenePreloader.h"

#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <string>

// The scene preload command of an application that preloads segment scenes:
// its notes go to these handlers (RegisterCommand(note, &App::LoadSceneCommand::LoadScene)),
// and App supplies GetPreloadConfig() and LOAD_ALL_ADDS_SCENES (whether the
// scenes of a load of every segment are put into the application).
template <class App>
class SegmentSceneCommand : public Mvc::SimpleCommand {
public:
    void LoadAllScenes()
    {
        SegmentScenePreloader(*this, App::GetPreloadConfig()).HandleLoadAllScenes(App::LOAD_ALL_ADDS_SCENES);
    }
    void LoadScene(const std::string& aName)
    {
        SegmentScenePreloader(*this, App::GetPreloadConfig()).HandleLoadScene(&aName, true);
    }
    void OnSceneBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
    {
        SegmentScenePreloader(*this, App::GetPreloadConfig()).HandleAssetBundleResult(aResult);
    }
    void SwitchScene(const std::shared_ptr<SwitchSceneVO>& aSwitch)
    {
        SegmentScenePreloader(*this, App::GetPreloadConfig()).HandleSwitchScene(aSwitch);
    }
};
