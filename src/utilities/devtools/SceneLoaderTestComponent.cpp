/*
 * Turns flags set from outside into notifications for the render server. Start fills the list of
 * scene names, and Update polls startRequest once per frame, then sends one of three kinds of
 * request through the facade. loadAllScenes outranks switchScene, and with neither set the scenes
 * are requested one by one.
 */
#include "src/utilities/devtools/SceneLoaderTestComponent.h"
#include "platform/engine/PropertyTable.h"

#include "platform/mvc/Facade.h"
#include "src/utilities/logging/AppLogger.h"

void SceneLoaderTestComponent::Start()
{
    for (const char* name : {"Vintaro", "SX", "Circuita", "Maxirolls", "Longhaul", "Citiflux", "Trailwild"}) {
        SceneNames.emplace_back(name);
    }
}

void SceneLoaderTestComponent::Update()
{
    if (!startRequest) {
        return;
    }
    // Cleared before the checks below, so a request that fails one of them is dropped and not
    // tried again in the next frame.
    startRequest = false;
    if (selectedIndex >= static_cast<int>(SceneNames.size())) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    if (loadAllScenes) {
        facade->SendNotification(LOAD_ALL_SEGMENT_SCENES);
    } else if (switchScene) {
        // The render server's switch takes its own scene record and ignores a
        // plain name; the name is what this tool knows.
        if (selectedIndex >= 0) {
            facade->SendNotification(SWITCH_SEGMENT_SCENE, SceneNames[static_cast<std::size_t>(selectedIndex)]);
        }
    } else {
        // The loop runs over a copy, so a notification handler that changes SceneNames cannot
        // invalidate the iteration.
        const std::vector<std::string> names = SceneNames;
        for (const std::string& name : names) {
            AppLogger::Log("EnvironmentLoaderTestComponent -> Request Load Environment: {0}", name);
            facade->SendNotification(LOAD_SEGMENT_SCENE, name);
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
