/*
 * Runs the app as a separate process on short step scripts, then checks its exit code, its error
 * text and the dumps and screenshots it wrote. The fixture tests hand a script to Run, let its
 * dump steps write to paths made by In, and read them back with Dump once the process has ended. A
 * script that fails gives exit code 1 and an error that Errors returns. The ConsumerScriptBody
 * tests start no process: they call the parser that turns a step's text into a notification body
 * directly.
 */
#include "src/app/ConsumerScript.h"
#include "tests/support/AppRunTest.h"

#include "src/services/SaveConfigurationParams.h"

#include "platform/mvc/Body.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// `bikeloft --script` as users run it, against the content stand-in serving
// the demo tree, so the start reaches the city without a message box.
class ConsumerScriptRunTest : public Testing::AppRunTest {
protected:
    ConsumerScriptRunTest() : AppRunTest("bikeloft-script") {}

    void SetUpRun() override { MakeReturningUserData(); }

    // With no extra arguments the program runs as for an ordinary user; tests that use send or
    // state have to pass --dev.
    Testing::RunResult Run(const std::string& aScript, std::vector<std::string> aArguments = {})
    {
        return RunScript(aScript, std::move(aArguments));
    }

    // The ids of the visible app buttons, in the dump's order.
    static std::vector<std::string> AppButtons(const nlohmann::json& aDump)
    {
        std::vector<std::string> ids;
        for (const auto& button : aDump["buttons"]) {
            const std::string path = button["path"];
            if (path.rfind("UI/AppButtonsView/", 0) == 0) {
                // The id is what follows the last slash: "UI/AppButtonsView/menu" gives "menu".
                ids.push_back(path.substr(path.rfind('/') + 1));
            }
        }
        return ids;
    }

    // Compares whole names, so a part of a view's name does not find it.
    static bool Shows(const nlohmann::json& aDump, const std::string& aView)
    {
        const auto& views = aDump["views"];
        return std::find(views.begin(), views.end(), aView) != views.end();
    }

    // Gives the message of the StandInView, or an empty string when the dump has no such text. A
    // check against "" therefore means that no message shows.
    static std::string FirstText(const nlohmann::json& aDump)
    {
        for (const auto& text : aDump["texts"]) {
            if (std::string(text["path"]) == "UI/StandInView/Message") {
                return text["text"];
            }
        }
        return "";
    }

    // Gives the full path in the test's folder, so the program writes a dump to the place where
    // Dump later looks for it.
    std::string In(const std::string& aName) const { return (_folder / aName).string(); }
};

