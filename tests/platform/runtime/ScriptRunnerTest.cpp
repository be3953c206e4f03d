/*
 * Runs short scripts and checks what they do to the user interface, the screen, the lifecycle
 * events, the error text and the written files. The fixture builds a small tree of views and a
 * window host, then takes a runner from that host. Its Run helper loads a text under the name
 * "s.txt", which is why that name opens the expected errors, and then runs it. Tests that need
 * other hooks ask the host for a new runner in place of the fixture's. Time is mostly counted in
 * frames, as no window is used.
 */
#include "tests/platform/ui/UiFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/UiDriver.h"
#include "platform/runtime/ScriptRunner.h"
#include "platform/runtime/WindowHost.h"
#include "platform/render/DrawOnDemand.h"
#include "platform/render/Renderer.h"
#include "tests/support/HeadlessDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace UiTest {
namespace {

// A small screen: a button, a second button that takes no clicks, a text
// field, a label, and a view that is switched off; the state hook reports
// "running/sessions" once the button was clicked twice.
class ScriptRunnerTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Steps act through the input layer, so input has to be on before a script can click or
        // type.
        UI::UISystem::SetInputEnabled(true);
        host = std::make_unique<Engine::WindowHost>();

        Engine::Transform* view = MakeRect("LoginView", Root(), {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetTransform();
        // The button covers x 100 to 200 and y 100 to 150. The coordinates in the scripts rely on
        // this: "tap 125 125" hits it, and a drag from 110 110 to 150 120 begins and ends on it.
        UI::RectTransform* ok = MakeRect("OK", view, {0, 0}, {0, 0}, {100, 100}, {100, 50}, {0, 0});
        ok->GetGameObject()->AddComponent<UI::Image>();
        ok->GetGameObject()->AddComponent<UI::Button>()->GetOnClick().AddListener([this] { ++clicks; });
        UI::RectTransform* off = MakeRect("Closed", view, {0, 0}, {0, 0}, {100, 300}, {100, 50}, {0, 0});
        off->GetGameObject()->AddComponent<UI::Image>();
        off->GetGameObject()->AddComponent<UI::Button>()->SetInteractable(false);
        UI::RectTransform* fieldRect = MakeRect("Email", view, {0, 0}, {0, 0}, {300, 100}, {200, 40}, {0, 0});
        fieldRect->GetGameObject()->AddComponent<UI::Image>();
        field = fieldRect->GetGameObject()->AddComponent<UI::InputField>();
        UI::RectTransform* label = MakeRect("Title", view, {0, 0}, {0, 0}, {300, 400}, {200, 40}, {0, 0});
        label->GetGameObject()->AddComponent<UI::Text>()->SetText("Sign in");
        // Serves two tests: a click on it must fail as not active, and a dump must leave it out of
        // the views.
        MakeRect("HiddenView", Root(), {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetGameObject()->SetActive(false);

        // State is a function, so it follows the click count while a script runs. Dump is handed
        // the JSON of a dump and adds a key of its own to it.
        runner = host->MakeRunner({.State = [this] { return clicks >= 2 ? "running/sessions" : "login/"; },
                                   .Dump = [](nlohmann::json& aDump) { aDump["extra"] = 7; }});
        // The process id keeps test processes that run at the same time out of each other's files.
        scratch = std::filesystem::temp_directory_path() / ("scriptrunner-" + std::to_string(getpid()));
        std::filesystem::create_directories(scratch);
    }

    void TearDown() override
    {
        // The runner was made by the host, so it goes first. The scratch directory is removed
        // after both.
        runner.reset();
        host.reset();
        std::filesystem::remove_all(scratch);
        UiFixture::TearDown();
    }

    // A text that fails to load is not run. Both failures come back as false, with the reason in
    // the runner's GetError.
    bool Run(const std::string& aText) { return runner->LoadText(aText, "s.txt") && runner->Run(); }

    std::unique_ptr<Engine::WindowHost> host;
    std::unique_ptr<Engine::ScriptRunner> runner;
    UI::InputField* field = nullptr;
    int clicks = 0;
    std::filesystem::path scratch;
};

// The script also covers how lines are read: comments and blank lines are skipped, and the
// carriage return after the first click must not become part of the path. The typed text keeps its
// inner blanks, so after backspace takes the "x" two blanks remain at the end.
TEST_F(ScriptRunnerTest, StepsReachTheUiThroughTheInputLayer)
{
    const int start = Engine::Time::GetFrameCount();
    ASSERT_TRUE(Run("# a comment, then a blank line\n\n"
                    "click UI/LoginView/OK\r\n"
                    "type UI/LoginView/Email a@b.de  x\n"
                    "key backspace\n"
                    "frames 3\n"))
        << runner->GetError();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field->GetText(), "a@b.de  ");
    EXPECT_GE(Engine::Time::GetFrameCount() - start, 3 + 3 + 2);

    // Headless, "wait" is frames of 1/60 s.
    const int beforeWait = Engine::Time::GetFrameCount();
    ASSERT_TRUE(Run("wait 0.5"));
    // 0.5 s at 60 frames a second is 30 frames, and exactly 30, because no real clock is involved.
    EXPECT_EQ(Engine::Time::GetFrameCount() - beforeWait, 30);

    // A drag ends on a press and release too: over the button it clicks it.
    ASSERT_TRUE(Run("drag 110 110 150 120\nuntil running 1\nuntil running/sessions 0"));
    // One click came from the first script and the drag adds the second, which turns the state
    // into "running/sessions". "until running" is met by the leading part of that state, and a
    // limit of 0 is enough once the state already holds.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptRunnerTest, TimedLinesWaitForTheirMomentAndLateOnesRunAtOnce)
{
    std::vector<int> clickFrames;
    Engine::GameObject* ok = UI::UiDriver::Find("UI/LoginView/OK");
    ok->GetComponent<UI::Button>()->GetOnClick().AddListener(
        [&clickFrames] { clickFrames.push_back(Engine::Time::GetFrameCount()); });
    const int start = Engine::Time::GetFrameCount();
    // The moments count from the start of the run, not from the line before. "at 0.5" is frame 30,
    // and the last line's frame 30 is long past when it is reached, some 70 frames in, so its tap
    // follows at once.
    ASSERT_TRUE(Run("at 0.5 tap 125 125\n"
                    "frame 60 tap 125 125\n"
                    "frames 10\n"
                    "frame 30 tap 125 125\n"))
        << runner->GetError();
    // Fatal on purpose: the checks below index all three entries.
    ASSERT_EQ(clickFrames.size(), 3u);
    // A tap takes its press and release frames after the moment.
    EXPECT_GE(clickFrames[0] - start, 30);
    EXPECT_LE(clickFrames[0] - start, 33);
    EXPECT_GE(clickFrames[1] - start, 60);
    EXPECT_LE(clickFrames[1] - start, 63);
    // Ten frames come from the "frames 10" step and up to three from the tap itself. A tap that
    // waited 30 frames more would break this bound.
    EXPECT_LE(clickFrames[2] - clickFrames[1], 10 + 3);
}

TEST_F(ScriptRunnerTest, ScreenAndLifecycleStepsReachTheEngine)
{
    int lowMemory = 0;
    Engine::Application::LowMemory().AddListener([&lowMemory] { ++lowMemory; });
    std::vector<bool> pauses;
    Engine::Application::PauseChanged().AddListener([&pauses](bool aPaused) { pauses.push_back(aPaused); });
    ASSERT_TRUE(Run("resize 1024 768\nsafearea 40 0 944 768\npause\nresume\nlow-memory")) << runner->GetError();
    EXPECT_EQ(Engine::Screen::GetWidth(), 1024);
    EXPECT_EQ(Engine::Screen::GetHeight(), 768);
    // The numbers are x, y, width and height in that order, so the area runs from 40 to 984 on a
    // screen 1024 wide.
    EXPECT_EQ(Engine::Screen::GetSafeArea(), (Engine::Rect{40.0f, 0.0f, 944.0f, 768.0f}));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(lowMemory, 1);

    // An application's own resize hook replaces the screen's.
    std::vector<std::pair<int, int>> sizes;
    Engine::ScriptRunner::Hooks hooks;
    hooks.Resize = [&sizes](int aWidth, int aHeight) { sizes.emplace_back(aWidth, aHeight); };
    runner = host->MakeRunner(std::move(hooks));
    ASSERT_TRUE(Run("resize 640 480"));
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{640, 480}}));
    // Still the width from the first script: with a Resize hook set, the step calls the hook and
    // leaves the screen alone.
    EXPECT_EQ(Engine::Screen::GetWidth(), 1024);
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunBeforeTheLinesAfterIt)
{
    // The click names an object that does not exist, yet the run succeeds. Paths are looked up
    // when their step runs, and quit ends the run before that.
    ASSERT_TRUE(Run("quit\nclick UI/Nothing"));
    EXPECT_TRUE(runner->IsQuit());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRunnerTest, ABadLineStopsTheRunNamingIt)
{
    struct Case {
        const char* script;
        const char* error;
    };
    // Messages have two shapes. Unknown steps and malformed "at" or "frame" prefixes quote the
    // line at the end, after "in"; a step that rejects its arguments or fails puts its line first.
    // The texts are compared whole, so a change of wording in the runner has to be made here too.
    const Case cases[] = {
        {"click UI/LoginView/OK\njump 3", "s.txt:2: unknown step \"jump\" in \"jump 3\""},
        {"click UI/LoginView/Nope", "s.txt:1: click UI/LoginView/Nope: no object at \"UI/LoginView/Nope\""},
        {"frames 2\nclick UI/HiddenView", "s.txt:2: click UI/HiddenView: \"UI/HiddenView\" is not active"},
        {"frames two", "s.txt:1: frames two: \"two\" is not a number of frames"},
        {"frames -1", "s.txt:1: frames -1: \"-1\" is not a number of frames"},
        {"wait 1x", "s.txt:1: wait 1x: \"1x\" is not a number of seconds"},
        {"key nokey", "s.txt:1: key nokey: no key is named \"nokey\""},
        {"drag 1 2 3", "s.txt:1: drag 1 2 3: \"drag\" takes 4 to 5 argument(s), not 3"},
        {"drag 1 2 3 4 0", "s.txt:1: drag 1 2 3 4 0: \"0\" is not a number of steps (1 to 600)"},
        {"tap 10", "s.txt:1: tap 10: \"tap\" takes 2 argument(s), not 1"},
        {"tap 10 y", "s.txt:1: tap 10 y: \"y\" is not a number"},
        {"resize 0 600", "s.txt:1: resize 0 600: \"0\" is not a screen size (1 to 16384 pixels)"},
        {"resize 800 600.5", "s.txt:1: resize 800 600.5: \"600.5\" is not a screen size (1 to 16384 pixels)"},
        {"safearea 0 0 -5 10", "s.txt:1: safearea 0 0 -5 10: a safe area has no negative size"},
        {"pause 2", "s.txt:1: pause 2: \"pause\" takes 0 argument(s), not 1"},
        {"at soon quit", "s.txt:1: \"soon\" is not a number of seconds in \"at soon quit\""},
        {"at -1 quit", "s.txt:1: \"-1\" is not a number of seconds in \"at -1 quit\""},
        {"at 2", "s.txt:1: \"at\" needs a time and a step in \"at 2\""},
        {"frame 1.5 quit", "s.txt:1: \"1.5\" is not a frame number in \"frame 1.5 quit\""},
        {"at 1 frame 2 quit", "s.txt:1: one \"at\" or \"frame\" a line in \"at 1 frame 2 quit\""},
        {"at 1 jump", "s.txt:1: unknown step \"jump\" in \"at 1 jump\""},
        {"quit now", "s.txt:1: quit now: \"quit\" takes 0 argument(s), not 1"},
        {"until running 0", "s.txt:1: until running 0: still in login/ after 0 s"},
        {"click", "s.txt:1: click: \"click\" takes 1 argument(s), not 0"},
    };
    // One runner takes all the cases in turn, so a failure must not block the next load and each
    // error must replace the one before. No case gets a click through, which keeps the state at
    // "login/" for the "until" case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_FALSE(Run(c.script));
        EXPECT_EQ(runner->GetError(), c.error);
    }
    // An unknown step fails the load: nothing before it ran.
    EXPECT_EQ(clicks, 0);
}

