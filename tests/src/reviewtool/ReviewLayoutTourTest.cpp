/*
 * Runs the built review tool as a separate process on a scripted tour and checks the screenshots
 * and layout dumps it leaves in a folder. RunTour does the shared work: it starts a content stub,
 * passes the addresses of both stubs to the tool, counts the pictures and returns the layout
 * problems as text, empty when there are none. A test sets the failures or bulk data on _stub
 * before the tour, then reads single dumps for what the general check does not cover. The whole
 * suite runs once per screen size.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/RunProgram.h"
#include "tools/contentstub/ContentStub.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ReviewTesting;

// The review tool's screens as tests/scripts/reviewtool's tours take them,
// at a screen size, against the stand-ins; every screen a tour shoots and
// dumps passes the layout check. The tool has English texts only.
class ReviewLayoutTourTest : public ReviewToolTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs the tour in a folder of its own and returns the folder's screens'
    // problems; aScreens counts the screens shot.
    std::string RunTour(const std::string& aTour, int& aScreens)
    {
        // A local object, so the content is served until the function returns, which is after the
        // program has ended.
        ContentStub content(fs::path(REVIEWTOOL_BINARY_DIR) / "content/assetbundles");
        EXPECT_TRUE(content.Start(0));
        // The pictures go to a folder of their own, and the tool's data goes to a second one with
        // "-data" in its name, so the count and the layout check see nothing but the tour's
        // output.
        const fs::path shots = _dataFolder / aTour;
        fs::create_directories(shots);
        const fs::path script = fs::path(REVIEWTOOL_SOURCE_DIR) / "tests/scripts/reviewtool" / (aTour + ".txt");
        const auto result = Testing::RunProgram(
            fs::path(REVIEWTOOL_BINARY_DIR) / "apps/bikeloft-reviewtool/bikeloft-reviewtool",
            {"--fallback-feeds", "--data-dir", (_dataFolder / (aTour + "-data")).string(), "--content",
             std::string(REVIEWTOOL_SOURCE_DIR) + "/content", "--assets-url", content.BaseUrl(), "--review-url",
             _stub.BaseUrl(), "--script", script.string(), "--size", GetParam()},
            _dataFolder / "stderr.txt", shots);
        // EXPECT is used because ASSERT does not compile in a function that returns a value. After
        // a failed run the screens shot so far are still counted, checked and kept.
        EXPECT_EQ(result.ExitCode, 0) << Os::ReadFile(_dataFolder / "stderr.txt").value_or("");
        aScreens = 0;
        for (const auto& entry : fs::directory_iterator(shots))
            aScreens += entry.path().extension() == ".png" ? 1 : 0;
        std::string report;
        for (const std::string& problem : Testing::CheckLayoutFolder(shots))
            report += problem + "\n";
        // Kept beside the build's test results for a look.
        std::error_code error;
        // The copy lies under the size and the tour, so runs do not overwrite one another, and the
        // old copy is removed first so no outdated picture stays. Errors go into the error_code
        // and are ignored: a copy that fails does not fail the test.
        const fs::path kept = fs::path(REVIEWTOOL_BINARY_DIR) / "Testing" / "reviewtool" / GetParam() / aTour;
        fs::remove_all(kept, error);
        fs::create_directories(kept.parent_path(), error);
        fs::copy(shots, kept, fs::copy_options::recursive, error);
        return report;
    }

    // The file must exist, as the optional is dereferenced directly; text that is not JSON makes
    // parse throw.
    static nlohmann::json Dump(const fs::path& aFile) { return nlohmann::json::parse(*Os::ReadFile(aFile)); }

    static std::string TextAt(const nlohmann::json& aDump, const std::string& aPath)
    {
        for (const auto& text : aDump["texts"])
            if (text.value("path", "") == aPath && text.value("shown", false))
                return text.value("text", "");
        return "<none>";
    }
};

TEST_P(ReviewLayoutTourTest, EveryScreenOfTheReviewPassesTheLayoutCheck)
{
    int screens = 0;
    const std::string report = RunTour("tour", screens);
    EXPECT_GE(screens, 14) << "the tour shoots every screen it visits";
    EXPECT_TRUE(report.empty()) << GetParam() << ":\n" << report;

    // The side menu lies over the list's blocker: the dump says so.
    const nlohmann::json menu = Dump(_dataFolder / "tour" / "sessions-menu.json");
    bool blocker = false;
    for (const auto& entry : menu["blockers"])
        blocker = blocker || entry["path"] == "UI/BlockerView/CloseButton";
    EXPECT_TRUE(blocker) << menu["blockers"].dump();
    for (const auto& text : menu["texts"]) {
        const std::string path = text.value("path", "");
        // Shown texts of the list must name the blocker as what covers them. The menu's texts
        // below must have no "under" entry at all, which proves that the menu lies above the
        // blocker.
        if (path.rfind("UI/SessionOverviewView/", 0) == 0 && text.value("shown", false)) {
            EXPECT_EQ(text.value("under", ""), "UI/BlockerView/CloseButton") << path;
        }
        if (path.rfind("UI/MainMenuView/", 0) == 0) {
            EXPECT_FALSE(text.contains("under")) << path;
        }
    }
    // The typed comment of every script shows whole in the feedback field.
    const std::string comment = "Gr\u00f6\u00dfe \u00ab\u00f1\u00bb \u65e5\u672c\u8a9e \U0001F3CD";
    const nlohmann::json typed = Dump(_dataFolder / "tour" / "feedback-typed.json");
    // Tests that the field's text begins with the comment, so anything after it is allowed. The
    // comment mixes accented, Japanese and emoji characters, so a cut in the middle of a
    // multi-byte character would show.
    EXPECT_EQ(TextAt(typed, "UI/SessionItemFeedbackView/Panel/InputComment/Text").rfind(comment, 0), 0u)
        << TextAt(typed, "UI/SessionItemFeedbackView/Panel/InputComment/Text");
}

TEST_P(ReviewLayoutTourTest, TheScreensOfFailedPostsPassTheLayoutCheck)
{
    // Both failures are set before the tour, since the tool runs to its end inside RunTour and the
    // test cannot step in between.
    _stub.FailPath("sessionitemstatus/create", ReviewStub::FailMode::ServerError);
    _stub.FailPath("session/finish", ReviewStub::FailMode::ServerError);
    int screens = 0;
    const std::string report = RunTour("faults", screens);
    EXPECT_GE(screens, 4);
    EXPECT_TRUE(report.empty()) << GetParam() << ":\n" << report;
    const nlohmann::json row = Dump(_dataFolder / "faults" / "not-saved-row.json");
    // The title has to mark the item whose verdict did not reach the service, next to the name of
    // its bike.
    EXPECT_EQ(TextAt(row, "UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-i-range-1/Title"),
              "Not saved: Vintaro VN1250");
}

TEST_P(ReviewLayoutTourTest, AFailedSessionListPassesTheLayoutCheck)
{
    _stub.FailPath("sessions", ReviewStub::FailMode::ServerError);
    int screens = 0;
    const std::string report = RunTour("list-failed", screens);
    EXPECT_EQ(screens, 2);
    EXPECT_TRUE(report.empty()) << GetParam() << ":\n" << report;
    const nlohmann::json list = Dump(_dataFolder / "list-failed" / "list-failed.json");
    // A message in place of the list is what tells a failed load from a service without sessions.
    EXPECT_EQ(TextAt(list, "UI/SessionOverviewView/ListMessage").rfind("The session list could not be loaded", 0), 0u)
        << TextAt(list, "UI/SessionOverviewView/ListMessage");
}

TEST_P(ReviewLayoutTourTest, LongListsScrolledPassTheLayoutCheck)
{
    // The sessions are added before the tool starts, so its first request for the list already
    // brings them.
    ASSERT_TRUE(_stub.AddBulkSessions(30, 200));
    int screens = 0;
    const std::string report = RunTour("long-lists", screens);
    EXPECT_EQ(screens, 2);
    EXPECT_TRUE(report.empty()) << GetParam() << ":\n" << report;
}

// The string serves three times: as the --size argument, as a folder name and as the test's name.
// GoogleTest allows letters, digits and underscores in such names, so a size must be written like
// 1280x720, without a dash or a space.
INSTANTIATE_TEST_SUITE_P(Sizes, ReviewLayoutTourTest, ::testing::Values("1280x720", "1024x768"),
                         [](const ::testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

} // namespace
