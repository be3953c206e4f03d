// The buyer's journey as app scripts (tests/scripts/journey): a bike
// configured with a colour, a part that asks for another, a pack and the
// price list, saved, then read back after a new start in the garage, the
// bike's overview and a comparison. The scripts dump every screen; this test
// reads the dumps and the saved file.

#include "tests/support/AppRunTest.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class JourneyScriptRunTest : public Testing::AppRunTest {
protected:
    JourneyScriptRunTest() : AppRunTest("bikeloft-journey") {}

    void SetUp() override
    {
        AppRunTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs with BIKELOFT_SOURCE_DIR set (ctest sets it)";
        _scripts = fs::path(source) / "tests/scripts/journey";
        fs::create_directories(_folder / "data");
        fs::copy_file(_scripts / "settings.json", _folder / "data" / "settings.json");
    }

    // One script of the journey, run in the test's folder (where it dumps).
    Testing::RunResult Run(const std::string& aScript)
    {
        return RunApp({"--dev", "--script", (_scripts / aScript).string(), "--data-dir", (_folder / "data").string(),
                       "--size", "1280x720", "--feeds-url", _stub->BaseUrl(), "--assets-url", _stub->BaseUrl()},
                      _folder);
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

// The pack bought in the configurator is what the garage stores and what
// every screen shows of the saved bike after a new start: one price for the
// pack, its three parts counted once, no question for what the pack brings.
TEST_F(JourneyScriptRunTest, ThePackChosenInTheConfiguratorIsSavedAndShownOnEveryScreen)
{
    const std::string main = "UI/EditWheelView/SafeAreaContainer/";
    const std::string price = "9.559,99 €";
    ASSERT_EQ(Run("configure.txt").ExitCode, 0) << Errors();

    const auto colour = Json("configurator-colour.json");
    EXPECT_EQ(TextAt(colour, main + "PriceListMenu/BikeInfo/BikeColor"), "PIANO BLACK");
    EXPECT_EQ(TextAt(colour, main + "Details/PriceLabel"), "8.990,00 €") << "black costs what red costs";

    // The side bags alone ask for their holders.
    const auto required = Json("configurator-required.json");
    bool asked = false;
    for (const auto& text : required.value("texts", nlohmann::json::array())) {
        const std::string shown = text.value("text", "");
        asked = asked ||
                (shown.find("Side bags") != std::string::npos && shown.find("Side bag holders") != std::string::npos);
    }
    EXPECT_TRUE(asked) << required.dump();
    EXPECT_EQ(TextAt(Json("configurator-parts.json"), main + "Details/PartCount"), "2");

    // The pack brings the screen; the bags and holders it holds ask nothing.
    const auto packs = Json("accessory-packs.json");
    const auto views = packs.value("views", nlohmann::json::array());
    EXPECT_EQ(std::find(views.begin(), views.end(), "MessageBoxView"), views.end()) << views;
    EXPECT_EQ(TextAt(packs, "UI/AccessoryBundleConfiguratorView/AccessoryBundleBar/DetailsPanel/Buy Button/Image/Sign"),
              "-");

    // The price list: the pack once with its price, its parts under it without one.
    const auto prices = Json("price-list.json");
    const std::string rows = main + "PriceListMenu/Scroll/ItemList/Item_";
    EXPECT_EQ(TextAt(prices, rows + "0/PartDescription/NameLabel"), "Touring pack");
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
    ASSERT_EQ(Run("saved.txt").ExitCode, 0) << Errors();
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
}

} // namespace
