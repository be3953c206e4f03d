/*
 * Turns one tick of startRequest into a single kind of scene request: all scenes by one
 * notification, a switch to the selected scene, or one load per name. The flags are tried in that
 * order, so loadAllScenes wins over switchScene.
 */
#include "src/startup/devtools/SceneLoaderTestComponent.h"
#include "platform/engine/PropertyTable.h"

#include "platform/mvc/Facade.h"
#include "src/assets/preload/SwitchSceneVO.h"
#include "src/catalogue/Segments.h"
#include "src/core/notes/SegmentSceneNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <memory>

void SceneLoaderTestComponent::Start()
{
    for (const char* name : {"Vintaro", "SX", "Circuita", "Maxirolls", "Longhaul", "Citiflux", "Trailwild"}) {
        // Added behind names already in the list, which shifts what selectedIndex points to.
        SceneNames.emplace_back(name);
    }
}

void SceneLoaderTestComponent::Update()
{
    if (!startRequest) {
        return;
    }
    startRequest = false;
    // Applies to all three modes: with seven names, index 7 sends nothing, and neither does an
    // empty list. The cast keeps the comparison signed, so -1 passes here; the load modes then
    // still work and only the switch ignores it.
    if (selectedIndex >= static_cast<int>(SceneNames.size())) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    if (loadAllScenes) {
        facade->SendNotification(SegmentSceneNotes::LOAD_ALL_SEGMENT_SCENES);
    } else if (switchScene) {
        // The scene's segment is the one of its name; no model of its own.
        if (selectedIndex >= 0) {
            const std::string& name = SceneNames[static_cast<std::size_t>(selectedIndex)];
            facade->SendNotification(SegmentSceneNotes::SWITCH_SEGMENT_SCENE,
                                     std::make_shared<SwitchSceneVO>(SegmentTables::EnumByName(name), name, ""));
        }
    } else {
        // A copy, so a handler that changes SceneNames cannot upset the loop.
        const std::vector<std::string> names = SceneNames;
        for (const std::string& name : names) {
            AppLogger::Log("EnvironmentLoaderTestComponent -> Request Load Environment: {0}", name);
            facade->SendNotification(SegmentSceneNotes::LOAD_SEGMENT_SCENE, name);
        }
    }
}

void SceneLoaderTestComponent::DescribeProperties(Engine::PropertyTable<SceneLoaderTestComponent> aTable)
{
    aTable.Field("SceneNames", &SceneLoaderTestComponent::SceneNames)
        .Field("switchScene", &SceneLoaderTestComponent::switchScene)
        .Field("startRequest", &SceneLoaderTestComponent::startRequest)
        .Field("loadAllScenes", &SceneLoaderTestComponent::loadAllScenes)
        .Field("selectedIndex", &SceneLoaderTestComponent::selectedIndex);
}
