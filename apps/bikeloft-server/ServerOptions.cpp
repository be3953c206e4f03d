/*
 * Turns the server's command line into settings in two stages. The library first checks single
 * values and fills members or locals; then the locals are converted and the rules between options
 * are applied. Optional members are set only when their option was really given, which leaves the
 * application data's values in force otherwise. The result is empty when the caller should go on,
 * else it is the exit status.
 */
#include "apps/bikeloft-server/ServerOptions.h"

#include "src/renderserver/RequestText.h"

#include "platform/os/CommandLine.h"
#include "platform/text/Trim.h"

#include <iostream>

std::optional<int> ServerOptions::Parse(int aArgc, const char* const* aArgv)
{
    Os::CommandLine commandLine("bikeloft-server",
                                "Serves render requests over HTTP (JSON) and writes JPEG product images.");
    CLI::App& app = commandLine.Options();
    Common.AddTo(commandLine);
    // These locals take the raw values, because a plain value cannot tell an option that was not
    // given from one given with its default. They must outlive the Parse call, which writes to
    // them.
    std::string host;
    std::string assetsUrl;
    std::string feedsUrl;
    std::string parts;
    std::filesystem::path outFile;
    int port = 0;
    app.add_option("--host", host, "address to listen on (default: the application data's, 127.0.0.1)")
        ->type_name("HOST");
    app.add_option("--port", port, "port to listen on (default: the application data's, 3000; 0 picks a free one)")
        ->type_name("N")
        ->check(Os::CommandLine::Between(0, 65535));
    app.add_option("--output", OutputDir, "folder the images are written to (default: DATA/default)")->type_name("DIR");
    app.add_option("--assets-url", assetsUrl, "assets root (default: the build environment's)")->type_name("URL");
    app.add_option("--feeds-url", feedsUrl, "feeds root (default: the build environment's)")->type_name("URL");
    app.add_flag("--fallback-feeds", FallbackFeeds, "read the catalogue from the built-in feed copies");
    app.add_option("--render-timeout", RenderTimeout, "fail a render that takes longer (default 60)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    app.add_option("--ready-timeout", ReadyTimeout, "give up when the server is not ready in time (default 600)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    app.add_flag("--quiet", Quiet, "no log lines on the console");
    // Read before the option is bound, so the environment's name acts as the default and
    // --instance overwrites it.
    Instance = RenderServerSettings::InstanceNameFromEnvironment();
    app.add_option("--instance", Instance,
                   "this instance's name, the prefix of its job ids (default: BIKELOFT_SERVER_INSTANCE)")
        ->type_name("NAME");
    // The text form allows words and numbers in one option; it is turned into a number after
    // parsing.
    std::string antiAliasing = "edge";
    app.add_option("--anti-aliasing", antiAliasing,
                   "edge (a post-process edge filter, the default), off, or 2, 4 or 8 multisample samples")
        ->type_name("edge|off|2|4|8")
        ->check(CLI::IsMember({"edge", "off", "2", "4", "8"}));
    app.add_flag("--render-once", RenderOnce, "render one image, then exit (no HTTP channel)");
    app.add_option("--bike", Request.BikeId, "with --render-once: the model")->type_name("ID");
    app.add_option("--out", outFile, "with --render-once: the image file")->type_name("FILE.jpg");
    app.add_option("--color", Request.BikeColor, "with --render-once: the colour")->type_name("KEY");
    app.add_option("--parts", parts, "with --render-once: parts, separated by commas")->type_name("A,B");
    app.add_option("--camera", Request.Camera, "with --render-once: yaw x pitch x distance, or a preset")
        ->type_name("30x45x2|PRESET");
    app.add_option("--format", Request.Format, "with --render-once: image size")->type_name("1280x720");
    app.add_option("--environment", Request.EnvironmentId, "with --render-once: the environment")->type_name("KEY");
    app.footer("One image, then exit (no HTTP channel):\n"
               "  --render-once --bike ID --out FILE.jpg [--color KEY] [--parts A,B] [--camera 30x45x2|PRESET]\n"
               "                [--format 1280x720] [--environment KEY]\n"
               "A token for requesters (a must when listening beyond 127.0.0.1) is read from BIKELOFT_SERVER_TOKEN.");

    // Nothing below has run on this path, so the optional members are still unset and the caller
    // has to leave.
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return status;
    }
    if (app.count("--host") > 0) {
        Host = host;
    }
    // Goes by the option's presence, not by its value, since 0 is a valid request. --port 0 sets
    // Port to 0, while no --port leaves it empty.
    if (app.count("--port") > 0) {
        Port = port;
    }
    if (app.count("--assets-url") > 0) {
        AssetsUrl = assetsUrl;
    }
    if (app.count("--feeds-url") > 0) {
        FeedsUrl = feedsUrl;
    }
    // Blank pieces are dropped, so "A,,B" and "A,B," both add just A and B, and an empty text adds
    // no part.
    for (const std::string& part : RequestText::Split(parts, ',')) {
        if (!Text::Trim(part).empty()) {
            Request.PartIds.push_back(part);
        }
    }
    OutFile = outFile;
    // The membership check has let through only the five listed texts, so stoi sees "2", "4" or
    // "8" and cannot throw. "off" becomes 1, a single sample.
    AntiAliasing = antiAliasing == "edge"  ? RenderServerSettings::EDGE_FILTER
                   : antiAliasing == "off" ? 1
                                           : std::stoi(antiAliasing);
    // Covers the name whichever source it came from, the environment or the option. An empty name
    // passes and means that none was set.
    if (!Instance.empty() && !RenderServerSettings::IsValidInstanceName(Instance)) {
        return commandLine.Fail("--instance \"" + Instance + "\": 1 to 32 letters, digits or _", std::cerr);
    }
    if (RenderOnce) {
        // An id of blanks only counts as not given.
        if (Text::Trim(Request.BikeId).empty()) {
            return commandLine.Fail("--render-once needs --bike ID", std::cerr);
        }
        // A path such as "images/" has no file name and would name a folder, so it is refused
        // along with an empty one.
        if (OutFile.empty() || OutFile.filename().empty()) {
            return commandLine.Fail("--render-once needs --out FILE.jpg", std::cerr);
        }
    } else if (!Request.BikeId.empty() || !OutFile.empty()) {
        // Refusing these two outside a single render keeps a forgotten --render-once from starting
        // a server instead.
        return commandLine.Fail("--bike and --out belong to --render-once", std::cerr);
    }
    return std::nullopt;
}
