// The consumer app: headless, it runs a number of frames or until a state is
// reached and can write what it reached to a file; with --window it runs in
// a window until that is closed, and --script runs a script of steps,
// headless or in the window.

#include "src/app/ConsumerScript.h"
#include "src/app/BikeloftBehaviour.h"
#include "src/shell/campaign/DeepLinkService.h"
#include "src/app/MainScene.h"
#include "src/app/StateReport.h"
#include "src/app/instore/InStoreKiosk.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/BuildInfoVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/ComponentTypes.h"
#include "src/app/ConsumerRuntime.h"
#include "src/services/auth/AuthReplySocket.h"
#include "src/utilities/ApplicationOptions.h"
#include "src/toolkit/effects/ProductShaders.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/utilities/system/HandOverSocket.h"
#include "src/utilities/system/DesktopShare.h"
#include "src/utilities/system/IntentShare.h"
#include "src/utilities/system/UrlOpener.h"
#include "src/app/NoteLog.h"

#include "platform/audio/AudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Application.h"
#include "platform/engine/Player.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Screen.h"
#include "platform/input/Gyroscope.h"
#include "platform/input/LocationService.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowHost.h"
#include "platform/text/Ascii.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

// The optional members tell an option that was not given from one with a value, which lets the
// application's own setting stand. The location provider is a unique_ptr, so this struct can be
// moved but not copied.
struct Options {
    int Frames = 60;
    std::string Until;
    double Timeout = 60.0;
    std::filesystem::path DumpState;
    std::filesystem::path AudioOut;
    std::optional<std::string> FeedsUrl;
    std::optional<std::string> AssetsUrl;
    bool FallbackFeeds = false;
    std::optional<SERVER_ENVIRONMENT> Environment;
    bool Window = false;
    int Width = 1280;
    int Height = 720;
    std::string Script;
    bool Dev = false;
    bool Gyroscope = false;
    std::string AuthReply;
    bool Kiosk = false;
    std::optional<float> InstoreInterval;
    std::unique_ptr<Input::LocationProvider> Location;
    std::string Link;
    std::filesystem::path NoteLog;
    ApplicationOptions Common;
};

// A location service that is switched on but never gets a position.
class StuckLocation : public Input::LocationProvider {
public:
    bool IsEnabledByUser() const override { return true; }
    // Nothing in this class moves the status on from Initializing, so a caller that waits for a
    // position has to give up by its own time limit.
    void Start() override { _status = Input::LocationServiceStatus::Initializing; }
    void Stop() override { _status = Input::LocationServiceStatus::Stopped; }
    Input::LocationServiceStatus GetStatus() const override { return _status; }
    Input::LocationInfo GetLastData() const override { return {}; }

private:
    Input::LocationServiceStatus _status = Input::LocationServiceStatus::Stopped;
};

// The provider --location names; none for a text it does not know.
std::unique_ptr<Input::LocationProvider> LocationFrom(const std::string& aText)
{
    // The provider exists but reports the service as switched off by the user. That differs from a
    // null result, which means the text was not understood.
    if (aText == "off") {
        auto off = std::make_unique<Input::ScriptedLocation>();
        off->SetEnabledByUser(false);
        return off;
    }
    // The failure is armed now and shows only when the app starts the service.
    if (aText == "fail") {
        auto failing = std::make_unique<Input::ScriptedLocation>();
        failing->FailNextStart();
        return failing;
    }
    if (aText == "stuck") {
        return std::make_unique<StuckLocation>();
    }
    // What is not one of the words must be a pair of numbers, split at the first comma. In "1,2,3"
    // the second part is "2,3", which the number check refuses.
    const std::size_t comma = aText.find(',');
    if (comma == std::string::npos) {
        return nullptr;
    }
    // from_chars ignores the locale, so the decimal sign is a point everywhere. It skips no
    // leading blanks and accepts no plus sign, so "48.1, 11.5" is refused for its blank.
    auto number = [](const std::string& aPart, double aLimit) -> std::optional<double> {
        double value = 0.0;
        const char* begin = aPart.data();
        const char* end = begin + aPart.size();
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The whole part has to be used up: "11.5x" stops before the x and fails. from_chars also
        // reads "nan" and "inf"; a NaN would pass the limit test, since comparing it is always
        // false, hence isfinite.
        if (aPart.empty() || error != std::errc() || stop != end || !std::isfinite(value) || std::abs(value) > aLimit) {
            return std::nullopt;
        }
        return value;
    };
    // "48.1,11.5" has its comma at 4 and gives 48.1 and 11.5. The limits themselves are valid: 90
    // passes and 90.5 does not.
    const auto latitude = number(aText.substr(0, comma), 90.0);
    const auto longitude = number(aText.substr(comma + 1), 180.0);
    if (!latitude || !longitude) {
        return nullptr;
    }
    Input::LocationInfo place;
    place.latitude = *latitude;
    place.longitude = *longitude;
    return std::make_unique<Input::FixedLocation>(place);
}

