#include "tests/src/reviewtool/ReviewToolFixture.h"
#include "tests/support/RunProgram.h"
#include "tools/contentstub/ContentStub.h"
#include "tools/reviewstub/ReviewStubFixtures.h"

#include "platform/render/ImageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <set>

namespace {

using namespace ReviewTesting;

// Adds the start of the program to the base fixture, whose _stub plays the review service and
// whose _dataFolder holds all that a test writes.
class ReviewToolExecutableTest : public ReviewToolTest {
protected:
    Testing::RunResult Run(std::vector<std::string> aArguments)
    {
        // These go behind the test's own arguments in every run. The data directory is a
        // subfolder, so the tool's files stay apart from the scripts, dumps and stderr.txt that
        // the tests keep beside it.
        const std::vector<std::string> common = {"--fallback-feeds",
                                                 "--data-dir",
                                                 (_dataFolder / "app").string(),
                                                 "--content",
                                                 std::string(REVIEWTOOL_SOURCE_DIR) + "/content",
                                                 "--feeds-url",
                                                 "http://127.0.0.1:9/",
                                                 "--assets-url",
                                                 "http://127.0.0.1:9/"};
        aArguments.insert(aArguments.end(), common.begin(), common.end());
        return Testing::RunProgram(std::filesystem::path(REVIEWTOOL_BINARY_DIR) /
                                       "apps/bikeloft-reviewtool/bikeloft-reviewtool",
                                   aArguments, _dataFolder / "stderr.txt");
    }

    // Gives an empty string when the file is missing, so it can be streamed into any failure
    // message.
    std::string ErrorText() const { return Os::ReadFile(_dataFolder / "stderr.txt").value_or(""); }
};

TEST_F(ReviewToolExecutableTest, RunsToLoginAndDumpsWhatItDid)
{
    const auto dumpFile = _dataFolder / "s.json";
    // With --until the tool ends by itself with code 0 once the named state is reached, and writes
    // the dump on its way out.
    const auto result = Run({"--review-url", _stub.BaseUrl(), "--until", "login", "--dump-state", dumpFile.string()});
    ASSERT_EQ(result.ExitCode, 0) << ErrorText();
    const auto dump = nlohmann::json::parse(*Os::ReadFile(dumpFile));
    // The whole list is compared, so a state added, dropped or moved on the way to the login form
    // fails here.
    EXPECT_EQ(dump["states"], nlohmann::json({"ready/default", "loadSettings/default", "loadLocalization/default",
                                              "checkLogin/default", "login/default"}));
    EXPECT_EQ(dump["bindings"]["BikeloftReviewToolNotes"].size(), 23u);
    EXPECT_EQ(dump["bindings"]["PrepareControllerCommand"].size(), 26u);
    EXPECT_EQ(dump["bindings"]["PrepareControllerCommand"][0]["command"], "ReviewTool.DestroyControllerCommand");
    EXPECT_EQ(dump["country"], "EU|en-EU");
    EXPECT_TRUE(dump["user"].is_null());
    // Without a stored token checkLogin has nothing to ask, so the form must come up before any
    // request reaches the service.
    EXPECT_TRUE(_stub.GetRequests().empty());
}

TEST_F(ReviewToolExecutableTest, AStoredTokenReachesTheManifestsAndStaysOutOfTheLog)
{
    ASSERT_TRUE(_stub.IssueToken("lead@bikeloft.com", "fixture-token-4711"));
    std::filesystem::create_directories(_dataFolder / "app" / "configs");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the tool starts.
    std::ofstream(_dataFolder / "app" / "configs" / "settings.json")
        << R"({"ID":"u-lead","Fullname":"Lena Lead","Role":"lead artist","AccessToken":"fixture-token-4711"})";
    const auto dumpFile = _dataFolder / "s.json";
    const auto result =
        Run({"--review-url", _stub.BaseUrl(), "--until", "loadManifest", "--dump-state", dumpFile.string()});
    ASSERT_EQ(result.ExitCode, 0) << ErrorText();
    const auto dump = nlohmann::json::parse(*Os::ReadFile(dumpFile));
    EXPECT_EQ(dump["user"]["id"], "u-lead");
    // The settings hold the role as one string, while the dump shows a list with one entry.
    EXPECT_EQ(dump["user"]["roles"], nlohmann::json({"lead artist"}));
    EXPECT_EQ(Os::ReadFile(dumpFile)->find("fixture-token-4711"), std::string::npos);
    const auto requests = _stub.GetRequests();
    // The stored token costs exactly one request, a login without a bearer header. Nothing else
    // may be asked of the service before loadManifest.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Path, "/api/login");
    EXPECT_FALSE(requests[0].Bearer);
    int logs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_dataFolder / "app")) {
        // Only entries whose name begins with "Logs" are searched; the configs folder beside them
        // holds the token by design and must not be counted.
        if (entry.path().filename().string().rfind("Logs", 0) != 0)
            continue;
        ++logs;
        EXPECT_EQ(Os::ReadFile(entry.path())->find("fixture-token-4711"), std::string::npos) << entry.path();
    }
    // Without this check the loop would also pass when it found no log file at all.
    EXPECT_GE(logs, 1) << "the run writes a log file";
    // Standard output and standard error are searched as well, so the token is looked for in the
    // dump, the logs and both streams.
    EXPECT_EQ(result.Output.find("fixture-token-4711"), std::string::npos);
    EXPECT_EQ(ErrorText().find("fixture-token-4711"), std::string::npos);
}

