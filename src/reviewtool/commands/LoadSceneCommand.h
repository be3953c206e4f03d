#pragma once

#include "src/assets/preload/SegmentScenePreloader.h"

#include "platform/mvc/SimpleCommand.h"

namespace ReviewTool {

// The review tool's segment scenes: every segment's bundles are brought in
// before a review starts, a segment's scene is put into the application when
// an item of it is shown, and the switch shows one of them with the model's
// own pictures (its materials captured on the scene's first switch).
class LoadSceneCommand : public Mvc::SimpleCommand {
public:
    void LoadAllScenes();
    void LoadScene(const std::string& aName);
    void OnSceneBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void SwitchScene(const std::shared_ptr<SwitchSceneVO>& aSwitch);

    static SegmentScenePreloadConfig GetPreloadConfig();
};

} // namespace ReviewTool