// Works in two stages: the library fills members and locals and checks single values, then the
// rules between options are applied. Any failure gives an exit status, after which the options
// must not be used.
std::optional<int> ParseOptions(int aArgc, char** aArgv, Options& aOptions)
{
    Os::CommandLine commandLine("bikeloft", "The consumer app: headless unless --window.");
    CLI::App& app = commandLine.Options();
    app.add_option("--frames", aOptions.Frames, "frames to run without --until (default 60)")
        ->type_name("N")
        ->check(Os::CommandLine::Positive());
    app.add_option("--until", aOptions.Until, "run until this state (and sub-state) is current")
        ->type_name("STATE[/SUB]");
    app.add_option("--timeout", aOptions.Timeout, "with --until: give up after this many seconds (default 60)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    app.add_option("--dump-state", aOptions.DumpState, "write the states and registrations reached to FILE")
        ->type_name("FILE");
    app.add_option("--audio-out", aOptions.AudioOut, "keep the master mix and write it to FILE.wav at the end")
        ->type_name("FILE.wav");
    // Kept as local texts, so that the optional members are set only when the options occur and
    // only after the ending slash is ensured.
    std::string feeds;
    std::string assets;
    app.add_option("--feeds-url", feeds,
                   "feeds root, where the app-settings document is fetched (default: the build environment's); "
                   "the document's \"feedendpoint\" takes over")
        ->type_name("URL");
    app.add_option("--assets-url", assets, "assets root until the app-settings document names one (\"assetcdnurl\")")
        ->type_name("URL");
    std::string environment;
    // The check ignores case, so the spelling typed may vary; the conversion further down
    // therefore works on a lower-case copy.
    app.add_option("--environment", environment, "build environment in place of the application data's")
        ->type_name("NAME")
        ->check(CLI::IsMember({"PRODUCTION", "STAGING", "TEST"}, CLI::ignore_case));
    app.add_flag("--fallback-feeds", aOptions.FallbackFeeds,
                 "the built-in app settings and feeds, without internet check (a STAGING build still checks)");
    app.add_flag("--window", aOptions.Window, "open a window and run in real time until it is closed");
    std::string size;
    app.add_option("--size", size, "screen (window) size, default 1280x720")->type_name("WxH");
    app.add_option("--script", aOptions.Script,
                   "run the steps of FILE (tap, click, type, key, drag, pinch, wait, frames, until, resize, safearea, "
                   "pause, resume, low-memory, screenshot, dump, link, until-note, quit; send and state with --dev, "
                   "gyro with --gyroscope)")
        ->type_name("FILE")
        // Checked before the app starts, so a wrong path fails at once.
        ->check(CLI::ExistingFile);
    app.add_option("--note-log", aOptions.NoteLog, "write a JSON line per notification sent to FILE")
        ->type_name("FILE");
    app.add_flag("--dev", aOptions.Dev, "developer steps in scripts (send NAME [BODY], state STATE[/SUB] [S])");
    app.add_flag("--gyroscope", aOptions.Gyroscope,
                 "a scripted gyroscope, turned by the script's gyro RX RY [FRAMES] (else the app has none)");
    app.add_flag("--kiosk", aOptions.Kiosk, "in-store kiosk: after a time without input the attract screen starts");
    app.add_option("--instore-interval", aOptions.InstoreInterval,
                   "with --kiosk: seconds without input before the attract screen (default 120)")
        ->type_name("S")
        ->check(Os::CommandLine::Positive());
    std::string location;
    app.add_option("--location", location,
                   "the device position: a fixed place LAT,LONG, or off (switched off), fail (the service fails) "
                   "or stuck (never starts); default: no location service")
        ->type_name("LAT,LONG|off|fail|stuck");
    app.add_option("--auth-reply", aOptions.AuthReply,
                   "hand a sign-in reply of the app's scheme to the running app and exit (the desktop entry's call)")
        ->type_name("URL");
    app.add_option("--link", aOptions.Link,
                   "open a link of the app's scheme (bikeloft://open?sku=SKU): handed to the running app, which "
                   "then exits 0, else held until this start can follow it (the desktop entry's call)")
        ->type_name("URL");
    aOptions.Common.AddTo(commandLine);
    if (const std::optional<int> status = commandLine.Parse(aArgc, aArgv)) {
        return status;
    }
    // Roots are bases that paths are appended to.
    auto asRoot = [](std::string aUrl) { return aUrl.empty() || aUrl.back() == '/' ? aUrl : aUrl + "/"; };
    if (!size.empty() && !ApplicationOptions::ParseWindowSize(size, aOptions.Width, aOptions.Height)) {
        return commandLine.Fail("--size wants WxH between 64x64 and 8192x8192, not \"" + size + "\"", std::cerr);
    }
    // A run is hosted when it has a window or a script. Only such a run has a screen size, and it
    // ends by its script or window, not by a count of frames or a state.
    const bool hosted = aOptions.Window || !aOptions.Script.empty();
    // Asks whether the options were given, not for their values: --frames 60 equals the default
    // and would otherwise go unnoticed.
    if (hosted && (app.count("--until") > 0 || app.count("--frames") > 0)) {
        return commandLine.Fail("--until and --frames belong to runs without --window or --script", std::cerr);
    }
    if (app.count("--size") > 0 && !hosted) {
        return commandLine.Fail("--size belongs to --window or --script", std::cerr);
    }
    // The developer steps exist only in scripts, so the flag alone would have no effect.
    if (aOptions.Dev && aOptions.Script.empty()) {
        return commandLine.Fail("--dev belongs to --script", std::cerr);
    }
    if (aOptions.Gyroscope && aOptions.Script.empty()) {
        return commandLine.Fail("--gyroscope belongs to --script", std::cerr);
    }
    // The ending slash is added only where it is absent: "feeds" becomes "feeds/", "feeds/" stays
    // as it is, and an empty text stays empty.
    if (app.count("--feeds-url") > 0) {
        aOptions.FeedsUrl = asRoot(feeds);
    }
    if (app.count("--assets-url") > 0) {
        aOptions.AssetsUrl = asRoot(assets);
    }
    if (app.count("--environment") > 0) {
        // The membership check has left only three names, so the last branch is reached by
        // "production" alone.
        const std::string name = Text::ToLowerAscii(environment);
        aOptions.Environment = name == "staging" ? SERVER_ENVIRONMENT::STAGING
                               : name == "test"  ? SERVER_ENVIRONMENT::TEST
                                                 : SERVER_ENVIRONMENT::PRODUCTION;
    }
    // Timeout has a default and cannot show whether it was given, so the option's presence is
    // asked for.
    if (app.count("--timeout") > 0 && aOptions.Until.empty()) {
        return commandLine.Fail("--timeout belongs to --until", std::cerr);
    }
    // An empty half could never be meant as a state: "/Home" and "Home/" are refused, "Home" and
    // "Home/CityOverview" pass. front and back need a text that is not empty, so that is tested
    // first.
    if (!aOptions.Until.empty() && (aOptions.Until.front() == '/' || aOptions.Until.back() == '/')) {
        return commandLine.Fail("--until needs STATE or STATE/SUB", std::cerr);
    }
    // Without the option the provider stays null and main installs none. With it, null can only
    // mean a text that was not understood.
    if (app.count("--location") > 0) {
        aOptions.Location = LocationFrom(location);
        if (!aOptions.Location) {
            return commandLine.Fail("--location wants LAT,LONG (degrees), off, fail or stuck, not \"" + location + "\"",
                                    std::cerr);
        }
    }
    // Checked here, before the link is handed to a running app or kept for this start, so both
    // ways get only accepted links.
    if (app.count("--link") > 0) {
        std::string why;
        if (!DeepLinkService::IsAcceptable(aOptions.Link, &why)) {
            return commandLine.Fail("--link: the link is refused: " + why, std::cerr);
        }
    }
    return std::nullopt;
}

// Used by the sending and by the listening side, so both agree on the name, the length limit and
// the test for a link. The lambda is needed because IsAcceptable also has a parameter for the
// reason.
HandOverSocket MakeLinkSocket()
{
    return HandOverSocket(DeepLinkService::SOCKET_NAME, "a link", DeepLinkService::MAX_LINK,
                          [](const std::string& aUrl) { return DeepLinkService::IsAcceptable(aUrl); });
}

// Takes the text by value, so the coroutine's frame owns a copy and does not depend on the
// caller's string while it is suspended.
Engine::Routine DeliverLink(std::string aUrl)
{
    DeepLinkService::Instance().Receive(aUrl);
    co_return;
}

// "Home" matches any sub-state of Home; "Home/CityOverview" only that one.
bool Reached(const std::string& aCurrent, const std::string& aWanted)
{
    // A wanted text with a slash must match in full. Otherwise the current state is cut at its
    // slash: "Home/CityOverview" is cut at 4 and gives "Home". Without a slash find returns npos,
    // and substr keeps the whole text.
    if (aWanted.find('/') != std::string::npos) {
        return aCurrent == aWanted;
    }
    return aCurrent.substr(0, aCurrent.find('/')) == aWanted;
}

} // namespace

