// The comparison reached as a developer's script reaches it: a request of
// two catalogue bikes sent, the state asked for, the dump read, back taken.

#include "tests/support/AppRunTest.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives the program a data folder of its own and the stub server's address for both feeds and
// assets.
class CompareScriptRunTest : public Testing::AppRunTest {
protected:
    CompareScriptRunTest() : AppRunTest("bikeloft-compare") {}

    void SetUp() override
    {
        AppRunTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked for before going on.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        fs::create_directories(_folder / "data");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the program starts.
        std::ofstream(_folder / "data" / "settings.json") << R"({"firstStartup": false})";
    }

    // Overwrites s.txt on each call and returns the exit code. The --dev argument is needed for
    // the send and state steps.
    int Run(const std::string& aScript)
    {
        std::ofstream(_folder / "s.txt") << aScript;
        return Testing::RunProgram(_program,
                                   {"--dev", "--script", (_folder / "s.txt").string(), "--data-dir",
                                    (_folder / "data").string(), "--feeds-url", _stub->BaseUrl(), "--assets-url",
                                    _stub->BaseUrl()},
                                   _folder / "stderr.txt")
            .ExitCode;
    }
    // With exceptions off, a missing or broken file gives a discarded value instead of throwing
    // from parse.
    nlohmann::json Dump(const std::string& aName) const
    {
        return nlohmann::json::parse(Os::ReadFile(_folder / aName).value_or(""), nullptr, false);
    }
    std::string In(const std::string& aName) const { return (_folder / aName).string(); }
};

TEST_F(CompareScriptRunTest, TwoCatalogueBikesSideBySideAndBackToTheGarage)
{
    // The segment is requested before the comparison, whose two sides name models of that segment.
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
                  In("back.json") + "\nquit\n"),
              0)
        << Errors();
    const nlohmann::json compare = Dump("compare.json")["application"]["browsing"]["compare"];
    ASSERT_TRUE(compare.is_object()) << Dump("compare.json").dump(1).substr(0, 2000);
    EXPECT_EQ(compare["populated"], true);
    // VN1250 is the segment's strongest and largest.
    EXPECT_FLOAT_EQ(compare["left"]["powerBar"].get<float>(), 1.0f);
    // The bar is the bike's share of the strongest power: 62 kW of 84 kW, about 0.74.
    EXPECT_FLOAT_EQ(compare["right"]["powerBar"].get<float>(), 62.0f / 84.0f);
    EXPECT_FLOAT_EQ(compare["left"]["engineBar"].get<float>(), 1.0f);
    EXPECT_EQ(compare["left"]["image"]["sprite"], "bikeimage_vn1250");
    std::vector<std::string> chapters;
    for (const auto& row : compare["specs"]) {
        // Heading rows are sorted out first, because looking up a missing "label" in a const JSON
        // object is undefined.
        if (row.contains("chapter")) {
            chapters.push_back(row["chapter"]);
        } else if (row["label"] == "Power") {
            EXPECT_EQ(row["left"], "84 kW (114 hp)");
            EXPECT_EQ(row["right"], "62 kW (84 hp)");
            EXPECT_EQ(row["white"], true) << "differing values stand out";
        }
    }
    // Compared as a whole, so the order of the chapters counts too.
    EXPECT_EQ(chapters, (std::vector<std::string>{"Engine", "Chassis"}));
    EXPECT_TRUE(compare["accessories"].empty());
    EXPECT_EQ(Dump("back.json")["state"], "Bikeloft/default");
}

} // namespace
