#pragma once

#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/reviewtool/BikeloftReviewToolBehaviour.h"
#include "src/reviewtool/ReviewToolRuntime.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/scene/ReviewToolScene.h"
#include "src/reviewtool/state/LoginState.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/reviewtool/views/ReviewToolComponents.h"
#include "src/utilities/logging/AppLogger.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/HeadlessDevice.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RuntimeTest.h"
#include "tools/contentstub/ContentStub.h"
#include "tools/reviewstub/ReviewStub.h"

#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/os/Files.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace ReviewTesting {

// A scratch app data folder, the engine log, a review-service stand-in and,
// when asked, the whole review tool on a behaviour of its own.
class ReviewToolTest : public Engine::Testing::RuntimeTest {
protected:
    ReviewToolTest() : RuntimeTest(&ReviewToolRuntime::AddLayers) {}

    void SetUp() override
    {
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("bikeloft-reviewtool-" + std::to_string(::getpid()) + "-" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_dataFolder);
        std::filesystem::create_directories(_dataFolder);
        Engine::Application::SetPersistentDataPath(_dataFolder.string());
        _log.emplace();
        // Warnings are part of what the tool reports here, not faults of the test.
        AppLogger::SetThrowErrors(false);
        AppLogger::SetThrowWarnings(false);
        ASSERT_TRUE(_stub.Start(0));
    }

    void TearDown() override
    {
        _recorder.reset();
        if (_object) {
            Engine::DestroyImmediate(_object);
            _object = nullptr;
        }
        _stub.Stop();
        RuntimeTest::TearDown();
        std::filesystem::remove_all(_dataFolder);
    }

    // The review tool against the stub, from the built-in feeds; it starts on the next frame.
    BikeloftReviewToolBehaviour* CreateTool()
    {
        _facade = ApplicationFacade::GetInstance();
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        _object = Engine::GameObject::Create("ReviewTool");
        _object->SetActive(false);
        auto* tool = _object->AddComponent<BikeloftReviewToolBehaviour>();
        tool->ForceFallbackFeeds = true;
        // Nothing listens there: no feed or manifest leaves the machine.
        tool->Settings.FeedBase = "http://127.0.0.1:9/feeds/";
        tool->Settings.AssetBase = "http://127.0.0.1:9/assets/";
        tool->Settings.ApiUrl = ReviewToolSettings::ApiUrlOf(_stub.BaseUrl());
        tool->Settings.RequestTimeout = std::chrono::milliseconds(2000);
        tool->Settings.PostTimeout = std::chrono::milliseconds(2000);
        _object->SetActive(true);
        return tool;
    }

    // A client on a facade of its own, without the rest of the tool.
    ReviewManagementProxy* CreateClient()
    {
        _facade = ApplicationFacade::GetInstance();
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        _facade->RegisterProxy(std::make_shared<ReviewManagementProxy>());
        auto* client = _facade->Retrieve<ReviewManagementProxy>();
        client->SetApiUrl(ReviewToolSettings::ApiUrlOf(_stub.BaseUrl()));
        client->SetTimeouts(std::chrono::milliseconds(2000), std::chrono::milliseconds(2000));
        return client;
    }

    static std::string StateNow() { return ReviewTool::ApplicationStateProxy::State()->ToString(); }

