/*
 * Runs the catalogue summary tool in-process on the core layers and checks its exit codes and
 * messages. The tests expect 0 for a finished summary or help, 2 for arguments it refuses, and 1
 * when the content folder exists but yields no usable catalogue. Both output streams are emptied
 * before each run, so a check on them has to come before the next run.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "tools/cataloguesummary/CatalogueSummary.h"

#include "platform/engine/Player.h"
#include "platform/mvc/Facade.h"
#include "src/core/ApplicationFacade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

class CatalogueSummaryTest : public Engine::Testing::RuntimeTest {
protected:
    CatalogueSummaryTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    int Run(std::vector<std::string> aArguments)
    {
        _out.str("");
        _err.str("");
        return CatalogueSummary::Run(aArguments, _out, _err);
    }

    static std::size_t Occurrences(const std::string& aText, const std::string& aPart)
    {
        std::size_t count = 0;
        // Moving on by one character also counts overlapping matches: "aa" occurs twice in "aaa".
        for (auto at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1)) {
            ++count;
        }
        return count;
    }

    std::ostringstream _out;
    std::ostringstream _err;
};

TEST_F(CatalogueSummaryTest, PrintsTheDemoCatalogueFromTheBuiltInCopies)
{
    ASSERT_EQ(Run({"--warnings"}), 0) << _err.str();
    const std::string text = _out.str();
    EXPECT_NE(text.find("Catalogue: 11 segments, 27 models (1 out of stock), 134 parts"), std::string::npos) << text;
    EXPECT_NE(text.find("Mapping: 27 bike mappings"), std::string::npos) << text;
    // The leading newline counts only lines that begin with "Segment", not the word inside other
    // lines.
    EXPECT_EQ(Occurrences(text, "\nSegment "), 11u);
    EXPECT_NE(text.find("Segment Dunerig (dunerig, dnrg, in Quadruns)"), std::string::npos) << text;
    // Matching across the line break also proves that the colours line directly follows its model.
    EXPECT_NE(text.find("  VN700 2024 Vintaro 700 Heritage\n    colours 3: RED*, BLK, CRM\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  SX690 2023 SX 690 (out of stock)"), std::string::npos);
    EXPECT_NE(text.find("mapping vintaro/vn700: "), std::string::npos);
    // The demo catalogue loads without a single warning about its content.
    EXPECT_EQ(_err.str().find("warning: Removing"), std::string::npos) << _err.str();
    EXPECT_EQ(_err.str().find("Overriding default color"), std::string::npos) << _err.str();
    EXPECT_EQ(_err.str().find("error:"), std::string::npos) << _err.str();
}

TEST_F(CatalogueSummaryTest, AnswersHelpAndRefusesBadArguments)
{
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(_out.str().find("--content DIR"), std::string::npos);
    EXPECT_EQ(Run({"--frobnicate"}), 2);
    EXPECT_NE(_err.str().find("unknown option \"--frobnicate\""), std::string::npos);
    // An option without its value is refused with the same code as an unknown one.
    EXPECT_EQ(Run({"--content"}), 2);
    EXPECT_EQ(Run({"--content", "/nonexistent/folder"}), 2);
    EXPECT_NE(_err.str().find("no such folder"), std::string::npos);
}

TEST_F(CatalogueSummaryTest, ContentWithoutFeedsDoesNotComplete)
{
    const auto empty =
        std::filesystem::temp_directory_path() / ("catalogue-summary-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    // The folder exists, so the argument is accepted and the failure comes from loading: 1 here,
    // against 2 for a missing folder.
    EXPECT_EQ(Run({"--content", empty.string()}), 1);
    EXPECT_NE(_err.str().find("the catalogue did not complete"), std::string::npos) << _err.str();
    std::filesystem::remove_all(empty);
}

TEST_F(CatalogueSummaryTest, DeeplyNestedBuiltInFeedsAreRefusedWithWarnings)
{
    // The built-in content with its feeds replaced by 200 KB of nested lists.
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("catalogue-summary-deep-" + std::to_string(::getpid()));
    // Files left by an earlier run with the same process id would make the copy throw, as it isn't
    // told to overwrite.
    fs::remove_all(copy);
    fs::copy(fs::path(std::getenv("BIKELOFT_SOURCE_DIR")) / "content", copy, fs::copy_options::recursive);
    // The brackets balance, so this is well-formed JSON and only its depth gives a reader reason
    // to refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const fs::path feeds = copy / "Segments/Global/Resources/Data/fallback/v4.0";
    for (const char* feed : {"app/cameradata.json", "app/bikemapping.json", "app/audiomapping.json",
                             "zor-prod-eu/en/segments/index.json"}) {
        // The temporary stream closes at the end of the statement, so each feed is fully written
        // before the tool reads it.
        std::ofstream(feeds / feed, std::ios::binary | std::ios::trunc) << deep;
    }
    // Without its segments nothing of the catalogue was read: that is a failure.
    EXPECT_EQ(Run({"--warnings", "--content", copy.string()}), 1);
    const std::string said = _err.str();
    EXPECT_NE(said.find("the catalogue holds no models"), std::string::npos) << said;
    // All four messages must come from the one run, so a refused feed must not keep the other
    // readers from reporting theirs.
    for (const char* reader : {"camera presets: nests deeper than", "bikemapping feed: nests deeper than",
                               "audiomapping feed: nests deeper than", "segments feed: nests deeper than"}) {
        EXPECT_NE(said.find(reader), std::string::npos) << reader << "\n" << said;
    }
    fs::remove_all(copy);
}

} // namespace
