#pragma once

#include "src/assets/preload/SegmentScenePreloader.h"

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// The render server's scene preload: every segment scene is loaded and put
// into the application at start, each announced as soon as it is in; the
// render flow switches between them.
class LoadSceneCommand : public Mvc::SimpleCommand {
public:
    // The handlers of the notes BikeloftServerNotes::Register maps to this command.
    void LoadAllScenes();
    void LoadScene(const std::string& aName);
    void OnSceneBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
    void SwitchScene(const std::shared_ptr<SwitchSceneVO>& aSwitch);

    static SegmentScenePreloadConfig GetPreloadConfig();
};

} // namespace Server