TEST_F(ReviewToolExecutableTest, ATimeOutNamesTheStateAndBadAddressesAreRefused)
{
    // With no sign-in the tool waits in the login form, which it reaches
    // well within the time allowed; the message names the state it waits in.
    auto result = Run({"--review-url", _stub.BaseUrl(), "--until", "running/sessions", "--timeout", "8"});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(ErrorText().find("still in state login/default after 8 s"), std::string::npos) << ErrorText();

    // The address is refused while the arguments are read, which ends with code 2. Code 1 stands
    // for a run that started and then failed, like the time-out above.
    result = Run({"--review-url", "http://review.invalid/", "--until", "login"});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(ErrorText().find("must use https"), std::string::npos) << ErrorText();
}

} // namespace

namespace {

TEST_F(ReviewToolExecutableTest, AScriptRunsHeadlessAndABadLineStopsItNamed)
{
    const auto script = _dataFolder / "s.txt";
    const auto dumpFile = _dataFolder / "d.json";
    const auto shot = _dataFolder / "s.png";
    // The click after quit names an object that does not exist. The step itself is a known one, so
    // the script is accepted, and code 0 shows that quit ends the run before the click is tried.
    std::ofstream(script) << "until login 30\nscreenshot " << shot.string() << "\ndump " << dumpFile.string()
                          << "\nquit\nclick UI/Nothing\n";
    auto result = Run({"--review-url", _stub.BaseUrl(), "--script", script.string(), "--size", "320x200"});
    ASSERT_EQ(result.ExitCode, 0) << ErrorText();
    const auto dump = nlohmann::json::parse(*Os::ReadFile(dumpFile));
    // A dump made by a script step keeps the tool's part under "application" and has the current
    // state beside it, while --dump-state writes "states" at the top level.
    EXPECT_EQ(dump["state"], "login/default");
    EXPECT_EQ(dump["application"]["states"].back(), "login/default");
    Render::ImageData image;
    ASSERT_TRUE(Render::ImageFile::Load(shot.string(), image));
    // The picture has the size given by --size, although no window is shown.
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 200);

    // The whole script is read first: nothing of it runs past a step nobody knows.
    std::filesystem::remove(dumpFile);
    std::ofstream(script) << "dump " << dumpFile.string() << "\n\nfly away\n";
    result = Run({"--review-url", _stub.BaseUrl(), "--script", script.string()});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(ErrorText().find(script.string() + ":3: unknown step \"fly\""), std::string::npos) << ErrorText();
    EXPECT_FALSE(std::filesystem::exists(dumpFile));

    // The state cannot be reached without a sign-in, so the short limit of 0.2 seconds is bound to
    // run out. The message repeats the step with its line number and goes on with the state the
    // tool was in.
    std::ofstream(script) << "until running/sessions 0.2\n";
    result = Run({"--review-url", _stub.BaseUrl(), "--script", script.string()});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(ErrorText().find(":1: until running/sessions 0.2: still in "), std::string::npos) << ErrorText();

    // A size needs both width and height; a single number counts as a wrong argument and gives
    // code 2.
    EXPECT_EQ(Run({"--size", "100"}).ExitCode, 2);
}

} // namespace

