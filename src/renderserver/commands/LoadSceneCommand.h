#pragma once

#include "src/assets/preload/SegmentSceneCommand.h"

namespace Server {

// The render server's scene preload: every segment scene is loaded and put
// into the application at start, each announced as soon as it is in; the
// render flow switches between them.
class LoadSceneCommand : public SegmentSceneCommand<LoadSceneCommand> {
public:
    static constexpr bool LOAD_ALL_ADDS_SCENES = true;
    static SegmentScenePreloadConfig GetPreloadConfig();

    // A failed scene bundle request (no result) means a scene that never
    // loads: before readiness, the server's readiness fails with the reason.
    void OnSceneBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult);
};

} // namespace Server
