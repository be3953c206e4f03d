// The buyer's journey as app scripts (tests/scripts/journey): a bike
// configured with a colour, a part that asks for another, a pack and the
// price list, saved, then read back after a new start in the garage, the
// bike's overview and a comparison. The scripts dump every screen; this test
// reads the dumps and the saved file.

#include "tests/src/app/AppLooks.h"
#include "tests/support/AppRunTest.h"
#include "tests/support/LayoutCheck.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class JourneyScriptRunTest : public Testing::AppRunTest {
protected:
    JourneyScriptRunTest() : AppRunTest("bikeloft-journey") {}

    void SetUpRun() override
    {
        _scripts = SourcePath("tests/scripts/journey");
        ASSERT_FALSE(_scripts.empty());
        MakeDataFolder(_scripts / "settings.json");
    }

    // One script of the journey, run in the test's folder (where it dumps).
    Testing::RunResult Run(const std::string& aScript, const std::string& aSize, const std::vector<std::string>& aFlags,
                           const char* aLocale = nullptr)
    {
        std::vector<std::string> arguments = {
            "--dev",  "--script", (_scripts / aScript).string(), "--data-dir", (_folder / "data").string(),
            "--size", aSize};
        arguments.insert(arguments.end(), aFlags.begin(), aFlags.end());
        return RunApp(arguments, _folder, aLocale);
    }

    nlohmann::json Json(const fs::path& aFile) const
    {
        return nlohmann::json::parse(Os::ReadFile(_folder / aFile).value_or(""), nullptr, false);
    }

    // Every text below aPrefix whose text is aText.
    static std::vector<std::string> PathsShowing(const nlohmann::json& aDump, const std::string& aPrefix,
                                                 const std::string& aText)
    {
        std::vector<std::string> paths;
        for (const auto& text : aDump.value("texts", nlohmann::json::array())) {
            const std::string path = text.value("path", "");
            if (path.rfind(aPrefix, 0) == 0 && text.value("text", "") == aText) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    fs::path _scripts;
};

using Testing::Look;

// The journey at each screen size and language the buyer may have.
class JourneyLooksRunTest : public JourneyScriptRunTest, public ::testing::WithParamInterface<Look> {
protected:
    Testing::RunResult RunLook(const std::string& aScript)
    {
        return Run(aScript, GetParam().size, {"--feeds-url", _stub->BaseUrl(), "--assets-url", _stub->BaseUrl()},
                   GetParam().locale);
    }

    bool English() const { return std::string(GetParam().language) == "en"; }

    // The layout check over the journey's configurator and garage screens
    // (the saved bike's overview and comparison with them).
    std::string LayoutProblems() const
    {
        static const char* const kStates[] = {"Configurator/", "Bikeloft/", "BikeOverview/", "CompareBikes/"};
        std::string report;
        for (const std::string& problem : Testing::CheckLayoutFolder(_folder)) {
            const std::size_t open = problem.find(" (");
            const std::string state = open == std::string::npos ? "" : problem.substr(open + 2);
            if (std::any_of(std::begin(kStates), std::end(kStates),
                            [&state](const char* aState) { return state.rfind(aState, 0) == 0; })) {
                report += problem + "\n";
            }
        }
        return report;
    }
};

// The pack bought in the configurator is what the garage stores and what
// every screen shows of the saved bike after a new start: one price for the
// pack, its three parts counted once, no question for what the pack brings;
// every configurator and garage screen on the way passes the layout check.
TEST_P(JourneyLooksRunTest, ThePackChosenInTheConfiguratorIsSavedAndShownOnEveryScreen)
{
    const std::string main = "UI/EditWheelView/SafeAreaContainer/";
    const std::string price = "9.559,99 €";
    ASSERT_EQ(RunLook("configure.txt").ExitCode, 0) << Errors();

    const auto colour = Json("configurator-colour.json");
    if (English()) {
        EXPECT_EQ(TextAt(colour, main + "PriceListMenu/BikeInfo/BikeColor"), "PIANO BLACK");
    }
    EXPECT_EQ(TextAt(colour, main + "Details/PriceLabel"), "8.990,00 €") << "black costs what red costs";

    // The side bags alone ask for their holders.
    const auto required = Json("configurator-required.json");
    const auto views = [](const nlohmann::json& aDump) { return aDump.value("views", nlohmann::json::array()); };
    const auto hasBox = [&views](const nlohmann::json& aDump) {
        const auto shown = views(aDump);
        return std::find(shown.begin(), shown.end(), "MessageBoxView") != shown.end();
    };
    EXPECT_TRUE(hasBox(required)) << views(required);
    if (English()) {
        bool asked = false;
        for (const auto& text : required.value("texts", nlohmann::json::array())) {
            const std::string shown = text.value("text", "");
            asked = asked || (shown.find("Side bags") != std::string::npos &&
                              shown.find("Side bag holders") != std::string::npos);
        }
        EXPECT_TRUE(asked) << required.dump();
    }
    EXPECT_EQ(TextAt(Json("configurator-parts.json"), main + "Details/PartCount"), "2");

    // The pack brings the screen; the bags and holders it holds ask nothing.
    const auto packs = Json("accessory-packs.json");
    EXPECT_FALSE(hasBox(packs)) << views(packs);
    EXPECT_EQ(TextAt(packs, "UI/AccessoryBundleConfiguratorView/AccessoryBundleBar/DetailsPanel/Buy Button/Image/Sign"),
              "-");

    // The price list: the pack once with its price, its parts under it without one.
    const auto prices = Json("price-list.json");
    const std::string rows = main + "PriceListMenu/Scroll/ItemList/Item_";
    if (English()) {
        EXPECT_EQ(TextAt(prices, rows + "0/PartDescription/NameLabel"), "Touring pack");
    }
    EXPECT_EQ(TextAt(prices, rows + "0/PartDescription/PriceLabel"), "569,99 €");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(TextAt(prices, rows + std::to_string(i) + "/PartDescription/PriceLabel"), "") << i;
    }
    EXPECT_EQ(TextAt(prices, rows + "4/PartDescription/NameLabel"), "<none>") << "no part listed twice";
    EXPECT_EQ(TextAt(prices, main + "PriceListMenu/ConfigInfo/PriceLabel"), price);
    EXPECT_EQ(TextAt(prices, main + "PriceListMenu/ConfigInfo/PartCount"), "3");

    // Saved: the pack's entry with the parts, and their count.
    const auto garage = Json("garage.json");
    EXPECT_EQ(garage.value("state", ""), "Bikeloft/default");
    const auto stored = Json("data/configs/Vintaro/config_0/bike.json");
    std::vector<std::string> items;
    for (const auto& item : stored.value("items", nlohmann::json::array())) {
        items.push_back(item.value("type", "") + ":" + item.value("id", ""));
    }
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"bagholder:VN-HLD-01", "bundle:VN700-PACK-01", "sidebag:VN-BAG-01",
                                               "windscreen:VN-SCR-01"}))
        << stored.dump();
    EXPECT_EQ(stored.value("accessoriesCount", -1), 3);

    // A new start reads it back.
    ASSERT_EQ(RunLook("saved.txt").ExitCode, 0) << Errors();
    const std::string tip = "UI/BikeSelectView/SafeAreaContainer/Tutorial_0/TutorialPanel/Label";
    EXPECT_NE(TextAt(Json("bike-select.json"), tip), "<none>") << "a new user sees the tip";
    EXPECT_EQ(TextAt(Json("bike-select-again.json"), tip), "<none>") << "the tip dismissed before stays away";
    const auto slots = Json("garage-again.json")["application"]["garage"]["slots"];
    ASSERT_EQ(slots.size(), 1u) << slots;
    EXPECT_EQ(slots[0].value("price", ""), price);
    EXPECT_EQ(slots[0].value("accessories", -1), 3);
    EXPECT_EQ(slots[0].value("bundle", ""), "VN700-PACK-01");
    EXPECT_EQ(TextAt(Json("overview.json"), "UI/BikeOverviewView/Logo/Background/PriceLabel"), price);
    EXPECT_FALSE(PathsShowing(Json("compare.json"), "UI/CompareView", price).empty()) << "the saved bike's price";

    const std::string look = std::string(GetParam().size) + "_" + GetParam().language;
    KeepScreens(_folder, "journey", look);
    const std::string report = LayoutProblems();
    EXPECT_TRUE(report.empty()) << look << ":\n" << report;
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, JourneyLooksRunTest, Testing::EveryLook(), Testing::LookName);