TEST_F(ConsumerScriptRunTest, MenuBlockerSegmentAndBackWalkThroughTheStandIns)
{
    // The number after until and until-note is a limit in seconds; the wait ends as soon as the
    // state or note arrives. Clicks follow such waits because a button has to be there before it
    // can be pressed. The two environmentLoaded steps take two sendings in turn, the city's and
    // then the showroom's, so the dump after them shows the showroom.
    const auto run = Run("until Home/CityOverview 60\n"
                         // The camera's flight to the overview.
                         "until-note moveToComplete 60\n"
                         "dump " +
                             In("home.json") +
                             "\n"
                             "click UI/AppButtonsView/menu\n"
                             "dump " +
                             In("menu.json") +
                             "\n"
                             "click UI/BlockerView/CloseButton\n"
                             "dump " +
                             In("closed.json") +
                             "\n"
                             // The segment buttons come back one after the other.
                             "wait 1\n"
                             "click WorldMapView_UI/Screen Space UI Canvas/Segment Buttons/Circuita\n"
                             // The camera flies to the segment's carousel; the carousel is not built yet, so
                             // the entry is sent.
                             "until Home/CityCarousel 60\n"
                             "until-note moveToComplete 60\n"
                             "send onEnterClick\n"
                             // The showroom's scene comes in behind the blackout (the city's was the first).
                             "until-note environmentLoaded 10\n"
                             "until-note environmentLoaded 60\n"
                             "wait 1\n"
                             "dump " +
                             In("select.json") +
                             "\n"
                             "click UI/AppButtonsView/back\n"
                             "until Home/CityCarousel 60\n"
                             "dump " +
                             In("back.json") +
                             "\n"
                             "quit\n",
                         {"--dev"});
    // Stops the test here, since the dumps may be missing or incomplete when the script did not
    // reach its end.
    ASSERT_EQ(run.ExitCode, 0) << Errors();

    const auto home = Dump("home.json");
    EXPECT_EQ(home["state"], "Home/CityOverview");
    EXPECT_EQ(FirstText(home), "") << "the city shows, only the segment buttons stand in";
    EXPECT_EQ(AppButtons(home), (std::vector<std::string>{"menu", "login"}));
    EXPECT_FALSE(Shows(home, "BlockerView"));

    const auto menu = Dump("menu.json");
    // Opening the menu takes the app buttons away and puts the blocker up; the click on the
    // blocker's CloseButton, checked in the next dump, reverses both.
    EXPECT_TRUE(AppButtons(menu).empty());
    EXPECT_TRUE(Shows(menu, "BlockerView"));
    EXPECT_EQ(FirstText(menu), "") << "the main menu shows its own states";
    EXPECT_TRUE(Shows(menu, "MainMenu"));

    const auto closed = Dump("closed.json");
    EXPECT_EQ(AppButtons(closed), (std::vector<std::string>{"menu", "login"}));
    EXPECT_FALSE(Shows(closed, "BlockerView"));

    const auto select = Dump("select.json");
    EXPECT_EQ(select["state"], "BikeSelect/default");
    // The segment is the one whose button was clicked in the city.
    EXPECT_EQ(select["application"]["segment"], "Circuita");
    EXPECT_TRUE(Shows(select, "BikeSelectView")) << "bike select stands in no more";
    EXPECT_FALSE(Shows(select, "StandInView"));
    // The list is compared in the dump's order, so a button that is added, missing or moved fails
    // here.
    EXPECT_EQ(AppButtons(select), (std::vector<std::string>{"back", "menu", "overview"}));

    // Back reloads the city and reopens the carousel of the segment left.
    EXPECT_EQ(Dump("back.json")["state"], "Home/CityCarousel");
}

TEST_F(ConsumerScriptRunTest, SendIsForDevelopersOnlyAndABadLineNamesItself)
{
    EXPECT_EQ(Run("until Home/CityOverview 60\nsend Bikeloft.ShowMenuButton false\n").ExitCode, 1);
    EXPECT_NE(Errors().find("s.txt:2: unknown step \"send\""), std::string::npos) << Errors();

    // The same send with --dev reaches the app: the menu button goes and only "login" is left.
    const auto sent = Run("until Home/CityOverview 60\n"
                          "send Bikeloft.ShowMenuButton false\n"
                          "dump " +
                              In("sent.json") + "\nquit\n",
                          {"--dev"});
    ASSERT_EQ(sent.ExitCode, 0) << Errors();
    EXPECT_EQ(AppButtons(Dump("sent.json")), (std::vector<std::string>{"login"}));

    // The tap step is known without --dev, so the complaint is about its arguments and not its
    // name.
    EXPECT_EQ(Run("until Home/CityOverview 60\ntap 10\n").ExitCode, 1);
    EXPECT_NE(Errors().find("s.txt:2: tap 10: \"tap\" takes 2 argument(s), not 1"), std::string::npos) << Errors();
}

