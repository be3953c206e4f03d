/*
 * Builds the world that the tests deriving from it run in: a fixed screen size, captured logging,
 * content roots, the installed UI and component types, then the application facade and a UI
 * driver. Log text is routed into vectors of the fixture, so a test acts first and then asserts on
 * what was collected. The helpers that add proxies register them with the facade and may hand back
 * a raw pointer, while the static helpers step frames and look objects up by path. A derived
 * fixture that overrides SetUp has to run this one first, because the facade pointer is null until
 * then.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/UiRuntimeTest.h"
#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/mvc/Facade.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/CoreBehaviour.h"
#include "src/startup/ComponentTypes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"
#include "tests/support/NotificationRecorder.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SharedTest {

// An application behaviour that only drains its routine queue: no logger
// set-up, no start-up macro.
class QueueBehaviour : public CoreBehaviour {
protected:
    void InitializeLogger() override {}
    void OnStart() override {}
};

// Engine, UI, the application facade and the source tree's built-in
// resources per test; the root "UI" is a screen canvas of 800 x 600.
class SharedFixture : public Engine::Testing::UiRuntimeTest {
protected:
    SharedFixture() : UiRuntimeTest(&CoreRuntime::AddLayers) {}
    // Layers beyond the core's (they add the core's themselves).
    explicit SharedFixture(AddLayersFunction aAddLayers) : UiRuntimeTest(aAddLayers) {}

    void SetUp() override
    {
        Engine::Screen::SetSize(800, 600);
        // Plain log lines are dropped, while engine warnings and errors are kept for the tests to
        // inspect.
        Engine::Log::SetSink(Engine::LogType::Log, [](const std::string&) {});
        Engine::Log::SetSink(Engine::LogType::Warning,
                             [this](const std::string& aText) { engineWarnings.push_back(aText); });
        Engine::Log::SetSink(Engine::LogType::Error,
                             [this](const std::string& aText) { engineErrors.push_back(aText); });
        // With throwing switched off, a reported error arrives at the callbacks below as text and
        // the code under test runs on, so a test can count the messages afterwards.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        AppLogger::SetLogCallback([](const std::string&) {});
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { warnings.push_back(aText); });
        // The logger follows each error with the stack trace (lines ending in
        // a line break); the tests look at the messages.
        AppLogger::SetLogErrorCallback([this](const std::string& aText) {
            // The empty check has to come first, since back() on an empty string is undefined. An
            // empty message is therefore recorded, while "at Foo\n" is left out.
            if (aText.empty() || aText.back() != '\n') {
                errors.push_back(aText);
            }
        });
        // The engine and the application's loader keep separate roots, so both are pointed at the
        // same folder. Without the variable neither is touched.
        if (const char* source = std::getenv("BIKELOFT_SOURCE_DIR")) {
            Engine::Resources::SetRoot(std::filesystem::path(source) / "content");
            ResourceLoader::SetContentRoot(std::filesystem::path(source) / "content");
        }
        UI::UISystem::Install();
        ComponentTypes::RegisterAll();
        facade = ApplicationFacade::GetInstance();
        driver = std::make_unique<UI::UiDriver>();
    }

    // The application proxy over a behaviour that drains queued routines every frame.
    void AddApplicationProxy()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Application");
        auto* behaviour = object->AddComponent<QueueBehaviour>();
        facade->RegisterProxy(std::make_shared<ApplicationProxy>(behaviour));
    }

    // The texts go in as JSON rather than being set directly: {"OK": "Yes"} becomes [{"name":
    // "OK", "value": "Yes"}], handed over as the data of the "en" locale.
    LocalizationProxy* AddLocalization(const std::map<std::string, std::string>& aTexts)
    {
        auto localization = std::make_shared<LocalizationProxy>();
        facade->RegisterProxy(localization);
        nlohmann::json entries = nlohmann::json::array();
        for (const auto& [name, value] : aTexts) {
            entries.push_back({{"name", name}, {"value", value}});
        }
        localization->OnLocaleDataLoaded("en", FeedTypes::LOCALE, entries.dump());
        // The facade's shared pointer keeps the proxy alive once the local one is gone, so the raw
        // pointer is good only while the proxy stays registered.
        return localization.get();
    }

    ProductDataProxy* AddCatalogue()
    {
        auto catalogue = std::make_shared<ProductDataProxy>();
        facade->RegisterProxy(catalogue);
        return catalogue.get();
    }

    // Only the name is filled in, which is what the themes tests select a segment by.
    static std::shared_ptr<SegmentVO> Segment(const std::string& aName)
    {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = aName;
        return segment;
    }

    static void Step(int aFrames = 1) { UI::UiDriver::StepFrames(aFrames); }
    static void StepSeconds(double aSeconds) { UI::UiDriver::StepSeconds(aSeconds); }

    static Engine::GameObject* Find(const std::string& aPath) { return UI::UiDriver::Find(aPath); }
    // A missing object or text component gives a marker with the path instead of a crash, so a
    // failed comparison shows what was looked for: "UI/X" gives "<no text at UI/X>".
    static std::string TextAt(const std::string& aPath)
    {
        Engine::GameObject* object = Find(aPath);
        auto* text = object ? object->GetComponent<UI::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no text at " + aPath + ">");
    }
    // A missing object counts as inactive, so false does not prove that the object exists. An
    // inactive parent gives false too.
    static bool ActiveAt(const std::string& aPath)
    {
        Engine::GameObject* object = Find(aPath);
        return object && object->IsActiveInHierarchy();
    }

    // Not owned here. A test that removes the facade's core has to fetch the instance again.
    ApplicationFacade* facade = nullptr;
    // The first two vectors are filled by the application's logger, the other two by the engine's
    // log. SetUp installs the callbacks anew for each test, so they append to the vectors of the
    // current fixture.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<std::string> engineWarnings;
    std::vector<std::string> engineErrors;
};

} // namespace SharedTest