// The signed-in part of the journey as the README runs it: the three
// stand-ins started by scripts/stand-ins.sh (the demo customer's garage
// seeded), the app on their flags alone. Sign-in (its wait cancelled once),
// the garage synced, a dealer contacted, a transfer code, a share and the
// gallery's way back; every screen passes the layout check at each size.
class SignedInJourneyRunTest : public JourneyScriptRunTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        JourneyScriptRunTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const fs::path source = _scripts.parent_path().parent_path().parent_path();
        _standIns = source / "scripts/stand-ins.sh";
        const fs::path binary = _program.parent_path().parent_path().parent_path();
        setenv("BIKELOFT_RUN_BUILD", binary.string().c_str(), 1);
        setenv("BIKELOFT_RUN_OUT", (_folder / "run").string().c_str(), 1);
        const auto started = Testing::RunProgram(
            "/bin/bash", {_standIns.string(), "start", "--seed", (source / "tests/scripts/garage/seed.json").string()},
            _folder / "stand-ins.txt");
        _started = started.ExitCode == 0;
        ASSERT_TRUE(_started) << Os::ReadFile(_folder / "stand-ins.txt").value_or("");
        // BIKELOFT_FLAGS="..." of the environment file, word by word.
        const std::string env = Os::ReadFile(_folder / "run" / "stand-ins.env").value_or("");
        const std::string key = "BIKELOFT_FLAGS=\"";
        const std::size_t at = env.find(key);
        ASSERT_NE(at, std::string::npos) << env;
        std::istringstream words(env.substr(at + key.size(), env.find('"', at + key.size()) - at - key.size()));
        for (std::string word; words >> word;) {
            _flags.push_back(word);
        }
    }

    void TearDown() override
    {
        if (_started) {
            Testing::RunProgram("/bin/bash", {_standIns.string(), "stop"}, _folder / "stand-ins-stop.txt");
        }
        unsetenv("BIKELOFT_RUN_BUILD");
        unsetenv("BIKELOFT_RUN_OUT");
        JourneyScriptRunTest::TearDown();
    }

    Testing::RunResult RunSignedIn(const std::string& aScript, std::vector<std::string> aExtra = {})
    {
        aExtra.insert(aExtra.begin(), _flags.begin(), _flags.end());
        return Run(aScript, GetParam(), aExtra);
    }

    // The open message box's text, or "<none>".
    static std::string CaptionOf(const nlohmann::json& aDump)
    {
        return TextAt(aDump, "UI/MessageBoxView/BackPanel/TopSection/CaptionSection/Caption");
    }

    fs::path _standIns;
    bool _started = false;
    std::vector<std::string> _flags;
};