// until-note takes the sendings of a name in order, so one sent before the
// step counts; skip-notes takes those sent so far, and only a later one ends
// the wait.
TEST_F(ConsumerScriptRunTest, SkipNotesLeavesUntilNoteTheLaterSendingsOnly)
{
    const std::string hide = "until Home/CityOverview 60\nsend Bikeloft.ShowMenuButton false\n";
    EXPECT_EQ(Run(hide + "until-note Bikeloft.ShowMenuButton 1\nquit\n", {"--dev"}).ExitCode, 0) << Errors();

    EXPECT_EQ(
        Run(hide + "skip-notes Bikeloft.ShowMenuButton\nuntil-note Bikeloft.ShowMenuButton 1\n", {"--dev"}).ExitCode,
        1);
    EXPECT_NE(Errors().find("s.txt:4: until-note Bikeloft.ShowMenuButton 1: no Bikeloft.ShowMenuButton after 1 s"),
              std::string::npos)
        << Errors();

    // A second sending after skip-notes is a later one, so the same wait now succeeds.
    EXPECT_EQ(Run(hide + "skip-notes Bikeloft.ShowMenuButton\nsend Bikeloft.ShowMenuButton true\n"
                         "until-note Bikeloft.ShowMenuButton 1\nquit\n",
                  {"--dev"})
                  .ExitCode,
              0)
        << Errors();

    // A step without its argument is answered with its usage.
    EXPECT_EQ(Run("skip-notes\n", {"--dev"}).ExitCode, 1);
    EXPECT_NE(Errors().find("\"skip-notes\" takes NAME"), std::string::npos) << Errors();
}

// "state" asks as a screen would and waits for the state; developers only.
TEST_F(ConsumerScriptRunTest, StateAsksForAStateAndWaitsUntilItIsCurrent)
{
    // Like send, the step is unknown without --dev.
    EXPECT_EQ(Run("until Home/CityOverview 60\nstate BikeSelect\n").ExitCode, 1);
    EXPECT_NE(Errors().find("s.txt:2: unknown step \"state\""), std::string::npos) << Errors();

    // A state given without a sub-state means its default, so "BikeSelect" is reached as
    // "BikeSelect/default". The limit in seconds may be left out, as the second state step does.
    // The segment is requested first because both screens show that segment's bikes.
    const auto run = Run("until Home/CityOverview 60\n"
                         "send Bikeloft.RequestChangeSegment VINTARO\n"
                         "state BikeSelect 60\n"
                         "dump " +
                             In("select.json") + "\nstate Bikeloft/default\ndump " + In("garage.json") + "\nquit\n",
                         {"--dev"});
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    const auto select = Dump("select.json");
    EXPECT_EQ(select["state"], "BikeSelect/default");
    // The bike selection shows the segment's last model first: not stored yet, its download is offered.
    std::string configure;
    // Finds the label by its full path; if the button is not in the dump, the string stays empty
    // and the check below fails.
    for (const auto& text : select["texts"]) {
        if (text["path"] == "UI/BikeSelectView/SafeAreaContainer/ConfigureButton/Label") {
            configure = text["text"];
        }
    }
    EXPECT_EQ(configure, "DOWNLOAD\nVintaro 1250 Cruiser");
    const auto garage = Dump("garage.json");
    EXPECT_EQ(garage["state"], "Bikeloft/default");
    EXPECT_EQ(garage["application"]["garage"]["segment"], "Vintaro");
    EXPECT_EQ(garage["application"]["garage"]["offlineQueue"], 0);
    // The garage frames the bike with its own preset.
    EXPECT_EQ(garage["application"]["garage"]["camera"]["view"], "bikeLoft");

    // The word after the state has to be a number, so a wrong one is reported by name instead of
    // being taken as a default limit.
    EXPECT_EQ(Run("until Home/CityOverview 60\nstate BikeSelect soon\n", {"--dev"}).ExitCode, 1);
    EXPECT_NE(Errors().find("\"soon\" is not a number of seconds"), std::string::npos) << Errors();
}

