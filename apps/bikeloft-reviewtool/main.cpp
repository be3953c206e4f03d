// The review tool: headless, it runs the start-up ladder for a number of
// frames, until a state or through a script; with --window it runs in a
// window until that is closed.

#include "apps/bikeloft-reviewtool/ReviewToolOptions.h"
#include "apps/bikeloft-reviewtool/StateDump.h"

#include "src/utilities/ApplicationOptions.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/reviewtool/BikeloftReviewToolBehaviour.h"
#include "src/reviewtool/ReviewToolRuntime.h"
#include "src/reviewtool/ReviewToolSettings.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/scene/ReviewToolScene.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ScriptRunner.h"
#include "platform/runtime/WindowHost.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

// The state the views have answered: a script that waits for "login" finds the
// login view there.
std::string CurrentState()
{
    const auto& state = ReviewTool::ApplicationStateProxy::Announced();
    // State "A" with an empty sub-state gives "A", and with sub-state "B" it gives "A/B", the same
    // form that --until takes.
    return state->SubState.empty() ? state->State : state->State + "/" + state->SubState;
}

// Without a slash only the main state counts, whatever the sub-state. For "A/B" the slash is at 1,
// so "A" and "B" are compared separately; "A/" asks for state A with an empty sub-state.
bool Reached(const std::string& aUntil)
{
    const auto& state = ReviewTool::ApplicationStateProxy::Announced();
    const auto slash = aUntil.find('/');
    if (slash == std::string::npos)
        return state->State == aUntil;
    return state->State == aUntil.substr(0, slash) && state->SubState == aUntil.substr(slash + 1);
}

// "settle [S]": frames until the review service has answered every request
// (the session list, a sign-in, posts), at most S seconds (30 by default).
void AddSettleStep(Engine::ScriptRunner& aRunner, ApplicationFacade& aFacade)
{
    // The step keeps a reference to the facade, so the facade has to outlive the runner.
    aRunner.AddStep("settle", [&aFacade](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine,
                                         std::string& aError) {
        double seconds = 30;
        if (aLine.words.size() > 1) {
            aError = "settle takes at most one number of seconds";
            return false;
        }
        if (aLine.words.size() == 1) {
            const std::optional<double> value = Engine::ScriptRunner::ParseNumber(aLine.words[0]);
            // Zero is a valid limit; a text that is no number and a negative one are refused with
            // a message for the script's author.
            if (!value || *value < 0) {
                aError = "\"" + aLine.words[0] + "\" is not a number of seconds";
                return false;
            }
            seconds = *value;
        }
        // Looks the proxy up on each call, so it may appear or go while the step waits. Without
        // one there are no requests to wait for, and the count is 0.
        auto pending = [&aFacade] {
            auto* client = aFacade.Retrieve<ReviewManagementProxy>();
            return client ? client->GetRequestsInFlight() : 0;
        };
        // StepUntil needs the condition to hold within the limit; otherwise the step fails, and
        // the count is taken afresh for the message.
        if (!aScript.StepUntil([&] { return pending() == 0; }, seconds)) {
            // The cast drops the fraction: a limit of 2.5 is reported as 2 s, though the wait
            // itself used 2.5.
            aError = std::to_string(pending()) + " request(s) to the review service still open after " +
                     std::to_string(static_cast<int>(seconds)) + " s";
            return false;
        }
        return true;
    });
}

} // namespace