// A wait for something that moves with frames (a flight of half a second of
// game time) on a machine that draws them slowly: the limit is not used up
// before the frames it allows have been stepped.
TEST_F(ScriptRunnerTest, UntilGivesSlowFramesTheGameTimeOfItsLimit)
{
    // The state is reached after 30 frames, half a second of game time. With one read of the state
    // a frame, 30 reads of 40 ms take 1.2 s of real time, more than the limit of 1 s, so a limit
    // measured by the clock alone would give up too early.
    const int start = Engine::Time::GetFrameCount();
    auto slow = host->MakeRunner({.State = [start] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return Engine::Time::GetFrameCount() - start >= 30 ? "flying/landed" : "flying/";
    }});
    ASSERT_TRUE(slow->LoadText("until flying/landed 1\n", "s.txt"));
    EXPECT_TRUE(slow->Run()) << slow->GetError();
}

TEST_F(ScriptRunnerTest, ApplicationsAddAndReplaceSteps)
{
    std::vector<std::string> seen;
    runner->AddStep("note", [&](Engine::ScriptRunner&, const Engine::ScriptRunner::Line& aLine, std::string& aError) {
        seen.push_back(aLine.rest);
        aError = "stop here";
        // The words do not include the step's name: "note one" has one word and succeeds, "note
        // two words" has two and fails. The error is set in both cases but counts only when the
        // step returns false.
        return aLine.words.size() < 2;
    });
    EXPECT_FALSE(Run("note one\nnote two words\nnote three"));
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two words"}));
    EXPECT_EQ(runner->GetError(), "s.txt:2: note two words: stop here");
}

