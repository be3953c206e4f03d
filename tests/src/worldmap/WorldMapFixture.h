/*
 * Sets up the shared base of the world-map tests: it registers the state, catalogue, data and
 * camera proxies on the facade and then attaches a recorder to it. Tests change the state through
 * State, read sent notes through Lines and find log texts in logs. TearDown detaches what points
 * back into the fixture before the runtime goes.
 */
#pragma once

#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/services/ServicesRuntime.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"

#include "platform/content/Resources.h"
#include "platform/engine/Log.h"
#include "tests/support/SourceContent.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The world map's proxies on a facade of their own, with the built-in
// catalogue, the state proxy and a recorder; no start-up, no scenes.
class WorldMapFixture : public Engine::Testing::RuntimeTest {
protected:
    WorldMapFixture() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
        // Errors and warnings must not throw here, since tests provoke them and read their texts
        // afterwards.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        // Logs and warnings go into one list in the order they come. Both callbacks capture this,
        // so TearDown has to clear them.
        AppLogger::SetLogCallback([this](const std::string& aText) { logs.push_back(aText); });
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { logs.push_back(aText); });
        Testing::UseSourceContent();
        ComponentTypes::RegisterAll();
        facade = ApplicationFacade::GetInstance();
        states = std::make_shared<Bikeloft::ApplicationStateProxy>();
        facade->RegisterProxy(states);
        catalogue = std::make_shared<ProductDataProxy>();
        facade->RegisterProxy(catalogue);
        data = std::make_shared<DataProxy>();
        facade->RegisterProxy(data);
        cameras = std::make_shared<CameraProxy>();
        facade->RegisterProxy(cameras);
        // Attached last, so the notes of the registrations above are not in its record.
        recorder.emplace(*facade);
    }

    void TearDown() override
    {
        // The recorder works on the facade and is released before the base's teardown.
        recorder.reset();
        AppLogger::SetLogCallback({});
        AppLogger::SetLogWarningCallback({});
        RuntimeTest::TearDown();
    }

    // The state as the state proxy makes it current and announces it.
    void State(const std::string& aState, const std::string& aSubState = "default")
    {
        // A new state object for each call; without a second argument the sub-state is "default".
        states->SetState(std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
    }

    std::vector<std::string> Lines(const std::string& aName) const { return recorder->GetLines(aName); }

    // Not owned: the facade is a shared instance, fetched in SetUp.
    ApplicationFacade* facade = nullptr;
    std::shared_ptr<Bikeloft::ApplicationStateProxy> states;
    std::shared_ptr<ProductDataProxy> catalogue;
    std::shared_ptr<DataProxy> data;
    std::shared_ptr<CameraProxy> cameras;
    std::optional<NotificationRecorder> recorder;
    std::vector<std::string> logs;
};