// A real window on a virtual display: the screenshots take the window's
// sizes and the buttons follow each size.
TEST_F(ConsumerScriptRunTest, AWindowResizedByTheScriptIsCapturedAtEachSize)
{
    const fs::path xvfb = "/usr/bin/xvfb-run";
    // The test needs a virtual display, so a machine without the tool skips it instead of failing.
    if (!fs::exists(xvfb)) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    // Each size gets a screenshot and a dump before the next step changes it. The unnamed stream
    // is closed at the end of the statement, so the script is complete on disk when the program
    // starts.
    std::ofstream(_folder / "s.txt") << "until Home/CityOverview 60\n"
                                     << "screenshot " << In("a.png") << "\ndump " << In("a.json") << "\n"
                                     << "resize 1024 768\n"
                                     << "screenshot " << In("b.png") << "\ndump " << In("b.json") << "\nquit\n";
    // Calls RunProgram directly because xvfb-run is the program started here and the app is one of
    // its arguments. The -a option picks a free display number, so runs side by side do not
    // collide, and -s sets the screen to 1280x720 in 24-bit colour, the size expected of the first
    // screenshot.
    const auto run = Testing::RunProgram(xvfb,
                                         {"-a", "-s", "-screen 0 1280x720x24", _program.string(), "--window",
                                          "--script", In("s.txt"), "--data-dir", In("data"), "--feeds-url",
                                          _stub->BaseUrl(), "--assets-url", _stub->BaseUrl()},
                                         _folder / "stderr.txt");
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    struct Case {
        const char* image;
        const char* dump;
        int width;
        int height;
    };
    // The first pair was taken before the resize step, the second after it.
    for (const Case test : {Case{"a.png", "a.json", 1280, 720}, Case{"b.png", "b.json", 1024, 768}}) {
        SCOPED_TRACE(test.image);
        // The PNG header holds the size.
        const std::string png = Os::ReadFile(_folder / test.image).value_or("");
        // A PNG starts with an 8-byte signature, then the 4-byte length and 4-byte type of its
        // header chunk. Width follows at offset 16 and height at 20, so the reads below go up to
        // byte 23.
        ASSERT_GT(png.size(), 24u);
        // Joins four bytes, highest first: 00 00 05 00 gives 5 * 256 = 1280. The casts matter
        // where char is signed, as a byte of 0x80 or more would otherwise turn negative and spoil
        // the higher bits.
        const auto at = [&png](std::size_t aOffset) {
            return (static_cast<unsigned char>(png[aOffset]) << 24) |
                   (static_cast<unsigned char>(png[aOffset + 1]) << 16) |
                   (static_cast<unsigned char>(png[aOffset + 2]) << 8) | static_cast<unsigned char>(png[aOffset + 3]);
        };
        EXPECT_EQ(at(16), static_cast<unsigned>(test.width));
        EXPECT_EQ(at(20), static_cast<unsigned>(test.height));
        const auto dump = Dump(test.dump);
        EXPECT_EQ(FirstText(dump), "");
        for (const auto& button : dump["buttons"]) {
            const std::string path = button["path"];
            // Other views' buttons have no fixed place at the top, so only the app buttons are
            // measured.
            if (path.rfind("UI/AppButtonsView/", 0) != 0) {
                continue;
            }
            // Menu at the top left, sign-in at the top right of this size.
            const float x = button["rect"]["x"];
            const float y = button["rect"]["y"];
            // The rect's y counts upwards from the bottom edge, so the top of the window has the
            // large values: above 576 at a height of 720, above 614.4 at 768.
            EXPECT_GT(y, test.height * 0.8f) << path;
            if (path.ends_with("/menu")) {
                // The left quarter ends at 320 for a width of 1280 and at 256 for 1024.
                EXPECT_LT(x, test.width * 0.25f);
            } else if (path.ends_with("/login")) {
                // The right quarter starts at 960 for a width of 1280 and at 768 for 1024. A
                // button left at its old place after the resize could lie outside the new width,
                // which the next check catches.
                EXPECT_GT(x, test.width * 0.75f);
                EXPECT_LT(x, test.width);
            }
        }
        // Also makes sure that the loop above measured both buttons and did not pass over an empty
        // list.
        EXPECT_EQ(AppButtons(dump), (std::vector<std::string>{"menu", "login"}));
    }
}