TEST_F(ScriptRunnerTest, HooksSeeEveryLineAndClickPathsKeepBlanks)
{
    // The blank in the name is the point: click takes the whole rest of its line as the path
    // instead of splitting it into words.
    UI::RectTransform* buy =
        MakeRect("Buy Button", Root()->Find("LoginView"), {0, 0}, {0, 0}, {500, 100}, {100, 50}, {0, 0});
    buy->GetGameObject()->AddComponent<UI::Image>();
    int buys = 0;
    buy->GetGameObject()->AddComponent<UI::Button>()->GetOnClick().AddListener([&buys] { ++buys; });
    std::vector<std::string> seen;
    runner = host->MakeRunner(
        {.BeforeStep = [&seen](const Engine::ScriptRunner::Line& aLine) { seen.push_back("before " + aLine.step); },
         .AfterStep =
             [&seen](const Engine::ScriptRunner::Line& aLine, bool aOk, const std::string& aError) {
                 seen.push_back("after " + aLine.step + (aOk ? " ok" : " " + aError));
             }});
    // "frames x" fails, so the run ends there and "frames 2" reaches neither hook. The failing
    // step still gets its AfterStep call, with the bare reason and without the file, line number
    // and step that GetError puts before it.
    EXPECT_FALSE(Run("click UI/LoginView/Buy Button\nframes 1\nframes x\nframes 2"));
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"before click", "after click ok", "before frames", "after frames ok",
                                              "before frames", "after frames \"x\" is not a number of frames"}));
}

