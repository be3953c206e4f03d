#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/utilities/devtools/RequestTestComponent.h"

#include <string>
#include <vector>

// Developer tool: asks the render server to load its segment scenes, all at
// once or one by one, or to switch to one of them.
class SceneLoaderTestComponent : public Engine::ComponentT<SceneLoaderTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<SceneLoaderTestComponent> aTable);
    static constexpr const char* LOAD_SEGMENT_SCENE = "BikeloftServer.LoadSegmentScene";
    static constexpr const char* LOAD_ALL_SEGMENT_SCENES = "BikeloftServer.LoadAllSegmentScenes";
    static constexpr const char* SWITCH_SEGMENT_SCENE = "BikeloftServer.SwitchSegmentScene";

    std::vector<std::string> SceneNames;
    bool switchScene = false;
    bool startRequest = false;
    bool loadAllScenes = false;
    int selectedIndex = 0;

    void Start() override;
    void Update() override;
};
