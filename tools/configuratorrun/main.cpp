// Runs the configurator headless on a content network's bundles and the
// catalogue, one script step a line on the script runner, and prints one JSON
// line per step.

#include "tools/configuratorrun/ConfiguratorRun.h"

#include "src/startup/ComponentTypes.h"
#include "src/app/ConsumerRuntime.h"
#include "src/utilities/ApplicationOptions.h"
#include "src/toolkit/effects/ProductShaders.h"

#include "platform/engine/Screen.h"
#include "platform/os/CommandLine.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ScriptRunner.h"
#include "platform/runtime/WindowHost.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Script coordinates are in this screen size, and the help text in Parse spells it out as 1280 x
// 720, so the two have to change together.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// What the command line fills in: Common is used to start the runtime, Run is handed to
// ConfiguratorRun::Start, and Script is the path given to ReadScript.
struct Options {
    ApplicationOptions Common;
    ConfiguratorRun::Options Run;
    std::string Script;
};

// Returns an exit status when the process should end at once, and nothing when the run should go
// on. The options are bound to aOptions and to locals of this function, so their values are
// settled only after the Parse call near the end.
std::optional<int> Parse(int aArgc, char** aArgv, Options& aOptions)
{
    Os::CommandLine commandLine("configurator-run",
                                "Runs the configurator headless from a script and prints one JSON line per step.");
    CLI::App& app = commandLine.Options();
    aOptions.Common.AddTo(commandLine);
    // Read into a plain string first, so that FeedsUrl stays unset unless the option was really
    // given; publication below works the same way.
    std::string feeds;
    app.add_option("--assets-url", aOptions.Run.AssetsUrl, "the content network serving the bundles")
        ->type_name("URL")
        ->required();
    app.add_option("--feeds-url", feeds, "feeds root (default: the production one)")->type_name("URL");
    app.add_flag("--fallback-feeds", aOptions.Run.FallbackFeeds, "read the catalogue from the built-in feed copies");
    app.add_option("--timeout", aOptions.Run.Timeout, "seconds a start or a bundle load may take (default 120)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    // IsMember admits just the two words, so comparing with "dealer" at the end is enough to tell
    // them apart.
    std::string userType = "user";
    std::string publication;
    app.add_option("--user-type", userType, "the account the main screen sees: user (default) or dealer")
        ->type_name("TYPE")
        ->check(CLI::IsMember({"user", "dealer"}));
    app.add_flag("--signed-in", aOptions.Run.SignedIn, "the account is signed in");
    app.add_flag("--muted", aOptions.Run.Muted, "the audio setting is off: every part sound is answered muted");
    app.add_option("--publication", publication, "the user settings' publication id (e.g. 201: DE, 114: EU)")
        ->type_name("ID");
    app.add_option("--dealer-url", aOptions.Run.DealerUrl,
                   "the dealer locator's root for dealer info (ROOT/PUBLICATION/dealer/VICINITY)")
        ->type_name("URL");
    app.add_option("script", aOptions.Script, "the script file, - for standard input")->type_name("FILE")->required();
    app.footer("A script has one step a line (# starts a comment):\n"
               "  load SKU | start | add PART | remove PART | add-bundle BUNDLE | remove-bundle BUNDLE\n"
               "  color KEY | part-color PART KEY | answer yes|no|ok | answer option PART\n"
               "  send NOTE [CATEGORY TYPE,TYPE [SELECTED-TYPE [PART]]] | state STATE [SUB]\n"
               "  swipe X1 Y1 X2 Y2 | dealer-config VICINITY [NAME...] | user-config FIRST [LAST]\n"
               "  until-note NOTE [S] (a note of the step before counts)\n"
               "  and the runner's click PATH, tap X Y, drag, frames N, wait S,\n"
               "  screenshot FILE.png, dump FILE.json, quit (screen 1280 x 720, origin bottom left)");
    const std::optional<int> status = commandLine.Parse(aArgc, aArgv);
    // The count tells an option that was given from one left out, which the string's value alone
    // could not.
    if (!status && app.count("--feeds-url") > 0) {
        aOptions.Run.FeedsUrl = feeds;
    }
    if (!status && app.count("--publication") > 0) {
        aOptions.Run.Publication = publication;
    }
    aOptions.Run.Dealer = userType == "dealer";
    return status;
}

// Gives nothing only when the file cannot be opened; an empty file or empty standard input comes
// back as an empty text.
std::optional<std::string> ReadScript(const std::string& aPath)
{
    std::ostringstream text;
    if (aPath == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(aPath, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Exit codes: 0 when every step ran, 1 when the runtime, the graphics device or the core does not
// start, 2 when the script cannot be read or loaded, 3 when the runner reports a failure. Parse
// may end the process earlier with a status of its own. Results go to standard output and this
// function's messages to standard error, so the JSON lines can be piped on their own.
int main(int aArgc, char** aArgv)
{
    Options options;
    if (const std::optional<int> status = Parse(aArgc, aArgv, options)) {
        return *status;
    }
    // Read before the runtime is started, so a wrong path fails early and cheaply.
    const std::optional<std::string> text = ReadScript(options.Script);
    if (!text) {
        std::cerr << "configurator-run: cannot read " << options.Script << "\n";
        return 2;
    }

    Engine::Runtime runtime(ApplicationOptions::DrawingRuntime(false, "Bikeloft", kWidth, kHeight));
    ConsumerRuntime::AddLayers(runtime);
    if (!options.Common.StartRuntime(runtime, "configurator-run", "configurator-run")) {
        return 1;
    }
    Engine::Screen::SetSize(kWidth, kHeight);
    // A device that is already up is kept; the headless one is started only when there is none.
    if (!Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::InitHeadless()) {
        std::cerr << "configurator-run: no headless graphics device (EGL) could be started\n";
        return 1;
    }
    ComponentTypes::RegisterAll();
    ProductShaders::Register();

    // Declared before the runner because the callbacks below hold a reference to it: locals are
    // destroyed in reverse order, so run outlives them.
    ConfiguratorRun run;
    Engine::WindowHost host;
    std::unique_ptr<Engine::ScriptRunner> runner = host.MakeRunner({
        .State = [&run] { return run.GetState(); },
        .BeforeStep = [&run](const Engine::ScriptRunner::Line& aLine) { run.BeginStep(aLine); },
        .AfterStep =
            [&run](const Engine::ScriptRunner::Line& aLine, bool aOk, const std::string& aError) {
                // dump() without an indent keeps the object on one line, and std::endl flushes it,
                // so a reader on a pipe sees each result as soon as its step ends.
                std::cout << run.EndStep(aLine, aOk, aError).dump() << std::endl;
            },
    });
    // Has to come before LoadText, which checks the lines against the steps the runner knows;
    // otherwise a line such as "load SKU" would be refused.
    run.AddSteps(*runner);
    // The whole script is read before the core starts: a line naming no step fails at once.
    if (!runner->LoadText(*text, options.Script)) {
        std::cerr << "configurator-run: " << runner->GetError() << "\n";
        return 2;
    }
    std::string error;
    if (!run.Start(options.Run, error)) {
        std::cerr << "configurator-run: " << error << "\n";
        return 1;
    }
    const bool ok = runner->Run();
    if (!ok) {
        std::cerr << "configurator-run: " << runner->GetError() << "\n";
    }
    // Reached after a failed script too, so the core is stopped before the exit code is chosen.
    run.Stop();
    return ok ? 0 : 3;
}
