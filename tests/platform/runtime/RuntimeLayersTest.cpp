/*
 * Checks in what order a runtime starts, resets and stops its layers, and that a reset clears the
 * platform's process-wide state. A second runtime refuses to start while another runs, so the
 * first fixture stops the shared one before a test and starts it again afterwards. In between, a
 * test builds a local Runtime and reads its effects from a trace its layers write to, from the
 * log, or from static queries such as GetCurrent. The last test works on the shared runtime
 * instead: it changes many settings, resets and looks for leftovers.
 */
#include "tests/support/EngineLogCapture.h"
#include "tests/support/RuntimeTest.h"

#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/mvc/Facade.h"
#include "platform/net/WebClient.h"
#include "platform/os/AppData.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::Runtime;
using Engine::RuntimeLayer;

// A layer that writes what happens to it into a shared trace.
RuntimeLayer Traced(const std::string& aName, std::vector<std::string>& aTrace, bool aStarts = true)
{
    // The trace is captured by reference and must outlive the runtime that holds the layer, since
    // a runtime going out of scope still writes its stop entries. The name is copied into the
    // callbacks.
    return {aName,
            [&aTrace, aName, aStarts] {
                // Written before the result is returned, so a layer that fails to start still
                // leaves a start entry.
                aTrace.push_back("start " + aName);
                return aStarts;
            },
            [&aTrace, aName] { aTrace.push_back("reset " + aName); },
            [&aTrace, aName] { aTrace.push_back("stop " + aName); }};
}

// Tests of a runtime of their own: the program's runtime is stopped while
// they run (one runtime at a time) and started again afterwards.
class OwnRuntimeTest : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override { GetRuntime().Stop(); }
    void TearDown() override
    {
        // The test body's local runtimes are destroyed by now, so none of them blocks this start.
        // The base class then tears down with its runtime running again.
        ASSERT_TRUE(GetRuntime().Start());
        RuntimeTest::TearDown();
    }
};

TEST_F(OwnRuntimeTest, LayersStartInOrderAndResetAndStopInReverseAndAResetStartsThemAgain)
{
    std::vector<std::string> trace;
    {
        // The inner scope ends the runtime while the trace is still alive, so the stop entries can
        // be read below.
        Runtime runtime;
        EXPECT_TRUE(runtime.AddLayer(Traced("a", trace)));
        EXPECT_TRUE(runtime.AddLayer(Traced("b", trace)));
        EXPECT_FALSE(runtime.AddLayer(Traced("a", trace))) << "a second layer of a name is refused";
        ASSERT_TRUE(runtime.Start());
        EXPECT_EQ(Runtime::GetCurrent(), &runtime);
        // A layer added to a running runtime starts at once and stops first.
        EXPECT_TRUE(runtime.AddLayer(Traced("c", trace)));
        runtime.Reset();
    }
    EXPECT_EQ(Runtime::GetCurrent(), nullptr);
    // A reset runs the reset callbacks backwards and then the start callbacks forwards, without
    // calling stop. The stop entries come from the end of the scope.
    EXPECT_EQ(trace, (std::vector<std::string>{"start a", "start b", "start c", "reset c", "reset b", "reset a",
                                               "start a", "start b", "start c", "stop c", "stop b", "stop a"}));
}

TEST_F(OwnRuntimeTest, PlatformLayersComeFirst)
{
    Runtime runtime;
    // The layer has no callbacks and the runtime is not started: the names can be listed from
    // construction on.
    runtime.AddLayer({"app", {}, {}, {}});
    EXPECT_EQ(runtime.GetLayerNames(), (std::vector<std::string>{"engine", "os", "render", "content", "physics",
                                                                 "input", "ui", "net", "mvc", "app"}));
}

