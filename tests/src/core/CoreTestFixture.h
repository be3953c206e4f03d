/*
 * Provides the ground the core tests stand on: a runtime with the core layers, a data folder of
 * its own for each test, captured log output and a behaviour whose start-up a test can steer. A
 * test creates the behaviour, sets its registrations and then steps the player, which drives the
 * start-up. Folders are made before the test and removed after the runtime has gone down.
 */
#pragma once

#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/EngineLogCapture.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An application behaviour whose registrations a test chooses.
class TestBehaviour : public CoreBehaviour {
public:
    // Runs in InitializeApplication before the base, as an application's override does.
    std::function<void(ApplicationFacade&)> Registrations;
    int InitializeCalls = 0;

    // Opens the protected method to tests that want a second call. It goes through the override,
    // so the counter rises and Registrations runs again too.
    void CallInitializeApplication() { InitializeApplication(); }

protected:
    void InitializeApplication() override
    {
        ++InitializeCalls;
        // Without a facade the registrations are skipped silently, while the call is still
        // counted.
        if (Registrations && GetFacade()) {
            Registrations(*GetFacade());
        }
        // Comes last so that a command registered by the test is in place when the base begins the
        // core start-up; a test that replaces the start command depends on this.
        CoreBehaviour::InitializeApplication();
    }
};

// A clean engine, logger and facade registry per test; engine console output
// is captured by level.
class CoreTestFixture : public Engine::Testing::RuntimeTest {
protected:
    CoreTestFixture() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // The process id keeps test programs running side by side apart, and the test name
        // separates tests within one process.
        _dataFolder =
            std::filesystem::temp_directory_path() / ("bikeloft-core-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an aborted run could otherwise bring old
        // files into this test.
        std::filesystem::remove_all(_dataFolder);
        std::filesystem::create_directories(_dataFolder);
        Engine::Application::SetPersistentDataPath(_dataFolder.string());
        _log.emplace();
    }

    void TearDown() override
    {
        // The runtime goes down before the folders do, so files it writes while closing are
        // removed as well.
        RuntimeTest::TearDown();
        std::filesystem::remove_all(_dataFolder);
        if (!_emptyContent.empty()) {
            std::filesystem::remove_all(_emptyContent);
        }
    }

    // The behaviour on a new scene object; it wakes (and configures the logger) at once.
    TestBehaviour* CreateBehaviour(const std::string& aName = "Application")
    {
        _object = Engine::GameObject::Create(aName);
        return _object->AddComponent<TestBehaviour>();
    }

    // Points the resources at an empty folder: no built-in application data.
    void UseContentWithoutAppData()
    {
        // A sibling of the data folder, not a child, which is why TearDown removes it separately.
        // Call this before the first step, since the start-up looks for its data there.
        _emptyContent = _dataFolder.parent_path() / ("bikeloft-core-empty-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_emptyContent);
        ResourceLoader::SetContentRoot(_emptyContent);
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    std::vector<std::string> Warnings() const { return _log->GetTexts(Engine::LogType::Warning); }
    std::vector<std::string> Errors() const { return _log->GetTexts(Engine::LogType::Error); }
    // The whole text has to be equal; part of a message is not enough.
    bool HasWarning(const std::string& aText) const
    {
        const auto warnings = Warnings();
        return std::find(warnings.begin(), warnings.end(), aText) != warnings.end();
    }

    // Refers to the object made by the latest CreateBehaviour. It is not reset when a test
    // destroys that object, so do not use it afterwards.
    Engine::GameObject* _object = nullptr;
    std::filesystem::path _dataFolder;
    std::filesystem::path _emptyContent;

private:
    // Optional so that capturing begins in SetUp and not when the fixture is constructed. Warnings
    // and Errors dereference it and are valid only from then on.
    std::optional<Engine::Testing::EngineLogCapture> _log;
};