int main(int aArgc, char** aArgv)
{
    ReviewToolOptions options;
    if (const std::optional<int> status = options.Parse(aArgc, aArgv))
        return *status;
    // Checked before the runtime starts, so a refused address never reaches the settings. Status 2
    // marks a bad command line, while 1 is used below for runs that fail.
    if (options.ReviewUrl && !ReviewManagementProxy::IsAllowedAddress(*options.ReviewUrl)) {
        std::cerr << "bikeloft-reviewtool: --review-url must use https (plain http only on 127.0.0.1): "
                  << *options.ReviewUrl << "\n";
        return 2;
    }
    // A script needs the drawing runtime and the scene even without a window; options.Window then
    // decides whether one is opened.
    const bool hosted = options.Window || !options.Script.empty();
    Engine::Runtime runtime(hosted ? ApplicationOptions::DrawingRuntime(options.Window, "Bikeloft Review Tool",
                                                                        options.Width, options.Height)
                                   : Engine::Runtime::Options{});
    ReviewToolRuntime::AddLayers(runtime);
    if (!options.Common.StartRuntime(runtime, "bikeloft-reviewtool")) {
        return 1;
    }
    ComponentTypes::RegisterAll();

    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    // Created before the behaviour, so that its listener is in place when the start-up announces
    // its first states.
    StateDump dump(*facade);

    if (hosted) {
        // A window opens at this size too, and its later changes come as events.
        Engine::Screen::SetSize(options.Width, options.Height);
        ReviewTool::ReviewToolScene::Create();
    }
    Engine::GameObject* root = Engine::GameObject::Create("ReviewTool");
    // Adding the component to an inactive object holds back its start until the settings below are
    // filled in. With the object active, the start-up could read them too early.
    root->SetActive(false);
    auto* behaviour = root->AddComponent<BikeloftReviewToolBehaviour>();
    behaviour->WriteLogsToFile = true;
    behaviour->ForceFallbackFeeds = options.FallbackFeeds;
    behaviour->Settings.FeedBase = options.FeedsUrl;
    behaviour->Settings.AssetBase = options.AssetsUrl;
    // Only an address that was given replaces the setting. The two bases above are optional values
    // themselves and are handed on even when empty.
    if (options.ReviewUrl)
        behaviour->Settings.ApiUrl = ReviewToolSettings::ApiUrlOf(*options.ReviewUrl);
    root->SetActive(true);

    int exitCode = 0;
    if (hosted) {
        Engine::WindowHost host;
        // The runner gets the announced state for its waits, and its dumps get the state dump
        // under "application", parsed back from text so that it nests as an object.
        std::unique_ptr<Engine::ScriptRunner> runner = host.MakeRunner(
            {.StepFrame = {}, .RealTime = false, .State = &CurrentState, .Dump = [&dump](nlohmann::json& aDump) {
                 aDump["application"] = nlohmann::json::parse(dump.ToJson());
             }});
        // The step has to be known to the runner before the script that may use it starts.
        AddSettleStep(*runner, *facade);
        if (!options.Script.empty()) {
            exitCode = host.RunScript(*runner, options.Script);
        } else {
            host.RunUntilQuit();
        }
    } else if (options.Until.empty()) {
        for (int frame = 0; frame < options.Frames; ++frame)
            Engine::Player::Step();
    } else {
        // The steady clock is not moved by changes of the system time. The cast is needed because
        // the seconds are a floating-point number, while the clock counts whole ticks.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(options.TimeoutSeconds));
        // The state is tested first, so one that is already reached costs no frame here. The short
        // sleep keeps the loop from taking up a whole core while it waits for replies.
        while (!Reached(options.Until) && std::chrono::steady_clock::now() < deadline) {
            Engine::Player::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Tested again instead of asking why the loop ended: a state reached in the very frame
        // that passed the deadline still counts as success.
        if (!Reached(options.Until)) {
            std::cerr << "bikeloft-reviewtool: still in state "
                      << ReviewTool::ApplicationStateProxy::State()->ToString() << " after " << options.TimeoutSeconds
                      << " s (waiting for " << options.Until << ")\n";
            exitCode = 1;
        } else {
            Engine::Player::Step(); // the change is announced at the end of a frame
            std::cout << "Reached state " << ReviewTool::ApplicationStateProxy::State()->ToString() << "\n";
        }
    }
    // Has to come before the root is destroyed, because the facade goes with the behaviour and the
    // dump reads the country and the user through it.
    if (!options.DumpState.empty()) {
        std::string error;
        if (!dump.Write(options.DumpState, &error)) {
            std::cerr << "bikeloft-reviewtool: " << error << "\n";
            // Replaces the script's exit code too, so a dump that was asked for but not written
            // always shows in the status.
            exitCode = 1;
        }
    }
    Engine::Destroy(root);
    Engine::Player::Step();
    const std::filesystem::path logFile = AppLogger::GetLogFilePath();
    if (!logFile.empty())
        std::cout << "Log file: " << logFile.string() << "\n";
    return exitCode;
}