TEST_F(ScriptRunnerTest, DumpListsStateViewsTextsAndButtons)
{
    const std::filesystem::path file = scratch / "d.json";
    ASSERT_TRUE(Run("dump " + file.string())) << runner->GetError();
    std::ifstream in(file);
    const nlohmann::json dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["state"], "login/");
    EXPECT_EQ(dump["views"], nlohmann::json::array({"LoginView"}));
    EXPECT_EQ(dump["extra"], 7);
    // The button that takes no clicks is listed too and told apart by its "interactable" flag. The
    // size is checked fatally because the entries are indexed below.
    ASSERT_EQ(dump["buttons"].size(), 2u);
    EXPECT_EQ(dump["buttons"][0]["path"], "UI/LoginView/OK");
    EXPECT_EQ(dump["buttons"][0]["interactable"], true);
    EXPECT_EQ(dump["buttons"][0]["rect"], (nlohmann::json{{"x", 100}, {"y", 100}, {"width", 100}, {"height", 50}}));
    EXPECT_EQ(dump["buttons"][1]["interactable"], false);
    bool title = false;
    // Searched rather than indexed, so the test does not depend on how many texts there are or in
    // which order they come.
    for (const auto& text : dump["texts"]) {
        title = title || (text["path"] == "UI/LoginView/Title" && text["text"] == "Sign in");
    }
    EXPECT_TRUE(title);

    // The step does not create the missing parent directory; it fails, and the run with it.
    EXPECT_FALSE(Run("dump " + (scratch / "missing" / "d.json").string()));
}

