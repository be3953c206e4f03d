#include "tests/support/AppRunTest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

// The kiosk switch on the consumer app as a shop runs it: a short time-out,
// the attract screen, a tap back.
class InStoreRunTest : public Testing::AppRunTest {
protected:
    InStoreRunTest() : AppRunTest("bikeloft-instore") {}

    Testing::RunResult Run(std::vector<std::string> aArguments, const std::string& aScript = "")
    {
        aArguments.insert(aArguments.end(), {"--size", "640x360"});
        return RunScript(aScript.empty() ? AttractScript() : aScript, std::move(aArguments));
    }

    std::string AttractScript() const
    {
        return "until Home/CityOverview 60\n"
               "wait 5\n"
               "dump " +
               In("on.json") +
               "\n"
               "screenshot " +
               In("on.png") +
               "\n"
               "tap 320 180\n"
               "frames 10\n"
               "dump " +
               In("off.json") +
               "\n"
               "quit\n";
    }

    // The ids of the visible floating app buttons.
    static std::vector<std::string> AppButtons(const nlohmann::json& aDump)
    {
        std::vector<std::string> ids;
        for (const auto& button : aDump["buttons"]) {
            const std::string path = button["path"];
            if (path.rfind("UI/AppButtonsView/", 0) == 0)
                ids.push_back(path.substr(path.rfind('/') + 1));
        }
        return ids;
    }

    std::string In(const std::string& aName) const { return (_folder / aName).string(); }
};

TEST_F(InStoreRunTest, AKioskShowsTheAttractScreenAfterItsTimeOutAndATapEndsIt)
{
    const auto run = Run({"--kiosk", "--instore-interval", "3"});
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    const nlohmann::json on = Dump("on.json");
    const nlohmann::json off = Dump("off.json");
    EXPECT_EQ(on["state"], "InstoreAttractor/default");
    EXPECT_EQ(on["application"]["menuState"], "Close");
    // In front of everything, the first start's onboarding included.
    ASSERT_FALSE(on["views"].empty());
    EXPECT_EQ(on["views"].back(), "InStoreTimeOut") << on["views"].dump();
    // Attract mode shows no floating button (back only where it was shown, not at the city).
    EXPECT_EQ(AppButtons(on), std::vector<std::string>{});
    EXPECT_EQ(off["state"], "Home/CityOverview");
    const auto buttons = AppButtons(off);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "menu"), buttons.end()) << off["buttons"].dump();
    const std::string log = Errors() + run.Output;
    const auto found = log.find("InStoreTimeoutTriggeredCommand: True");
    ASSERT_NE(found, std::string::npos) << log;
    EXPECT_NE(log.find("InStoreTimeoutTriggeredCommand: False", found), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(_folder / "on.png"));
}

TEST_F(InStoreRunTest, WithoutTheSwitchNothingTimesOut)
{
    const auto run = Run({"--instore-interval", "3"});
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    EXPECT_EQ(Dump("on.json")["state"], "Home/CityOverview");
    EXPECT_EQ((Errors() + run.Output).find("InStoreTimeoutTriggeredCommand"), std::string::npos);
}

// A start whose bundle downloads for longer than the time-out: its progress
// counts as activity, so the screen never turns on while it lasts.
TEST_F(InStoreRunTest, DownloadProgressKeepsTheScreenOffHoweverLongItLasts)
{
    constexpr int kInterval = 2;
    _stub->FailPath("v1.2/Linux/partimages", ContentStub::FailMode::Slow);
    // About 30 s: long against the time-out even when the machine is busy.
    _stub->SetSlowPace(4096, std::chrono::milliseconds(100));
    const std::filesystem::path notes = _folder / "notes.jsonl";
    const auto run = Run({"--kiosk", "--instore-interval", std::to_string(kInterval), "--note-log", notes.string()},
                         "until Home/CityOverview 300\nquit\n");
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    std::istringstream lines(Os::ReadFile(notes).value_or(""));
    std::string line;
    long first = -1;
    long last = -1;
    std::vector<std::string> triggered;
    while (std::getline(lines, line)) {
        const nlohmann::json note = nlohmann::json::parse(line, nullptr, false);
        if (!note.is_object())
            continue;
        if (note["name"] == "AssetManagerNotesDownloadProgress") {
            last = note["frame"].get<long>();
            if (first < 0)
                first = last;
        } else if (note["name"] == "Bikeloft.InstoreTimeOutTriggered") {
            triggered.push_back(note["body"].dump());
        }
    }
    // The download outlasted the time-out twice over (frames of 1/60 s).
    ASSERT_GE(first, 0) << "no download progress";
    EXPECT_GT(last - first, 2 * kInterval * 60);
    EXPECT_EQ(triggered, std::vector<std::string>{});
    EXPECT_EQ((Errors() + run.Output).find("InStoreTimeoutTriggeredCommand: True"), std::string::npos);
}

} // namespace
