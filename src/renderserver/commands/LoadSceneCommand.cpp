#include "src/renderserver/commands/LoadSceneCommand.h"

#include "src/renderserver/BikeloftServerNotes.h"

#include <string>

namespace Server {

SegmentScenePreloadConfig LoadSceneCommand::GetPreloadConfig()
{
    SegmentScenePreloadConfig config;
    config.SceneBundleLoadResult = BikeloftServerNotes::SCENE_BUNDLE_LOAD_RESULT;
    config.SegmentSceneLoaded = BikeloftServerNotes::SEGMENT_SCENE_LOADED;
    config.SegmentSceneChanged = BikeloftServerNotes::SEGMENT_SCENE_CHANGED;
    config.CountLoads = false;
    config.AlwaysAddScene = true;
    config.PaintingSegments = {Segments::LONGHAUL, Segments::DUNERIG};
    config.MaterialObjects = {{Segments::CIRCUITA, "Environment/CR_Environment/Environment_CR/HologramScreen"},
                              {Segments::DUNERIG, "Environment/SbS_Accessories"},
                              {Segments::LONGHAUL, "Environment/LH_Accessories"}};
    // Product images should show the model's own pictures in the scene.
    config.CaptureMaterialsOnSwitch = true;
    return config;
}

} // namespace Server