    // Steps frames until aDone, at most aSeconds on the clock (the service
    // answers on threads of its own).
    static bool WaitUntil(const std::function<bool()>& aDone, double aSeconds = 20)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(aSeconds);
        while (!aDone()) {
            if (std::chrono::steady_clock::now() >= end)
                return false;
            Engine::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Until the client has its every answer.
    static bool Settle(const ReviewManagementProxy& aClient, double aSeconds = 20)
    {
        return WaitUntil([&aClient] { return aClient.GetRequestsInFlight() == 0; }, aSeconds);
    }

    static void SignInNow(ReviewManagementProxy& aClient, const std::string& aEmail, const std::string& aPassword)
    {
        aClient.SignIn(aEmail, aPassword);
        EXPECT_TRUE(Settle(aClient));
    }

    // The list as FetchSessions hands it over, and how the request ended.
    static std::vector<std::shared_ptr<Session>> FetchNow(ReviewManagementProxy& aClient,
                                                          ReviewManagementProxy::RequestResult* aResult = nullptr)
    {
        std::optional<std::vector<std::shared_ptr<Session>>> sessions;
        aClient.FetchSessions(
            [&](const ReviewManagementProxy::RequestResult& aDone, const std::vector<std::shared_ptr<Session>>& aList) {
                sessions = aList;
                if (aResult)
                    *aResult = aDone;
            });
        EXPECT_TRUE(WaitUntil([&] { return sessions.has_value(); }));
        return sessions.value_or(std::vector<std::shared_ptr<Session>>{});
    }

    static bool ValidateNow(ReviewManagementProxy& aClient, const std::string& aToken)
    {
        std::optional<bool> valid;
        aClient.ValidateAccessToken(aToken, [&valid](bool aValid) { valid = aValid; });
        EXPECT_TRUE(WaitUntil([&] { return valid.has_value(); }));
        return valid.value_or(false);
    }

    // Steps frames until the state (and its announcement), at most aFrames.
    bool RunUntil(const std::string& aState, int aFrames = 600)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
            if (ReviewTool::ApplicationStateProxy::State()->State == aState) {
                Engine::Player::Step();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The login values announced, in order.
    std::vector<ReviewTool::LoginState> LoginStates() const
    {
        std::vector<ReviewTool::LoginState> states;
        for (const auto& note : _recorder->GetNotifications()) {
            if (note.GetName() == BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED)
                states.push_back(*note.GetBody().As<ReviewTool::LoginState>());
        }
        return states;
    }

    // The values a notification carried, as the recorder wrote them.
    std::vector<std::string> Lines(const std::string& aName) const { return _recorder->GetLines(aName); }

    void WriteStoredLogin(const std::string& aText)
    {
        std::filesystem::create_directories(_dataFolder / "configs");
        std::ofstream(_dataFolder / "configs" / "settings.json") << aText;
    }

    std::string AllLog() const
    {
        std::string text;
        for (const auto& line : _log->GetLines())
            text += line.text + "\n";
        return text;
    }

    std::filesystem::path _dataFolder;
    std::optional<Engine::Testing::EngineLogCapture> _log;
    ReviewStub _stub;
    ApplicationFacade* _facade = nullptr;
    Engine::GameObject* _object = nullptr;
    std::unique_ptr<NotificationRecorder> _recorder;
};

// The review tool's canvas, event system and camera on a 1280x720 screen
// with the built-in content of the source tree, and a driver for its UI;
// with aDevice the headless graphics device runs first.
class ReviewScreenTest : public ReviewToolTest {
protected:
    explicit ReviewScreenTest(bool aDevice = false) : _withDevice(aDevice) {}

    void SetUp() override
    {
        ReviewToolTest::SetUp();
        if (_withDevice) {
            ASSERT_TRUE(Testing::StartHeadlessDevice());
        }
        Engine::Screen::SetSize(1280, 720);
        Engine::Resources::SetRoot(std::filesystem::path(REVIEWTOOL_SOURCE_DIR) / "content");
        UI::UISystem::Install();
        ComponentTypes::RegisterAll();
        ReviewTool::ReviewToolComponents::Register();
        ReviewTool::ReviewToolScene::Create();
        _driver = std::make_unique<UI::UiDriver>();
    }

    void TearDown() override
    {
        _driver.reset();
        if (_content)
            _content->Stop();
        Engine::Resources::SetRoot({});
        ReviewToolTest::TearDown();
    }

    // The whole tool with the built demo bundles on a content stand-in.
    void StartToolWithContent()
    {
        _content = std::make_unique<ContentStub>(std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "content/assetbundles");
        ASSERT_TRUE(_content->Start(0));
        BikeloftReviewToolBehaviour* tool = CreateTool();
        _object->SetActive(false);
        tool->Settings.AssetBase = _content->BaseUrl();
        _object->SetActive(true);
    }

    std::unique_ptr<UI::UiDriver> _driver;
    std::unique_ptr<ContentStub> _content;

private:
    bool _withDevice;
};

} // namespace ReviewTesting