TEST(ConsumerScriptBody, JsonTextsBecomeTypedBodies)
{
    // The text decides the type: nothing gives no body, a whole number an int, a number with a
    // fraction a float. Quotes around a text are removed, and words that are not JSON are kept as
    // they stand.
    EXPECT_TRUE(ConsumerScript::BodyOf("").IsNone());
    EXPECT_TRUE(ConsumerScript::BodyOf("true").Is<bool>());
    EXPECT_EQ(*ConsumerScript::BodyOf("3").As<int>(), 3);
    EXPECT_FLOAT_EQ(*ConsumerScript::BodyOf("2.5").As<float>(), 2.5f);
    EXPECT_EQ(*ConsumerScript::BodyOf("\"Home\"").As<std::string>(), "Home");
    EXPECT_EQ(*ConsumerScript::BodyOf("plain words").As<std::string>(), "plain words");
    // An object stays a JSON document. The body is kept in a variable while the pointer from As is
    // in use, and the pointer is checked before it is read.
    const Mvc::Body body = ConsumerScript::BodyOf("{\"clip\": \"A\", \"loop\": true}");
    const nlohmann::json* document = body.As<nlohmann::json>();
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["clip"], "A");
}

// BodyFor chooses the reading by the note's name, so the same text can mean different things for
// different notes. It returns true with the body filled, or false with a message in the error
// string.
TEST(ConsumerScriptBody, RecordNotesTakeTheirRecordFromJson)
{
    struct Case {
        const char* name;
        const char* text;
        const char* described; // the notification line's body, or the error
        bool ok;
    };
    // Enum bodies print as numbers: VINTARO as 0, Circuita as 2, the file state PLAY as 2. A
    // segment may be given by its enum name or its display name. A state may be written
    // "BikeSelect/default" or as an object, where a missing sub-state becomes "default". Refused
    // entries cover a missing field, an unknown name and a number out of range, such as 6 for a
    // save action that ends at 5.
    const Case cases[] = {
        {"CoreNotes.PlaySound", "CONFIGURATOR_GENERIC", "CONFIGURATOR_GENERIC", true},
        {"Bikeloft.CrossfadeSound", R"({"sndName": "MUSIC_VINTARO", "channel": "Music", "channelLevel": 0})",
         "MUSIC_VINTARO", true},
        {"CoreNotes.PlaySound", R"({"channel": "Music"})", "a sound wants \"NAME\" or {\"sndName\": ...}", false},
        {"CoreNotes.RequestAudioFileState", R"({"name": "snd_engine_vn700", "state": "PLAY"})", "snd_engine_vn700 2",
         true},
        {"CoreNotes.RequestAudioFileState", R"({"name": "x", "state": "LOUD"})",
         "no sound file state is named \"LOUD\"", false},
        {"Bikeloft.RequestChangeSegment", "VINTARO", "0", true},
        {"Bikeloft.RequestChangeSegment", "\"Circuita\"", "2", true},
        {"Bikeloft.RequestChangeSegment", "11", "no segment is named 11", false},
        {"Bikeloft.RequestApplicationStateChange", "BikeSelect/default", "BikeSelect:default", true},
        {"Bikeloft.RequestApplicationStateChange", R"({"state": "Home"})", "Home:default", true},
        {"Bikeloft.ReqMenuStateChange", "Open", "0", true},
        {"Bikeloft.ReqMenuStateChange", "9", "no menu state is named 9", false},
        {"Bikeloft.DeviceAuthorizationReceived", R"({"userCode": "QX-42", "verificationUrl": "https://b.test/d"})",
         "DeviceAuthorizationResponseParams(https://b.test/d)", true},
        {"Bikeloft.DeviceAuthorizationReceived", R"({"userCode": "QX-42"})",
         "a device answer wants {\"userCode\": TEXT, \"verificationUrl\": TEXT}", false},
        {"Bikeloft.ConfigRequestSave", "6",
         "a save wants an action 0..5 or GARAGE, SHARE, MAIL, MAIL_BACK, TRANSFER_CODE, CONTACT_A_DEALER, not 6",
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name) + " " + test.text);
        Mvc::Body body;
        std::string error;
        ASSERT_EQ(ConsumerScript::BodyFor(test.name, test.text, body, error), test.ok) << error;
        // The result is known to match by now, so the body's text is compared on success and the
        // error on refusal.
        EXPECT_EQ(test.ok ? body.ToString() : error, test.described);
    }
    // A save of the configurator's current configuration, by action name or number.
    for (const auto& [text, action] :
         {std::pair{"SHARE", SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_SHARE},
          std::pair{"5", SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_CONTACT_A_DEALER}}) {
        Mvc::Body save;
        std::string saveError;
        ASSERT_TRUE(ConsumerScript::BodyFor("Bikeloft.ConfigRequestSave", text, save, saveError)) << saveError;
        const auto params = save.Record<SaveConfigurationParams>();
        ASSERT_TRUE(params);
        EXPECT_EQ(params->SaveAction, action);
        // The record carries the action alone, with no configuration attached.
        EXPECT_FALSE(params->ModelConfigVO);
    }
    // Any other note keeps the untyped reading.
    Mvc::Body list;
    std::string error;
    ASSERT_TRUE(ConsumerScript::BodyFor("Bikeloft.SetAvailableSegments", R"(["Vintaro", "SX"])", list, error));
    // A list of texts becomes a vector of strings, not a JSON document as an object does.
    ASSERT_TRUE(list.Is<std::vector<std::string>>());
}

