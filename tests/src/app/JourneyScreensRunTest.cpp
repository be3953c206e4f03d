// The buyer's way through the screens as app scripts (tests/scripts/journey):
// the first start (onboarding, welcome, city, menu) and a walk
// through a range (city, carousel, bike select, key features,
// specifications, range overview), headless at both screen sizes and in
// English and German. Each script dumps and shoots every screen; this test
// reads the dumps and passes every screen through the layout check.

#include "tests/support/AppRunTest.h"
#include "tests/support/LayoutCheck.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Walk {
    const char* script; // in tests/scripts/journey
    const char* size;
    const char* language; // the name the test takes
    const char* locale;   // LANG: the app picks country and language from it
    bool seeded;          // the data folder starts with the journey's settings.json
};

class JourneyScreensRunTest : public Testing::AppRunTest, public ::testing::WithParamInterface<Walk> {
protected:
    JourneyScreensRunTest() : AppRunTest("bikeloft-screens") {}

    void SetUpRun() override
    {
        _scripts = SourcePath("tests/scripts/journey");
        ASSERT_FALSE(_scripts.empty());
        MakeDataFolder(GetParam().seeded ? _scripts / "settings.json" : fs::path());
        fs::create_directories(_folder / "shots");
    }

    // The script headless in the language and at the size of the walk; its
    // dumps and screenshots land in "shots".
    Testing::RunResult Run()
    {
        std::vector<std::string> arguments = {"--dev", "--script", (_scripts / GetParam().script).string(), "--size",
                                              GetParam().size};
        const std::vector<std::string> standIns = StandInArguments();
        arguments.insert(arguments.end(), standIns.begin(), standIns.end());
        return RunApp(arguments, _folder / "shots", GetParam().locale);
    }

    nlohmann::json Dump(const std::string& aName) const
    {
        return nlohmann::json::parse(Os::ReadFile(_folder / "shots" / (aName + ".json")).value_or(""), nullptr, false);
    }

    // The text shown at aPath, when it is shown; "<none>" otherwise.
    static std::string ShownAt(const nlohmann::json& aDump, const std::string& aPath)
    {
        for (const auto& text : aDump.value("texts", nlohmann::json::array())) {
            if (text.value("path", "") == aPath && text.value("shown", true)) {
                return text.value("text", "");
            }
        }
        return "<none>";
    }

    bool German() const { return std::string(GetParam().language) == "de"; }

    // The screens stay for a look after the run.
    void Keep() const
    {
        KeepScreens(_folder / "shots", "journey",
                    fs::path(GetParam().script).stem().string() + "_" + GetParam().size + "_" + GetParam().language);
    }

    void CheckLayout() const
    {
        std::string report;
        for (const std::string& problem : Testing::CheckLayoutFolder(_folder / "shots")) {
            report += problem + "\n";
        }
        EXPECT_TRUE(report.empty()) << GetParam().script << " " << GetParam().size << " " << GetParam().language
                                    << ":\n"
                                    << report;
    }

    fs::path _scripts;
};

TEST_P(JourneyScreensRunTest, EveryScreenReadsRightAndPassesTheLayoutCheck)
{
    ASSERT_EQ(Run().ExitCode, 0) << Errors();
    Keep();
    const std::string script = GetParam().script;
    if (script == "first-start.txt") {
        // The welcome names the country and the language the prices follow.
        const std::string welcome = "UI/OnboardingView/Slides/Slide_0/LeftSide/Subtitle/";
        const auto shown = Dump("welcome");
        EXPECT_EQ(ShownAt(shown, welcome + "CountryLabel"), German() ? "Deutschland" : "Europe");
        EXPECT_NE(ShownAt(shown, welcome + "LanguageLabel"), "<none>");
        // The floating buttons speak the language.
        EXPECT_EQ(ShownAt(Dump("city"), "UI/AppButtonsView/menu/Label"), German() ? "Menü" : "Menu");
        EXPECT_EQ(Dump("menu").value("state", ""), "Home/CityOverview");
    } else {
        // The carousel's cards are in the column by the time it is shown.
        const auto carousel = Dump("carousel")["application"]["worldmap"]["carousel"];
        ASSERT_FALSE(carousel.value("cards", nlohmann::json::array()).empty()) << carousel.dump();
        EXPECT_EQ(Dump("bike-select").value("state", ""), "BikeSelect/default");
        EXPECT_EQ(Dump("key-features").value("state", ""), "BikeSelect/BikeKeyFeatures");
        EXPECT_EQ(Dump("specs").value("state", ""), "BikeSelect/BikeSpecs");
        // The overview's figures carry their units and the prices' decimal
        // mark (a comma in both publications, as in "8.990,00 €").
        const std::string card = "UI/RangeOverviewView/BikesCarousel/MaskedListContainer/Content/VN700/ItemGroup/";
        const auto range = Dump("range");
        EXPECT_EQ(ShownAt(range, card + "CCLabel1/CCLabel2"), German() ? "693,0 cm³" : "693,0 cc");
        EXPECT_EQ(ShownAt(range, card + "HPLabel1/HPLabel2"), German() ? "50,0 (68,0) kW (PS)" : "50,0 (68,0) kW (hp)");
    }
    CheckLayout();
}

INSTANTIATE_TEST_SUITE_P(Screens, JourneyScreensRunTest,
                         ::testing::Values(Walk{"first-start.txt", "1280x720", "en", "en_GB.UTF-8", false},
                                           Walk{"first-start.txt", "1024x768", "de", "de_DE.UTF-8", false},
                                           Walk{"browse.txt", "1280x720", "de", "de_DE.UTF-8", true},
                                           Walk{"browse.txt", "1024x768", "en", "en_GB.UTF-8", true}),
                         [](const ::testing::TestParamInfo<Walk>& aInfo) {
                             std::string name = fs::path(aInfo.param.script).stem().string() + "_" + aInfo.param.size +
                                                "_" + aInfo.param.language;
                             for (char& c : name) {
                                 c = (c == '-' ? '_' : c);
                             }
                             return name;
                         });

} // namespace
