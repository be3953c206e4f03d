#include "tests/support/AppRunTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// The kiosk switch on the consumer app as a shop runs it: a short time-out,
// the attract screen, a tap back.
class InStoreRunTest : public Testing::AppRunTest {
protected:
    InStoreRunTest() : AppRunTest("bikeloft-instore") {}

    Testing::RunResult Run(std::vector<std::string> aArguments)
    {
        std::ofstream(_folder / "s.txt") << "until Home/CityOverview 60\n"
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
        aArguments.insert(aArguments.end(),
                          {"--script", (_folder / "s.txt").string(), "--data-dir", (_folder / "data").string(),
                           "--feeds-url", _stub->BaseUrl(), "--assets-url", _stub->BaseUrl(), "--size", "640x360"});
        return Testing::RunProgram(_program, aArguments, _folder / "stderr.txt");
    }

    nlohmann::json Dump(const std::string& aName) const
    {
        return nlohmann::json::parse(Os::ReadFile(_folder / aName).value_or(""), nullptr, false);
    }

    std::string In(const std::string& aName) const { return (_folder / aName).string(); }
};

TEST_F(InStoreRunTest, AKioskShowsTheAttractScreenAfterItsTimeOutAndATapEndsIt)
{
    const auto run = Run({"--kiosk", "--instore-interval", "3"});
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    EXPECT_EQ(Dump("on.json")["state"], "InstoreAttractor/default");
    EXPECT_EQ(Dump("on.json")["application"]["menuState"], "Close");
    EXPECT_EQ(Dump("off.json")["state"], "Home/CityOverview");
    const std::string log = Errors() + run.Output;
    const auto on = log.find("InStoreTimeoutTriggeredCommand: True");
    ASSERT_NE(on, std::string::npos) << log;
    EXPECT_NE(log.find("InStoreTimeoutTriggeredCommand: False", on), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(_folder / "on.png"));
}

TEST_F(InStoreRunTest, WithoutTheSwitchNothingTimesOut)
{
    const auto run = Run({"--instore-interval", "3"});
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    EXPECT_EQ(Dump("on.json")["state"], "Home/CityOverview");
    EXPECT_EQ((Errors() + run.Output).find("InStoreTimeoutTriggeredCommand"), std::string::npos);
}

} // namespace