int main(int aArgc, char** aArgv)
{
    Options options;
    if (const std::optional<int> status = ParseOptions(aArgc, aArgv, options)) {
        return *status;
    }
    // This start is only a messenger: it hands the reply to the running app and ends before audio,
    // the runtime or a window is set up.
    if (!options.AuthReply.empty()) {
        // The reply carries the sign-in code: it is never printed.
        std::string error;
        if (!AuthReplySocket::Send(options.AuthReply, &error)) {
            std::cerr << "bikeloft: " << error << "\n";
            return 1;
        }
        return 0;
    }
    if (!options.Link.empty()) {
        std::string error;
        // A failed send is not an error here, so its text is not printed; this start then becomes
        // the app that follows the link.
        if (MakeLinkSocket().Send(options.Link, &error)) {
            return 0;
        }
        // No app runs: this start follows the link itself.
        DeepLinkService::Instance().Receive(options.Link);
    }
    // Headless: the null device mixes each frame's time, so the kept mix
    // follows game time exactly. A window plays through SDL.
    Audio::AudioOutput::Configure(
        {options.Window ? Audio::AudioOutput::Device::Sdl : Audio::AudioOutput::Device::Null, options.AudioOut});
    // The same rule that ParseOptions used for its checks. A script without a window also gets the
    // drawing runtime, so that it can take screenshots.
    const bool hosted = options.Window || !options.Script.empty();
    Engine::Runtime runtime(
        hosted ? ApplicationOptions::DrawingRuntime(options.Window, "Bikeloft", options.Width, options.Height)
               : Engine::Runtime::Options{});
    // The app's layers are added before StartRuntime, which starts the runtime they belong to.
    ConsumerRuntime::AddLayers(runtime);
    if (!options.Common.StartRuntime(runtime, "bikeloft")) {
        return 1;
    }
    // Set before the application object exists, so the app finds the scripted device from its
    // first frame on.
    if (options.Gyroscope) {
        Input::Gyroscope::SetProvider(std::make_unique<Input::ScriptedGyroscope>());
    }
    // The desktop has no share sheet: shared images go through the outbox.
    IntentShare::SetShareSheet(&DesktopShare::OpenSheet);
    if (!options.Window) {
        // Nobody could see a browser: the addresses the app opens are written down.
        UrlOpener::SetRecordFile(std::filesystem::path(Engine::Application::GetPersistentDataPath()) /
                                 "opened-urls.txt");
        // Nor a mail client or file manager: the hand-overs too.
        DesktopShare::SetRecordHandOvers(true);
    }
    // Done before any scene or application object is created, so that components and shaders are
    // registered when those are built.
    ComponentTypes::RegisterAll();
    ProductShaders::Register();
    if (hosted) {
        // The window opens at this size; its later changes come as events.
        Engine::Screen::SetSize(options.Width, options.Height);
        // The desktop stands in for a device of the design density, so the
        // UI keeps the size it was drawn for.
        Engine::Screen::SetDpi(DPIUtility::DESIGN_DPI);
        Bikeloft::MainScene::Create();
    }

    // The scene flags are read when the behaviour wakes: set them while its
    // object is inactive.
    // The facade before the first frame, so that the log sees the start-up.
    std::unique_ptr<NoteLog> noteLog;
    // Asking for the instance here creates or fetches the facade before the behaviour exists. The
    // log stays in this scope until main returns, so it also covers the tear-down.
    if (!options.NoteLog.empty()) {
        noteLog = std::make_unique<NoteLog>(*ApplicationFacade::GetInstance(), options.NoteLog);
        // A log that cannot be written ends the run at once, before the application object exists,
        // instead of leaving the user with an empty record.
        if (!noteLog->IsOpen()) {
            std::cerr << "bikeloft: cannot write the note log " << options.NoteLog.string() << "\n";
            return 1;
        }
    }

    // Moves the provider into the service; options.Location is null from here on.
    if (options.Location) {
        Input::LocationService::SetProvider(std::move(options.Location));
    }
    // Both calls are static and are made before the behaviour is created. An interval that was not
    // given is passed on as empty, which leaves the default in force.
    Bikeloft::InStoreKiosk::SetEnabled(options.Kiosk);
    Bikeloft::InStoreKiosk::SetIntervalOverride(options.InstoreInterval);
    Engine::GameObject* root = Engine::GameObject::Create("Application");
    // Keeps the behaviour from waking as soon as it is added; the four fields below are filled
    // first, and SetActive(true) then lets it start with them.
    root->SetActive(false);
    auto* behaviour = root->AddComponent<BikeloftBehaviour>();
    behaviour->ForceFallbackFeeds = options.FallbackFeeds;
    behaviour->Environment = options.Environment;
    behaviour->FeedsUrl = options.FeedsUrl;
    behaviour->AssetsUrl = options.AssetsUrl;
    root->SetActive(true);

    // The first frame of the run. It happens in every mode, and the loop for --frames counts it.
    Engine::Player::Step();
    ApplicationFacade* facade = behaviour->GetFacade();
    // Everything below needs the facade, so a behaviour without one ends the run here.
    if (!facade) {
        std::cerr << "bikeloft: the application did not start\n";
        return 1;
    }

    // A second start hands its link over; it reaches the app on the main thread.
    HandOverSocket linkSocket = MakeLinkSocket();
    std::string listenError;
    // An empty path means that there is no place for a socket, and listening is skipped without a
    // message. A failed Listen only prints a warning: the app runs on but takes no links from
    // later starts.
    if (!linkSocket.GetPath().empty() &&
        !linkSocket.Listen(
            [behaviour](const std::string& aUrl) {
                // The callback does not follow the link itself but starts a coroutine on the
                // behaviour. The text is captured by value, because the factory may run after the
                // callback's reference has ended.
                behaviour->StartSafeCoroutine(Engine::RoutineFactory([aUrl] { return DeliverLink(aUrl); }));
            },
            &listenError)) {
        std::cerr << "bikeloft: links of a second start are not taken: " << listenError << "\n";
    }

    int exitCode = 0;
    if (hosted) {
        Engine::WindowHost host;
        // The hooks and all extra steps are set up before the script runs, since it can use only
        // steps the runner knows.
        std::unique_ptr<Engine::ScriptRunner> runner = host.MakeRunner(ConsumerScript::Hooks(*facade));
        ConsumerScript::AddLinkStep(*runner);
        ConsumerScript::AddNoteSteps(*runner, *facade);
        // The steps that send notifications and force states stay out of ordinary scripts;
        // ParseOptions has made sure that --dev comes with a script.
        if (options.Dev) {
            ConsumerScript::AddSendStep(*runner, *facade);
            ConsumerScript::AddStateStep(*runner, *facade);
            ConsumerScript::AddBrowseStep(*runner);
        }
        if (!options.Script.empty()) {
            exitCode = host.RunScript(*runner, options.Script);
        } else {
            host.RunUntilQuit();
        }
    } else if (options.Until.empty()) {
        // Starts at 1 because one frame has already run: --frames 60 runs 59 more here, and
        // --frames 1 runs none.
        for (int frame = 1; frame < options.Frames; ++frame) {
            Engine::Player::Step();
        }
    } else {
        // States such as "Start" are current only inside a frame: every
        // announcement counts, not just the state a frame ends in.
        bool reached = Reached(StateReport::CurrentState(*facade), options.Until);
        // The first frame ran before this listener existed, which is why the flag starts from the
        // current state. The callback refers to two locals, so it has to be removed before they go
        // out of scope.
        const int listener = facade->AddSendListener([&reached, &options](const Mvc::Notification& aNote) {
            if (aNote.GetName() != BikeloftNotes::APPLICATION_STATE_UPDATED) {
                return;
            }
            // A notification whose body is another kind of record does not count as an
            // announcement.
            if (const auto state = aNote.GetBody().Record<Bikeloft::AppStateVO>()) {
                // Once true, the flag stays true, even when the app moves on within the same
                // frame. An empty sub-state gives a text such as "Start/", which is cut at the
                // slash and still matches "Start".
                reached = reached || Reached(state->State + "/" + state->SubState, options.Until);
            }
        });
        // No cast is needed: the deadline keeps its floating-point seconds, and the clock's time
        // can be compared with it directly.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.Timeout);
        // The deadline is looked at only between frames, so a long frame can overrun it; a state
        // reached in that frame still counts.
        while (!reached && std::chrono::steady_clock::now() < deadline) {
            Engine::Player::Step();
        }
        // Removed before the final tear-down frame, whose notifications should no longer change
        // the result.
        facade->RemoveSendListener(listener);
        if (!reached) {
            std::cerr << "bikeloft: " << options.Until << " not reached within " << options.Timeout
                      << " s; the last state was " << StateReport::CurrentState(*facade) << "\n";
            exitCode = 1;
        }
    }
    // The report reads the facade, so it is written while the application object still exists. It
    // is written after a time-out too, when it shows how far the run came.
    if (!options.DumpState.empty()) {
        std::string error;
        if (!Os::WriteFileAtomic(options.DumpState, StateReport::ToJson(*facade), &error)) {
            std::cerr << "bikeloft: " << options.DumpState.string() << " not written: " << error << "\n";
            exitCode = 1;
        }
    }
    // The capture was requested in Configure at the start. It is written before the tear-down
    // frame, so that frame is not part of the file.
    if (!options.AudioOut.empty()) {
        std::string error;
        if (!Audio::AudioOutput::WriteCapture(error)) {
            std::cerr << "bikeloft: " << options.AudioOut.string() << " not written: " << error << "\n";
            exitCode = 1;
        }
    }
    // Closed before the root is destroyed, because the listening callback holds a plain pointer to
    // the behaviour; a link that arrived later would use an object that has gone.
    linkSocket.Close();
    // One more frame follows while the runtime is still alive, so the engine can finish the
    // removal before main's locals are destroyed.
    Engine::Destroy(root);
    Engine::Player::Step();
    return exitCode;
}
