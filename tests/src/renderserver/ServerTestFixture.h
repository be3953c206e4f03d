#pragma once

#include "src/renderserver/ServerRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/assets/preload/SegmentScenePreloader.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/renderserver/BikeloftServerBehaviour.h"
#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/commands/PrepareControllerCommand.h"
#include "src/renderserver/commands/PrepareCoreNotesCommand.h"
#include "src/renderserver/commands/ProductDataCompleteCommand.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/RetryManifestsCommand.h"
#include "src/renderserver/commands/StartPreloadCommand.h"
#include "src/renderserver/flow/RenderFlow.h"
#include "src/renderserver/flow/RenderRequestFlowCommand.h"
#include "src/renderserver/proxies/RenderRequestProxy.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/renderserver/proxies/WebSocketProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/mvc/MacroCommand.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace ServerTesting {

// The server behaviour with a start-up the test chooses.
class ServerHarness : public BikeloftServerBehaviour {
public:
    std::function<void(ApplicationFacade&)> Registrations;

protected:
    void RegisterApplication(ApplicationFacade& aFacade) override
    {
        if (Registrations) {
            Registrations(aFacade);
        } else {
            BikeloftServerBehaviour::RegisterApplication(aFacade);
        }
    }
};

// The server's bindings and proxies without its start command: nothing is loaded.
class ControllerOnlyStartUp : public Mvc::MacroCommand {
protected:
    void InitializeMacroCommand() override
    {
        AddSubCommand<PrepareCoreNotesCommand>();
        AddSubCommand<Server::PrepareControllerCommand>();
    }
};

// Stands in for the render flow: requests start and stay current.
class NoFlowCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification&) override {}
};

inline std::shared_ptr<RenderRequestVO> MakeRequest(const std::string& aBikeId)
{
    auto request = std::make_shared<RenderRequestVO>();
    request->BikeId = aBikeId;
    return request;
}

// A clean engine, logger and facade per test, with the log captured by level.
class ServerTest : public Engine::Testing::RuntimeTest {
protected:
    ServerTest() : RuntimeTest(&ServerRuntime::AddLayers) {}

    void SetUp() override
    {
        // The process id keeps runs of the same test in other builds out of this folder.
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("bikeloft-server-" + std::to_string(::getpid()) + "-" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_dataFolder);
        std::filesystem::create_directories(_dataFolder);
        Engine::Application::SetPersistentDataPath(_dataFolder.string());
        _log.emplace();
    }

    void TearDown() override
    {
        StopServer();
        RuntimeTest::TearDown();
        std::filesystem::remove_all(_dataFolder);
    }

    // The behaviour on a new object; it starts on the next frame. The facade
    // exists at once, so recorders can attach before the start-up runs.
    ServerHarness* CreateServer()
    {
        _facade = ApplicationFacade::GetInstance();
        _object = Engine::GameObject::Create("Application");
        _server = _object->AddComponent<ServerHarness>();
        _server->Settings.ChannelEnabled = false;
        _server->Settings.OutputFolder = _dataFolder / "renders";
        return _server;
    }

    // The server's bindings and proxies only, with the flow replaced by a stand-in.
    ServerHarness* CreateQueueServer()
    {
        ServerHarness* server = CreateServer();
        server->Registrations = [](ApplicationFacade& aFacade) {
            aFacade.RegisterCommand<ControllerOnlyStartUp>(CoreNotes::CORE_APPLICATION_PREPARED);
            BikeloftServerNotes::Register(aFacade);
            aFacade.RegisterCommand<NoFlowCommand>(BikeloftServerNotes::START_RENDER_REQUEST);
        };
        return server;
    }

    void StopServer()
    {
        if (_object) {
            Engine::DestroyImmediate(_object);
            _object = nullptr;
            _server = nullptr;
        }
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    // Steps frames until aDone holds; false when aFrames ran out.
    // Steps frames until aDone holds. Bundle reads and downloads finish on
    // worker threads in real time, which on a loaded machine can outlast the
    // frame budget: the wait then goes on, pacing itself, up to a real-time
    // limit.
    static bool StepUntil(const std::function<bool()>& aDone, int aFrames = 600)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < aFrames || std::chrono::steady_clock::now() < deadline; ++i) {
            if (aDone()) {
                return true;
            }
            Engine::Player::Step();
            if (i >= aFrames) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        return aDone();
    }

    // Runs aCall on another thread while the main thread keeps stepping
    // frames, as the channel's replies need.
    template <class F>
    static auto WhileStepping(F aCall)
    {
        auto future = std::async(std::launch::async, aCall);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (future.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
               std::chrono::steady_clock::now() < deadline) {
            Engine::Player::Step();
        }
        return future.get();
    }

    ServerProxy* Server() const { return _facade ? _facade->Retrieve<ServerProxy>() : nullptr; }
    RenderRequestProxy* Queue() const { return _facade ? _facade->Retrieve<RenderRequestProxy>() : nullptr; }
    WebSocketProxy* Channel() const { return _facade ? _facade->Retrieve<WebSocketProxy>() : nullptr; }

    void MakeReady()
    {
        Server()->SetServerConnected(true);
        Server()->SetServerReady(true);
    }

    std::vector<std::string> Warnings() const { return _log->GetTexts(Engine::LogType::Warning); }
    std::vector<std::string> Infos() const { return _log->GetTexts(Engine::LogType::Log); }
    int CountWarning(const std::string& aText) const
    {
        const auto warnings = Warnings();
        return static_cast<int>(std::count(warnings.begin(), warnings.end(), aText));
    }
    bool HasWarning(const std::string& aText) const { return CountWarning(aText) > 0; }
    bool HasInfo(const std::string& aText) const
    {
        const auto infos = Infos();
        return std::find(infos.begin(), infos.end(), aText) != infos.end();
    }
    std::string AllLog() const
    {
        std::string text;
        for (const auto& line : _log->GetLines()) {
            text += line.text + "\n";
        }
        return text;
    }

    ApplicationFacade* _facade = nullptr;
    Engine::GameObject* _object = nullptr;
    ServerHarness* _server = nullptr;
    std::filesystem::path _dataFolder;

private:
    std::optional<Engine::Testing::EngineLogCapture> _log;
};

} // namespace ServerTesting
