#pragma once

#include "platform/mvc/Note.h"

#include <memory>
#include <string>

class SwitchSceneVO;

// The render server's segment-scene requests, declared with the core's notes
// because the core's developer tool (SceneLoaderTestComponent) sends them too;
// BikeloftServerNotes names them.
class SegmentSceneNotes {
public:
    // The scene's name.
    static constexpr Mvc::Note<std::string> LOAD_SEGMENT_SCENE{"BikeloftServer.LoadSegmentScene"};
    static constexpr Mvc::Note<std::shared_ptr<SwitchSceneVO>> SWITCH_SEGMENT_SCENE{
        "BikeloftServer.SwitchSegmentScene"};
    static constexpr Mvc::Note<> LOAD_ALL_SEGMENT_SCENES{"BikeloftServer.LoadAllSegmentScenes"};
};
