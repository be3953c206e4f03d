// Runs the configurator headless on a content network's bundles and the
// catalogue, one JSON script step at a time, and prints one JSON line per step.

#include "tools/configuratorrun/ConfiguratorRun.h"
#include "tools/configuratorrun/ConfiguratorScript.h"

#include "src/core/ComponentTypes.h"
#include "src/core/CoreRuntime.h"
#include "src/utilities/ApplicationOptions.h"
#include "src/utilities/effects/ProductShaders.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/os/AppData.h"
#include "platform/os/CommandLine.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/runtime/Runtime.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

struct Options {
    ApplicationOptions Common;
    ConfiguratorRun::Options Run;
    std::string Script;
};

std::optional<int> Parse(int aArgc, char** aArgv, Options& aOptions)
{
    Os::CommandLine commandLine("configurator-run",
                                "Runs the configurator headless from a JSON script and prints one JSON line per step.");
    CLI::App& app = commandLine.Options();
    aOptions.Common.AddTo(commandLine);
    std::string feeds;
    app.add_option("--assets-url", aOptions.Run.AssetsUrl, "the content network serving the bundles")
        ->type_name("URL")
        ->required();
    app.add_option("--feeds-url", feeds, "feeds root (default: the production one)")->type_name("URL");
    app.add_flag("--fallback-feeds", aOptions.Run.FallbackFeeds, "read the catalogue from the built-in feed copies");
    app.add_option("--timeout", aOptions.Run.Timeout, "seconds a start or a bundle load may take (default 120)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    app.add_option("script", aOptions.Script, "the script file, - for standard input")->type_name("FILE")->required();
    app.footer("A script is a JSON list of steps, each a list of texts:\n"
               "  [\"load\", SKU] [\"start\"] [\"add\", PART] [\"remove\", PART] [\"add-bundle\", BUNDLE]\n"
               "  [\"remove-bundle\", BUNDLE] [\"color\", KEY] [\"part-color\", PART, KEY]\n"
               "  [\"answer\", \"yes\"|\"no\"|\"ok\"] [\"answer\", \"option\", PART] [\"frames\", N]");
    const std::optional<int> status = commandLine.Parse(aArgc, aArgv);
    if (!status && app.count("--feeds-url") > 0) {
        aOptions.Run.FeedsUrl = feeds;
    }
    return status;
}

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

int main(int aArgc, char** aArgv)
{
    Options options;
    if (const std::optional<int> status = Parse(aArgc, aArgv, options)) {
        return *status;
    }
    const std::optional<std::string> text = ReadScript(options.Script);
    if (!text) {
        std::cerr << "configurator-run: cannot read " << options.Script << "\n";
        return 2;
    }
    std::string error;
    const auto steps = ConfiguratorScript::Parse(*text, error);
    if (!steps) {
        std::cerr << "configurator-run: " << options.Script << ": " << error << "\n";
        return 2;
    }

    Engine::Runtime runtime;
    CoreRuntime::AddLayers(runtime);
    if (!runtime.Start()) {
        std::cerr << "configurator-run: the runtime could not start\n";
        return 1;
    }
    if (options.Common.DataDir.empty()) {
        Os::AppData::SetApplicationName("configurator-run");
        Engine::Application::SetPersistentDataPath(Os::AppData::GetFolder().string());
    }
    ResourceLoader::UseInstalledContent();
    options.Common.Apply();
    Engine::Screen::SetSize(1280, 720);
    if (!Render::GraphicsDevice::IsReady() && !Render::GraphicsDevice::InitHeadless()) {
        std::cerr << "configurator-run: no headless graphics device (EGL) could be started\n";
        return 1;
    }
    ComponentTypes::RegisterAll();
    ProductShaders::Register();

    ConfiguratorRun run;
    if (!run.Start(options.Run, error)) {
        std::cerr << "configurator-run: " << error << "\n";
        return 1;
    }
    int failures = 0;
    for (const auto& step : *steps) {
        const nlohmann::json line = run.Run(step);
        failures += line.value("ok", false) ? 0 : 1;
        std::cout << line.dump() << std::endl;
    }
    run.Stop();
    return failures == 0 ? 0 : 3;
}
