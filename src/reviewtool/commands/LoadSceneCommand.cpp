#include "src/reviewtool/commands/LoadSceneCommand.h"

#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"

#include <string>

namespace ReviewTool {

SegmentScenePreloadConfig LoadSceneCommand::GetPreloadConfig()
{
    SegmentScenePreloadConfig config;
    config.SceneBundleLoadResult = BikeloftReviewToolNotes::SCENE_BUNDLE_LOAD_RESULT.GetName();
    config.SegmentSceneLoaded = BikeloftReviewToolNotes::SEGMENT_SCENE_LOADED.GetName();
    config.SegmentSceneChanged = BikeloftReviewToolNotes::SEGMENT_SCENE_CHANGED.GetName();
    // Without the materials Circuita's screen and Longhaul's paintings would
    // keep showing whatever model the scene was built with.
    config.CaptureMaterialsOnSwitch = true;
    return config;
}

} // namespace ReviewTool
