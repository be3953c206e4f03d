#pragma once

#include "src/assets/preload/SegmentSceneCommand.h"

namespace ReviewTool {

// The review tool's segment scenes: every segment's bundles are brought in
// before a review starts, a segment's scene is put into the application when
// an item of it is shown, and the switch shows one of them with the model's
// own pictures (its materials captured on the scene's first switch).
class LoadSceneCommand : public SegmentSceneCommand<LoadSceneCommand> {
public:
    static constexpr bool LOAD_ALL_ADDS_SCENES = false;
    static SegmentScenePreloadConfig GetPreloadConfig();
};

} // namespace ReviewTool
