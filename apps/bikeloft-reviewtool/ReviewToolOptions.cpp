/*
 * Binds each command-line option to a member of the options struct, so the defaults set there stay
 * in force for options that are not given. The library checks single values while it parses; the
 * window size is text and is taken apart afterwards. An empty result tells the caller to go on,
 * while a number is the exit status to return at once.
 */
#include "apps/bikeloft-reviewtool/ReviewToolOptions.h"

#include "platform/os/CommandLine.h"

#include <cstdio>
#include <iostream>

std::optional<int> ReviewToolOptions::Parse(int aArgc, char** aArgv)
{
    Os::CommandLine commandLine("bikeloft-reviewtool",
                                "The review tool: starts, signs in (with the stored login or the login view) and "
                                "loads the catalogue and the asset manifests; headless unless --window.");
    CLI::App& app = commandLine.Options();
    app.add_option("--frames", Frames, "frames to run without --until (default 120)")
        ->type_name("N")
        ->check(Os::CommandLine::Positive());
    app.add_option("--until", Until, "run until the application state is STATE (and SUB); exit 1 on the time-out")
        ->type_name("STATE[/SUB]");
    app.add_option("--timeout", TimeoutSeconds, "seconds --until waits (default 60)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    app.add_option("--dump-state", DumpState,
                   "write the states passed, the bindings in order, country, currency and user to FILE (JSON)")
        ->type_name("FILE");
    Common.AddTo(commandLine);
    app.add_option("--feeds-url", FeedsUrl, "base address of the content feeds")->type_name("URL");
    app.add_option("--assets-url", AssetsUrl, "base address of the asset bundles")->type_name("URL");
    app.add_option("--review-url", ReviewUrl,
                   "base address of the review service (https, or http on 127.0.0.1); \"api/\" is added")
        ->type_name("URL");
    app.add_flag("--fallback-feeds", FallbackFeeds, "read the built-in copies of the feeds");
    app.add_flag("--window", Window, "open a window and run in real time until it is closed");
    // A local text, because one option fills two numbers. Parsing writes to it through a
    // reference, so it has to live until Parse has returned.
    std::string size;
    app.add_option("--size", size, "window size (default 1280x720)")->type_name("WxH");
    app.add_option("--script", Script,
                   "run the steps of FILE (click, type, key, drag, wait, frames, until, settle, screenshot, dump, "
                   "quit)")
        ->type_name("FILE");
    // On this path some members may already be filled while the size is still unread, so the
    // caller must not use the options.
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return status;
    }
    // An empty text skips the conversion and keeps 1280 by 720. "1920x1080" puts 1920 into Width
    // and 1080 into Height; a text that is refused ends in the message and its exit status.
    if (!size.empty() && !ApplicationOptions::ParseWindowSize(size, Width, Height)) {
        return commandLine.Fail("--size wants WxH between 64x64 and 8192x8192, not \"" + size + "\"", std::cerr);
    }
    return std::nullopt;
}