TEST(ScriptRunnerKeys, NamesAndSingleCharacters)
{
    // Names match without a capital too, and a single letter or digit stands for its own key. Two
    // characters that form no name give nothing, and neither does a lone character without a key.
    EXPECT_EQ(Engine::ScriptRunner::KeyByName("Return"), Input::KeyCode::Return);
    EXPECT_EQ(Engine::ScriptRunner::KeyByName("tab"), Input::KeyCode::Tab);
    EXPECT_EQ(Engine::ScriptRunner::KeyByName("A"), Input::KeyCode::A);
    EXPECT_EQ(Engine::ScriptRunner::KeyByName("7"), Input::KeyCode::Alpha7);
    EXPECT_EQ(Engine::ScriptRunner::KeyByName("ab"), std::nullopt);
    EXPECT_EQ(Engine::ScriptRunner::KeyByName("%"), std::nullopt);
}

// Headless, a host draws only the frames something reads; frame-times
// reports the frames since its last use.
TEST_F(ScriptRunnerTest, HeadlessFramesAreDrawnWhenReadAndFrameTimesCountThem)
{
    ASSERT_TRUE(Testing::StartHeadlessDevice());
    // A new host is made after the device has started, with the old runner released before the old
    // host. Drawing on demand is then expected to be on from the host's construction.
    runner.reset();
    host.reset();
    host = std::make_unique<Engine::WindowHost>();
    ASSERT_FALSE(host->IsWindowed());
    EXPECT_TRUE(Render::DrawOnDemand::IsEnabled());
    Render::Renderer::Install();
    runner = host->MakeRunner({});
    const auto times = [this](const char* aName) {
        std::ifstream in(scratch / aName);
        return nlohmann::json::parse(in, nullptr, false);
    };
    // The first report covers the four plain frames, which nothing reads: none drawn, four
    // skipped. The screenshot reads one frame, so the second report shows one drawn and none
    // skipped, and the earlier four do not turn up again.
    ASSERT_TRUE(Run("frames 4\nframe-times " + (scratch / "a.json").string() + "\nscreenshot " +
                    (scratch / "s.png").string() + "\nframe-times " + (scratch / "b.json").string() + "\n"))
        << runner->GetError();
    const nlohmann::json a = times("a.json");
    // The fallback of -1 is no possible count, so a missing key fails the check.
    EXPECT_EQ(a.value("frames", -1), 4) << a.dump();
    EXPECT_EQ(a.value("drawn", -1), 0) << a.dump();
    EXPECT_EQ(a.value("skipped", -1), 4) << a.dump();
    // Real durations differ between machines, so only their order is checked.
    EXPECT_LE(a.value("medianMs", -1.0), a.value("p95Ms", -1.0));
    EXPECT_LE(a.value("p95Ms", -1.0), a.value("maxMs", -1.0));
    const nlohmann::json b = times("b.json");
    EXPECT_EQ(b.value("drawn", -1), 1) << "the screenshot's frame: " << b.dump();
    EXPECT_EQ(b.value("skipped", -1), 0) << b.dump();
    EXPECT_TRUE(std::filesystem::exists(scratch / "s.png"));

    EXPECT_FALSE(Run("frame-times\n"));
    EXPECT_NE(runner->GetError().find("takes one file name"), std::string::npos) << runner->GetError();
    // Released here, ahead of TearDown, to see what the host's end does. The resets in TearDown
    // then find empty pointers and do nothing.
    runner.reset();
    host.reset();
    EXPECT_FALSE(Render::DrawOnDemand::IsEnabled()) << "the host puts drawing back as it found it";
}

} // namespace
} // namespace UiTest