// The comparison of two catalogue bikes as a developer reaches it, and back.
TEST_F(ConsumerScriptRunTest, ACompareRequestShowsTwoCatalogueBikesSideBySide)
{
    // The "back" entry names the state the back button leads to, so the click ends in
    // "Bikeloft/default" though the script came from the city. The until step waits for that
    // before the second dump.
    ASSERT_EQ(Run("until Home/CityOverview 60\n"
                  "send Bikeloft.RequestChangeSegment VINTARO\n"
                  "wait 1\n"
                  "send Bikeloft.CompareRequest {\"left\": \"VN1250\", \"right\": \"VN900\", \"back\": \"Bikeloft\"}\n"
                  "state CompareBikes/default 60\n"
                  "wait 1\n"
                  "dump " +
                      In("compare.json") +
                      "\n"
                      "click UI/AppButtonsView/back\n"
                      "until Bikeloft/default 30\n"
                      "dump " +
                      In("back.json") + "\nquit\n",
                  {"--dev"})
                  .ExitCode,
              0)
        << Errors();
    const nlohmann::json compare = Dump("compare.json")["application"]["browsing"]["compare"];
    // On failure the message shows the first 2000 characters of the dump, enough to see what was
    // current without flooding the log.
    ASSERT_TRUE(compare.is_object()) << Dump("compare.json").dump(1).substr(0, 2000);
    EXPECT_EQ(compare["populated"], true);
    // VN1250 is the segment's strongest and largest.
    EXPECT_FLOAT_EQ(compare["left"]["powerBar"].get<float>(), 1.0f);
    // Power is drawn relative to the strongest bike, so 62 kW against 84 kW fills about 74 percent
    // of the bar.
    EXPECT_FLOAT_EQ(compare["right"]["powerBar"].get<float>(), 62.0f / 84.0f);
    EXPECT_FLOAT_EQ(compare["left"]["engineBar"].get<float>(), 1.0f);
    EXPECT_EQ(compare["left"]["image"]["sprite"], "bikeimage_vn1250");
    std::vector<std::string> chapters;
    for (const auto& row : compare["specs"]) {
        // A row is either a chapter heading or a value with a label. Headings are taken first,
        // since reading an absent "label" from const JSON is undefined.
        if (row.contains("chapter")) {
            chapters.push_back(row["chapter"]);
        } else if (row["label"] == "Power") {
            EXPECT_EQ(row["left"], "84 kW (114 hp)");
            EXPECT_EQ(row["right"], "62 kW (84 hp)");
            EXPECT_EQ(row["white"], true) << "differing values stand out";
        }
    }
    EXPECT_EQ(chapters, (std::vector<std::string>{"Engine", "Chassis"}));
    EXPECT_TRUE(compare["accessories"].empty());
    EXPECT_EQ(Dump("back.json")["state"], "Bikeloft/default");

    // A side that names no stored slot or model of the segment stops the script.
    EXPECT_EQ(
        Run("until Home/CityOverview 60\nsend Bikeloft.CompareRequest {\"left\": 3, \"right\": \"VN900\"}\n", {"--dev"})
            .ExitCode,
        1);
    EXPECT_NE(Errors().find("a comparison wants"), std::string::npos) << Errors();
}

} // namespace