namespace {

// Three runs of the tool on one data folder with the built bundles served:
// a sign-in through the form, a run on the stored login, a log-out through
// the menu and a run that asks for a sign-in again.
TEST_F(ReviewToolExecutableTest, TheStoredLoginSkipsTheFormUntilTheMenusLogOut)
{
    // Lives to the end of the test, because all three runs load their bundles from it. It has to
    // be started before BaseUrl is handed to the tool.
    ContentStub content(std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "content/assetbundles");
    ASSERT_TRUE(content.Start(0));
    const auto script = _dataFolder / "s.txt";
    const auto dumpFile = _dataFolder / "d.json";
    const auto shot = _dataFolder / "sessions.png";
    // Run's common arguments point the assets at nothing; these at the stand-in.
    auto runWithContent = [&](const std::string& aSteps) {
        std::ofstream(script) << aSteps;
        return Testing::RunProgram(std::filesystem::path(REVIEWTOOL_BINARY_DIR) /
                                       "apps/bikeloft-reviewtool/bikeloft-reviewtool",
                                   {"--fallback-feeds", "--data-dir", (_dataFolder / "app").string(), "--content",
                                    std::string(REVIEWTOOL_SOURCE_DIR) + "/content", "--assets-url", content.BaseUrl(),
                                    "--review-url", _stub.BaseUrl(), "--script", script.string()},
                                   _dataFolder / "stderr.txt")
            .ExitCode;
    };
    // The frames between the steps give the view time to be built before it is typed into, and the
    // list time to be drawn before the screenshot.
    ASSERT_EQ(runWithContent("until login 60\nframes 30\n"
                             "type UI/LoginView/Panel/InputEmail admin@bikeloft.com\n"
                             "type UI/LoginView/Panel/InputPassword admin-pass\n"
                             "click UI/LoginView/Panel/LoginButton\n"
                             "until running/sessions 60\nframes 10\nscreenshot " +
                             shot.string() + "\nquit\n"),
              0)
        << ErrorText();
    Render::ImageData image;
    ASSERT_TRUE(Render::ImageFile::Load(shot.string(), image));
    // No --size is given here, so this is the tool's default size.
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    int logins = 0;
    int lists = 0;
    // Each comparison adds 0 or 1. The list only counts when it was asked for with a bearer token,
    // and both totals must be exactly 1, so a repeated request fails too. They are taken before
    // the second run adds its own requests.
    for (const auto& request : _stub.GetRequests()) {
        logins += request.Method == "POST" && request.Path == "/api/login";
        lists += request.Method == "GET" && request.Path == "/api/sessions" && request.Bearer;
    }
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(lists, 1);

    // The dump comes before the click on the log-out entry. That matters, since the log-out itself
    // leads to the login state: a login in the dumped list can only stem from the start of this
    // run.
    ASSERT_EQ(runWithContent("until running/sessions 60\nframes 5\ndump " + dumpFile.string() +
                             "\nclick UI/SessionOverviewView/TopBar/OpenMenuButton\nframes 40\n"
                             "click UI/MainMenuView/MainMenuArea/logOut\nuntil login 10\nquit\n"),
              0)
        << ErrorText();
    const auto dump = nlohmann::json::parse(*Os::ReadFile(dumpFile));
    const auto& states = dump["application"]["states"];
    EXPECT_EQ(std::find(states.begin(), states.end(), "login/default"), states.end()) << "no sign-in asked";
    // Read after the second run has ended: the log-out must have taken the token out of the stored
    // settings, not merely left the session.
    const std::string record = Os::ReadFile(_dataFolder / "app" / "configs" / "settings.json").value_or("");
    EXPECT_EQ(record.find("AccessToken"), std::string::npos) << record;

    // The third run uses the same folder and has no token left, so it has to stop at the login
    // form again.
    EXPECT_EQ(runWithContent("until login 60\nquit\n"), 0) << ErrorText();
}

// 30 sessions and a last one of 200 items: the tool opens the last session
// and its last item only by scrolling (wheel, then page keys), keeps the rows
// it builds near the window, and a drag on the item list scrolls the list
// while the camera stays; a drag on the 3D view turns it, never under the floor.
TEST_F(ReviewToolExecutableTest, LongListsScrollToTheirLastRowsAndPanelDragsLeaveTheCamera)
{
    ASSERT_TRUE(_stub.AddBulkSessions(30, 200));
    ContentStub content(std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "content/assetbundles");
    ASSERT_TRUE(content.Start(0));
    const auto dumpOf = [this](const std::string& aName) { return (_dataFolder / (aName + ".json")).string(); };
    // The points for wheel and drag are pixels in the window of 640x360 set by --size below: 320
    // 180 is its centre, x 100 lies on the item list and x 400 on the 3D view. Changing the size
    // or the layout means choosing new points. Each dump is taken after some frames, so that it
    // shows the result of the step before it.
    std::string steps = "until login 60\nframes 10\n"
                        "type UI/LoginView/Panel/InputEmail admin@bikeloft.com\n"
                        "type UI/LoginView/Panel/InputPassword admin-pass\n"
                        "click UI/LoginView/Panel/LoginButton\n"
                        "until running/sessions 60\nsettle 30\nframes 10\ndump " +
                        dumpOf("sessions") +
                        "\n"
                        // Down the list by the wheel, then the oldest session; its bike
                        // is loaded (and its camera placed) before the drags.
                        "wheel 320 180 -40\nframes 5\n"
                        "click UI/SessionOverviewView/ItemsScroll/ItemsContainer/SessionListItem-s-bulk-30\n"
                        "until running/review 30\nsettle 30\nwait 5\ndump " +
                        dumpOf("review") +
                        "\n"
                        // A vertical drag on the item list, then one on the 3D view.
                        "drag 100 75 100 325 10\nframes 10\ndump " +
                        dumpOf("panel-drag") + "\ndrag 400 100 450 350 10\nframes 10\ndump " + dumpOf("scene-drag") +
                        "\n";
    // Thirty page keys are meant to be more than enough to reach item 200. The click that follows
    // needs its row to exist, and rows are only built near the window, so too few would fail the
    // run.
    for (int i = 0; i < 30; ++i)
        steps += "key pagedown\n";
    steps += "frames 5\nclick UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-i-bulk-30-200\n"
             "frames 10\nclick UI/SessionItemListPanel/List/Header/ToggleButton\nframes 20\ndump " +
             dumpOf("last-item") + "\nquit\n";
    const auto script = _dataFolder / "s.txt";
    std::ofstream(script) << steps;
    const auto result = Testing::RunProgram(
        std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "apps/bikeloft-reviewtool/bikeloft-reviewtool",
        {"--fallback-feeds", "--data-dir", (_dataFolder / "app").string(), "--content",
         std::string(REVIEWTOOL_SOURCE_DIR) + "/content", "--assets-url", content.BaseUrl(), "--review-url",
         _stub.BaseUrl(), "--script", script.string(), "--size", "640x360"},
        _dataFolder / "stderr.txt");
    ASSERT_EQ(result.ExitCode, 0) << ErrorText();

    const auto read = [&](const std::string& aName) { return nlohmann::json::parse(*Os::ReadFile(dumpOf(aName))); };
    // The rows (objects named aPrefix...) that show a text in the dump.
    const auto countTexts = [](const nlohmann::json& aDump, const std::string& aPrefix) {
        // A set, because one row shows several texts and must be counted once.
        std::set<std::string> rows;
        for (const auto& text : aDump["texts"]) {
            const std::string path = text["path"].get<std::string>();
            // Cuts out the row's own part of the path. With the prefix "/SessionListItem-" the
            // path "UI/List/SessionListItem-s-bulk-7/Title" gives "/SessionListItem-s-bulk-7"; the
            // search for the next slash starts one character on, to skip the slash the prefix
            // begins with. When the row ends the path, no slash is found and substr stops at the
            // end of the string.
            if (const auto at = path.find(aPrefix); at != std::string::npos)
                rows.insert(path.substr(at, path.find('/', at + 1) - at));
        }
        return static_cast<int>(rows.size());
    };
    const auto sessions = read("sessions");
    const int sessionTexts = countTexts(sessions, "/SessionListItem-");
    // The lower bound shows that the list was filled at all; without it an empty list would pass
    // the upper bound.
    EXPECT_GT(sessionTexts, 3);
    EXPECT_LT(sessionTexts, 20) << "rows only near the window";
    // The slash at the end of the prefix makes the name match whole. In the check of item 1
    // further down it keeps items 10 to 19 and 100 to 199 from being taken for it.
    EXPECT_EQ(countTexts(sessions, "/SessionListItem-s-bulk-30/"), 0) << "the last row is not built at the top";

    const auto review = read("review");
    const auto panelDrag = read("panel-drag");
    const auto sceneDrag = read("scene-drag");
    // Checked first, because the later lines read yaw, pitch and position from this object.
    ASSERT_TRUE(review["application"].contains("camera")) << review["application"].dump();
    const auto& before = review["application"]["camera"];
    const auto& afterPanel = panelDrag["application"]["camera"];
    const auto& afterScene = sceneDrag["application"]["camera"];
    EXPECT_EQ(afterPanel["yaw"], before["yaw"]) << "a drag on the list turned the camera";
    EXPECT_EQ(afterPanel["pitch"], before["pitch"]);
    // Item 1 was at the top before the drag; when none of its texts are left, the list has moved
    // far enough to drop the row.
    EXPECT_EQ(countTexts(panelDrag, "/SessionItem-i-bulk-30-1/"), 0) << "the drag scrolled the list";
    EXPECT_LT(countTexts(review, "/SessionItem-"), 20) << "rows only near the window";
    // Only the yaw has to differ. The drag is mostly vertical, 250 pixels against 50 across, so it
    // pushes the pitch towards its limit, and the pitch is checked for its range instead of a
    // change.
    EXPECT_NE(afterScene["yaw"], before["yaw"]) << "a drag on the 3D view turns it";
    // The content's camera data limits the pitch to [5, 80]; the camera stays above the floor.
    EXPECT_GE(afterScene["pitch"].get<double>(), 5.0);
    EXPECT_LE(afterScene["pitch"].get<double>(), 80.0);
    EXPECT_GT(afterScene["position"][1].get<double>(), 0.0);

    const auto last = read("last-item");
    bool counter = false;
    // The counter may be any text in the dump, so all of them are searched. Entries without a
    // "text" key count as empty.
    for (const auto& text : last["texts"])
        counter = counter || text.value("text", "") == "200/200";
    EXPECT_TRUE(counter) << "the single panel counts the last item";
}

} // namespace

