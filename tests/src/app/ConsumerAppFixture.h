#pragma once

#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"

#include "src/app/BikeloftBehaviour.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/services/ServicesRuntime.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Hears the state announcements as a view mediator registered after the
// start-up does, and what the state check sends for them.
class StateWatcher : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "StateWatcher";

    explicit StateWatcher(std::string aName = NAME) : Mvc::Mediator(std::move(aName)) {}

    std::vector<std::string> ListNotificationInterests() const override
    {
        return {BikeloftNotes::APPLICATION_STATE_UPDATED, BikeloftNotes::LOAD_LOCALIZATION,
                BikeloftNotes::LOAD_FEED_DATA, BikeloftNotes::LOAD_MANIFEST};
    }
    void HandleNotification(const Mvc::Notification& aNote) override { Heard.push_back(aNote.ToString()); }

    std::vector<std::string> Heard;
};

// The consumer app started headless on the test runtime, with every
// notification recorded from before the first frame.
class ConsumerAppFixture : public Engine::Testing::RuntimeTest {
protected:
    ConsumerAppFixture() : RuntimeTest(&ServicesRuntime::AddLayers) {}

    void SetUp() override
    {
        _dataFolder =
            std::filesystem::temp_directory_path() / ("bikeloft-app-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dataFolder);
        std::filesystem::create_directories(_dataFolder);
        Engine::Application::SetPersistentDataPath(_dataFolder.string());
    }

    void TearDown() override
    {
        recorder.reset();
        RuntimeTest::TearDown();
        std::filesystem::remove_all(_dataFolder);
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    // Frames until aDone holds; the network answers on its own threads.
    template <class F>
    static bool StepUntil(F aDone, int aFrames = 5000)
    {
        for (int i = 0; i < aFrames && !aDone(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return aDone();
    }

    // Creates the facade, the recorder and the behaviour, and runs the first
    // frame; aConfigure sets the behaviour's start settings before it wakes.
    BikeloftBehaviour* StartApp(const std::function<void(BikeloftBehaviour&)>& aConfigure = {})
    {
        // The city's scenes name the renderer's and the UI's components.
        ComponentTypes::RegisterAll();
        facade = ApplicationFacade::GetInstance();
        recorder.emplace(*facade);
        _object = Engine::GameObject::Create("Application");
        _object->SetActive(false);
        behaviour = _object->AddComponent<BikeloftBehaviour>();
        if (aConfigure) {
            aConfigure(*behaviour);
        }
        _object->SetActive(true);
        Step();
        return behaviour;
    }

    // For tests that drive the state ladder with its completions themselves:
    // the loading steps (and, unless aKeepSettings, the settings the start
    // flow would load) are taken out, so the start flow moves nothing past
    // "LoadLocalization".
    void HoldLoadingSteps(bool aKeepSettings = false)
    {
        if (!aKeepSettings) {
            facade->RemoveProxy("SettingsProxy");
        }
        for (const char* name :
             {BikeloftNotes::LOAD_LOCALIZATION.GetName(), BikeloftNotes::LOAD_FEED_DATA.GetName(),
              BikeloftNotes::LOAD_MANIFEST.GetName(), BikeloftNotes::START_CHECK_INTERNET.GetName()}) {
            facade->RemoveCommand(name);
        }
    }

    Bikeloft::ApplicationStateProxy& StateProxy() { return *facade->Retrieve<Bikeloft::ApplicationStateProxy>(); }
    std::string Current() { return StateProxy().GetState()->ToString(); }

    void Request(const std::string& aState, const std::string& aSubState = "default")
    {
        facade->SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                                 std::make_shared<Bikeloft::AppStateVO>(aState, aSubState));
    }

    ApplicationFacade* facade = nullptr;
    BikeloftBehaviour* behaviour = nullptr;
    Engine::GameObject* _object = nullptr;
    std::filesystem::path _dataFolder;
    std::optional<NotificationRecorder> recorder;
};