TEST_F(OwnRuntimeTest, AFailedLayerStopsTheOnesStartedBeforeIt)
{
    std::vector<std::string> trace;
    Engine::Testing::EngineLogCapture log;
    Runtime runtime;
    runtime.AddLayer(Traced("a", trace));
    runtime.AddLayer(Traced("broken", trace, false));
    runtime.AddLayer(Traced("c", trace));
    EXPECT_FALSE(runtime.Start());
    EXPECT_FALSE(runtime.IsStarted());
    EXPECT_EQ(Runtime::GetCurrent(), nullptr);
    // The start ends at "broken", so "c" is not reached. "broken" itself gets no stop, because it
    // never came up.
    EXPECT_EQ(trace, (std::vector<std::string>{"start a", "start broken", "stop a"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"broken\" failed to start"));
    trace.clear();
    runtime.Stop();
    EXPECT_TRUE(trace.empty()) << "nothing is stopped twice";
}

TEST_F(OwnRuntimeTest, TheThreadThatStartsItIsTheMainThread)
{
    Runtime runtime;
    ASSERT_TRUE(runtime.Start());
    EXPECT_TRUE(Engine::Player::IsMainThread());
    // Starts as true, so the check below fails unless the thread has really written false. The
    // join comes before the read, which keeps the two from racing.
    bool other = true;
    std::thread([&other] { other = Engine::Player::IsMainThread(); }).join();
    EXPECT_FALSE(other);
}

TEST_F(OwnRuntimeTest, StopEndsTheGraphicsDevice)
{
    // These variables name the X11 and Wayland displays. Without them the headless device cannot
    // lean on a desktop session; the removal lasts for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Runtime::Options options;
    options.GraphicsMode = Runtime::Graphics::Headless;
    options.InstallRenderer = true;
    Runtime runtime(options);
    ASSERT_TRUE(runtime.Start());
    EXPECT_TRUE(Render::GraphicsDevice::IsReady());
    EXPECT_TRUE(Render::Renderer::IsInstalled());
    // A reset keeps the device and installs the renderer again.
    runtime.Reset();
    EXPECT_TRUE(Render::GraphicsDevice::IsReady());
    EXPECT_TRUE(Render::Renderer::IsInstalled());
    runtime.Stop();
    EXPECT_FALSE(Render::GraphicsDevice::IsReady());
    EXPECT_FALSE(Render::Renderer::IsInstalled());
}

TEST_F(OwnRuntimeTest, OnlyOneRuntimeRunsAtATime)
{
    Engine::Testing::EngineLogCapture log;
    Runtime first;
    Runtime second;
    ASSERT_TRUE(first.Start());
    EXPECT_FALSE(second.Start());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "another runtime is running"));
    // The refusal does not use up the second runtime: once the first has stopped, the same object
    // starts.
    first.Stop();
    EXPECT_TRUE(second.Start());
}

// What one test leaves behind in the platform's process-wide state, the
// next one does not see.
class RuntimeResetTest : public Engine::Testing::RuntimeTest {};

TEST_F(RuntimeResetTest, ResetLeavesNoStateOfTheTestBefore)
{
    Engine::GameObject::Create("Left");
    Engine::Screen::SetSize(320, 200);
    Engine::Application::SetPersistentDataPath("/tmp/bikeloft-left-behind");
    Engine::Resources::SetRoot("/tmp/bikeloft-left-behind");
    Os::AppData::SetApplicationName("left-behind");
    Os::AppData::SetOverride("/tmp/bikeloft-left-behind");
    Mvc::Facade::GetInstance("LeftBehind");
    UI::UISystem::Install();
    UI::UISystem::SetInputEnabled(false);
    Render::Renderer::Install();
    Net::HttpSettings settings;
    settings.UserAgent = "left-behind";
    Net::WebClient::SetSettings(settings);

    GetRuntime().Reset();

    EXPECT_EQ(Engine::GameObject::Find("Left"), nullptr);
    // Only the absence of the old value is asked for here, so the test does not depend on what the
    // default is.
    EXPECT_NE(Engine::Screen::GetWidth(), 320);
    EXPECT_NE(Engine::Application::GetPersistentDataPath(), "/tmp/bikeloft-left-behind");
    EXPECT_NE(Engine::Resources::GetRoot(), "/tmp/bikeloft-left-behind");
    EXPECT_EQ(Os::AppData::GetApplicationName(), Os::AppData::DEFAULT_NAME);
    EXPECT_TRUE(Os::AppData::GetOverride().empty());
    EXPECT_FALSE(Mvc::Facade::HasCore("LeftBehind"));
    EXPECT_FALSE(UI::UISystem::IsInstalled());
    EXPECT_TRUE(UI::UISystem::IsInputEnabled());
    EXPECT_FALSE(Render::Renderer::IsInstalled());
    // Compared with a default-constructed HttpSettings, so a changed default needs no edit here.
    EXPECT_EQ(Net::WebClient::GetSettings().UserAgent, Net::HttpSettings{}.UserAgent);
}

} // namespace