namespace {

// The indented lines that follow the first line holding aMarker in the
// tool's README, as written there.
std::vector<std::string> ReadmeBlock(const std::string& aMarker)
{
    // A missing README gives an empty block, which the callers catch by asserting the size before
    // they use a line.
    const std::string readme =
        Os::ReadFile(std::filesystem::path(REVIEWTOOL_SOURCE_DIR) / "apps/bikeloft-reviewtool/README.md").value_or("");
    std::vector<std::string> block;
    std::istringstream lines(readme);
    bool found = false;
    for (std::string line; std::getline(lines, line);) {
        // The line with the marker is not part of the block, and neither are plain or empty lines
        // between it and the first indented one.
        if (!found) {
            found = line.find(aMarker) != std::string::npos;
            continue;
        }
        // Four spaces mark a line of the block and are cut off. The first line without them ends
        // it, even an empty one, so a script in the README must not have blank lines inside.
        if (line.rfind("    ", 0) == 0)
            block.push_back(line.substr(4));
        else if (!block.empty())
            break;
    }
    return block;
}

// The README's sign-in script runs as it stands there, against the stand-ins,
// and its screenshot shows the filled list.
TEST_F(ReviewToolExecutableTest, TheReadmesScriptsRunAsWritten)
{
    // The marker is wording from the README, so rewording that sentence there means changing it
    // here as well.
    const std::vector<std::string> script = ReadmeBlock("A sign-in through the form");
    ASSERT_GE(script.size(), 5u);
    EXPECT_EQ(script.front(), "until login 60");
    ContentStub content(std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "content/assetbundles");
    ASSERT_TRUE(content.Start(0));
    // Both runs get this as their current folder, because the README names its files without a
    // path: s.txt is found here, and sessions.png and s.json are written here.
    const auto work = _dataFolder / "work";
    std::filesystem::create_directories(work);
    {
        // The block around the stream closes the file, so the script is complete on disk before
        // the tool reads it.
        std::ofstream file(work / "s.txt");
        for (const std::string& line : script)
            file << line << "\n";
    }
    const auto program = std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "apps/bikeloft-reviewtool/bikeloft-reviewtool";
    const auto result =
        Testing::RunProgram(program,
                            {"--fallback-feeds", "--data-dir", (_dataFolder / "app").string(), "--content",
                             std::string(REVIEWTOOL_SOURCE_DIR) + "/content", "--assets-url", content.BaseUrl(),
                             "--review-url", _stub.BaseUrl(), "--script", "s.txt"},
                            _dataFolder / "stderr.txt", work);
    ASSERT_EQ(result.ExitCode, 0) << ErrorText();
    Render::ImageData image;
    ASSERT_TRUE(Render::ImageFile::Load((work / "sessions.png").string(), image)) << "the script's screenshot";
    EXPECT_EQ(image.width, 1280);
    int lists = 0;
    for (const auto& request : _stub.GetRequests())
        lists += request.Path == "/api/sessions";
    EXPECT_EQ(lists, 1);

    // The stand-in's lines: the tool's command with the stand-in's port for P.
    const std::vector<std::string> standIn = ReadmeBlock("With the stand-in:");
    ASSERT_EQ(standIn.size(), 2u);
    EXPECT_EQ(standIn[0].rfind("reviewstub ", 0), 0u);
    std::istringstream words(standIn[1]);
    std::vector<std::string> arguments;
    for (std::string word; words >> word;)
        arguments.push_back(word == "http://127.0.0.1:P/" ? _stub.BaseUrl() : word);
    ASSERT_EQ(arguments.front(), "bikeloft-reviewtool");
    // The first word is the program's name, and RunProgram gets the program's path separately.
    arguments.erase(arguments.begin());
    // A new data folder, because the first run left a stored login in "app" that would lead this
    // one past the form.
    arguments.insert(arguments.end(), {"--data-dir", (_dataFolder / "fresh").string()});
    ASSERT_EQ(Testing::RunProgram(program, arguments, _dataFolder / "stderr.txt", work).ExitCode, 0) << ErrorText();
    EXPECT_TRUE(std::filesystem::exists(work / "s.json"));
}

// The demo script scripts/reviewtool.sh writes (the README's "Trying it")
// runs as the shell script writes it, with its run folder here, and leaves
// every screenshot it names.
TEST_F(ReviewToolExecutableTest, TheDemoScriptOfTheShellScriptRuns)
{
    const std::string shell =
        Os::ReadFile(std::filesystem::path(REVIEWTOOL_SOURCE_DIR) / "scripts/reviewtool.sh").value_or("");
    const std::string opening = "<<STEPS\n";
    const std::size_t begin = shell.find(opening);
    ASSERT_NE(begin, std::string::npos) << "the shell script writes its steps in a here-document";
    // The closing word must stand alone on its line. The opening cannot be taken for it, since
    // "<<" and not a line break comes before the word there.
    const std::size_t end = shell.find("\nSTEPS\n", begin);
    ASSERT_NE(end, std::string::npos);
    // Takes the text between the two markers. The 1 added to end keeps the line break of the last
    // step, which is also the first character of the closing marker.
    std::string steps = shell.substr(begin + opening.size(), end + 1 - begin - opening.size());
    const auto run = _dataFolder / "run";
    std::filesystem::create_directories(run);
    // Does by hand what the shell does when it writes the here-document: every "$RUN", four
    // characters long, becomes the run folder. No other variable is filled in, so one added to the
    // shell script's steps has to be handled here too.
    for (std::size_t at; (at = steps.find("$RUN")) != std::string::npos;)
        steps.replace(at, 4, run.string());
    std::ofstream(run / "review-demo.txt") << steps;
    ContentStub content(std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "content/assetbundles");
    ASSERT_TRUE(content.Start(0));
    const auto result = Testing::RunProgram(
        std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "apps/bikeloft-reviewtool/bikeloft-reviewtool",
        {"--fallback-feeds", "--data-dir", (run / "reviewtool-data").string(), "--content",
         std::string(REVIEWTOOL_SOURCE_DIR) + "/content", "--assets-url", content.BaseUrl(), "--review-url",
         _stub.BaseUrl(), "--script", (run / "review-demo.txt").string()},
        _dataFolder / "stderr.txt");
    ASSERT_EQ(result.ExitCode, 0) << ErrorText();
    // The names are those the shell script's steps write, so a screenshot renamed there must be
    // renamed in this list.
    for (const char* shot : {"review-login.png", "review-sessions.png", "review-item-1.png", "review-item-2.png",
                             "review-item-3.png", "review-feedback.png", "review-history.png"})
        EXPECT_TRUE(std::filesystem::exists(run / shot)) << shot;
    EXPECT_TRUE(std::filesystem::exists(run / "review-sessions.json"));
}

} // namespace

namespace {

TEST(ReviewStubHelp, CountsTheSessionsItServes)
{
    const auto result =
        Testing::RunProgram(std::filesystem::path(REVIEWTOOL_BINARY_DIR) / "tools/reviewstub/reviewstub", {"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    // The number is counted from the fixtures and then looked for in the help text, so a session
    // added to the fixtures must show in the help as well. The fixed 5 makes such a change a
    // deliberate one.
    const std::size_t sessions = ReviewStubFixtures::Sessions(ReviewStubFixtures::Users()).size();
    EXPECT_EQ(sessions, 5u);
    EXPECT_NE(result.Output.find(std::to_string(sessions) + " sessions"), std::string::npos) << result.Output;
}

} // namespace