TEST_P(SignedInJourneyRunTest, SignInSyncDealerTransferShareAndGalleryAgainstTheStandIns)
{
    ASSERT_EQ(RunSignedIn("signin.txt").ExitCode, 0) << Errors();
    const std::string loader = "UI/ProgressLoaderInfoView/Panel/";
    const auto wait = Json("signin-wait.json");
    EXPECT_EQ(TextAt(wait, loader + "Text"), "Please wait...");
    EXPECT_EQ(TextAt(wait, loader + "CancelButton/Label"), "Cancel");
    const auto cancelled = Json("signin-cancelled.json")["views"];
    EXPECT_EQ(std::find(cancelled.begin(), cancelled.end(), "ProgressLoaderInfoView"), cancelled.end()) << cancelled;
    EXPECT_EQ(CaptionOf(Json("signin-done.json")), "You are signed in.");
    // The seeded garage came down: two Vintaro bikes and one SX, stored in their slots.
    EXPECT_EQ(TextAt(Json("signin-synced.json"), "UI/OnboardingView/Slides/Slide_0/RightSide/ConfigCounter"), "3");
    for (const char* slot : {"Vintaro/config_0", "Vintaro/config_1", "SX/config_0"}) {
        const auto stored = Json(fs::path("data/configs") / slot / "bike.json");
        EXPECT_GT(stored.value("id", 0), 7000) << slot << " " << stored.dump();
    }

    // The demo range has dealers in Germany only: the buyer's country is set
    // there (with its language), as the menu's country list would.
    {
        const fs::path file = _folder / "data" / "settings.json";
        nlohmann::json settings = Json(file);
        ASSERT_TRUE(settings.is_object()) << file;
        settings["publicationID"] = "201";
        settings["selectedLocale"] = "de";
        ASSERT_TRUE(Os::WriteFileAtomic(file, settings.dump()));
    }
    ASSERT_EQ(RunSignedIn("dealer.txt", {"--location", "48.14,11.58"}).ExitCode, 0) << Errors();
    // The service took the mail with the session's token: thanks, not "Not sent".
    EXPECT_EQ(TextAt(Json("dealer-sent.json"), "UI/MessageBoxView/BackPanel/TopSection/TitleSection/Title"),
              "Vielen Dank");
    // Six upper-case letters and digits from the service, with its expiry.
    const auto code = Json("transfer-code.json")["application"]["handover"]["generateTransferCode"];
    ASSERT_TRUE(code.is_object()) << code;
    EXPECT_TRUE(std::regex_match(code.value("code", ""), std::regex("[A-Z0-9]{6}"))) << code;
    // Its expiry in the German full date and time, as the popup reads: "Dienstag, 5. Januar 2027 10:13:16".
    EXPECT_TRUE(std::regex_match(code.value("validity", ""),
                                 std::regex(R"(^[^ ,]+, \d{1,2}\. [^ ]+ \d{4} \d{2}:\d{2}:\d{2}$)")))
        << code;

    ASSERT_EQ(RunSignedIn("share.txt").ExitCode, 0) << Errors();
    const std::string shared = CaptionOf(Json("share-done.json"));
    const std::string outbox = (_folder / "data" / "outbox").string();
    // In the German the dealer's country gave the app.
    EXPECT_EQ(shared.rfind("Dein Bild liegt zum Teilen bereit in:\n" + outbox, 0), 0u) << shared;
    EXPECT_TRUE(fs::exists(shared.substr(shared.find('\n') + 1))) << shared;

    ASSERT_EQ(RunSignedIn("gallery.txt").ExitCode, 0) << Errors();
    EXPECT_EQ(Json("gallery.json").value("state", ""), "AccessoriesGallery/default");
    EXPECT_NE(Json("gallery-back.json").value("state", ""), "AccessoriesGallery/default");

    KeepScreens(_folder, "journey-signed-in", GetParam());
    std::string report;
    for (const std::string& problem : Testing::CheckLayoutFolder(_folder)) {
        report += problem + "\n";
    }
    EXPECT_TRUE(report.empty()) << GetParam() << ":\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SignedInJourneyRunTest, ::testing::Values("1280x720", "1024x768"),
                         [](const ::testing::TestParamInfo<const char*>& aInfo) { return std::string(aInfo.param); });

} // namespace
