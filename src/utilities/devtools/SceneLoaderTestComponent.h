#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/utilities/devtools/RequestTestComponent.h"

#include "platform/mvc/Note.h"

#include <string>
#include <vector>

// Developer tool: asks the render server to load its segment scenes, all at
// once or one by one, or to switch to one of them.
class SceneLoaderTestComponent : public Engine::ComponentT<SceneLoaderTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<SceneLoaderTestComponent> aTable);
    // The render server's notes (BikeloftServerNotes), which this layer cannot include.
    static constexpr Mvc::Note<std::string> LOAD_SEGMENT_SCENE{"BikeloftServer.LoadSegmentScene"};
    static constexpr Mvc::Note<> LOAD_ALL_SEGMENT_SCENES{"BikeloftServer.LoadAllSegmentScenes"};
    // Sent by name with a plain scene name, which the render server reports and ignores.
    static constexpr const char* SWITCH_SEGMENT_SCENE = "BikeloftServer.SwitchSegmentScene";

    std::vector<std::string> SceneNames;
    bool switchScene = false;
    bool startRequest = false;
    bool loadAllScenes = false;
    int selectedIndex = 0;

    void Start() override;
    void Update() override;
};
