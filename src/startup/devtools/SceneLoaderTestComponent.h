#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "src/startup/devtools/RequestTestComponent.h"

#include <string>
#include <vector>

// Developer tool: asks the render server to load its segment scenes, all at
// once or one by one, or to switch to one of them.
class SceneLoaderTestComponent : public Engine::ComponentT<SceneLoaderTestComponent, RequestTestComponent> {
public:
    static void DescribeProperties(Engine::PropertyTable<SceneLoaderTestComponent> aTable);

    std::vector<std::string> SceneNames;
    bool switchScene = false;
    bool startRequest = false;
    bool loadAllScenes = false;
    int selectedIndex = 0;

    void Start() override;
    void Update() override;
};
