// configurator-run on the demo range, as a user runs it: a content-network
// stand-in serving the built bundles, the built-in feed copies, one script.

#include "tests/support/RunProgram.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/render/ImageFile.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ConfiguratorRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _assets = fs::path(CONFIGURATORRUN_DEMO_CONTENT) / "assetbundles";
        if (!fs::exists(_assets / "v1.2/assetfilesmanifest.json")) {
            GTEST_SKIP() << "the demo content is not built";
        }
        _folder = fs::temp_directory_path() / ("configurator-run-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _stub = std::make_unique<ContentStub>(_assets);
        ASSERT_TRUE(_stub->Start());
    }

    void TearDown() override
    {
        if (_stub) {
            _stub->Stop();
        }
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    // The output lines of a run of aScript, one JSON object each.
    std::vector<nlohmann::json> Run(const std::string& aScript, int& aExitCode,
                                    const std::vector<std::string>& aOptions = {})
    {
        const fs::path script = _folder / "script.txt";
        std::ofstream(script) << aScript;
        std::vector<std::string> arguments = {"--assets-url", _stub->BaseUrl(), "--fallback-feeds", "--data-dir",
                                              (_folder / "data").string()};
        arguments.insert(arguments.end(), aOptions.begin(), aOptions.end());
        arguments.push_back(script.string());
        const Testing::RunResult result = Testing::RunProgram(CONFIGURATORRUN_EXE, arguments, _folder / "stderr.txt");
        aExitCode = result.ExitCode;
        std::vector<nlohmann::json> lines;
        std::istringstream output(result.Output);
        for (std::string line; std::getline(output, line);) {
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return lines;
    }

    std::string Errors() const
    {
        std::ifstream file(_folder / "stderr.txt");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static std::vector<std::string> PartIds(const nlohmann::json& aLine)
    {
        std::vector<std::string> ids;
        for (const auto& part : aLine["config"]["parts"]) {
            ids.push_back(part["id"].get<std::string>());
        }
        return ids;
    }

    fs::path _assets;
    fs::path _folder;
    std::unique_ptr<ContentStub> _stub;
};

using Ids = std::vector<std::string>;

// Whether a step's line names aNote among the notifications sent.
bool HasNote(const nlohmann::json& aLine, const std::string& aNote)
{
    const Ids notes = aLine["notes"].get<Ids>();
    return std::find(notes.begin(), notes.end(), aNote) != notes.end();
}

TEST_F(ConfiguratorRunTest, DemoBikeThroughTheRules)
{
    int exitCode = -1;
    const auto lines = Run(R"(load 2024-VN900
add VN-BAG-01
answer yes
remove VN-HLD-01
answer yes
load 2024-VN900
add VN-EXH-01
add VN-EXH-02
load 2024-VN900
color GRY
load 2024-VN900
add-bundle Touring pack
remove-bundle Touring pack
answer no
)",
                           exitCode);
    ASSERT_EQ(lines.size(), 14u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    for (const auto& line : lines) {
        ASSERT_FALSE(line.is_discarded());
        EXPECT_TRUE(line["ok"].get<bool>()) << line.dump();
    }
    auto sum = [&lines](std::size_t aIndex) { return lines[aIndex]["config"]["sum"].get<double>(); };
    EXPECT_DOUBLE_EQ(sum(0), 10490.0);

    // A bag asks for its holder; yes adds both, the bag hanging on the holder.
    EXPECT_NE(lines[1]["box"]["text"].get<std::string>().find("Side bag holders"), std::string::npos);
    EXPECT_EQ(PartIds(lines[2]), (Ids{"VN-BAG-01", "VN-HLD-01"}));
    EXPECT_DOUBLE_EQ(sum(2), 10908.5);
    const auto shown = lines[2]["shown"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "vn900_vn_hld_01/vn900_vn_bag_01"), shown.end())
        << lines[2]["shown"].dump();

    // Removing the holder names the bag; yes takes both.
    EXPECT_NE(lines[3]["box"]["text"].get<std::string>().find("Side bags"), std::string::npos);
    EXPECT_TRUE(PartIds(lines[4]).empty());

    // One exhaust replaces the other without asking.
    EXPECT_TRUE(lines[7]["box"].is_null());
    EXPECT_EQ(PartIds(lines[7]), (Ids{"VN-EXH-02"}));

    EXPECT_EQ(lines[9]["config"]["sku"], "2024-VN900-GRY");
    EXPECT_DOUBLE_EQ(sum(9), 10790.0);

    // The bundle holds the bags' holders, so it asks nothing; it is charged
    // once and its own entry stays listed; declining its removal keeps it charged.
    EXPECT_TRUE(lines[11]["box"].is_null()) << lines[11]["box"];
    EXPECT_EQ(lines[11]["config"]["bundle"], "VN900-PACK-01");
    Ids bundled = PartIds(lines[11]);
    std::sort(bundled.begin(), bundled.end());
    EXPECT_EQ(bundled, (Ids{"VN-BAG-01", "VN-HLD-01", "VN-SCR-01", "VN900-PACK-01"}));
    EXPECT_DOUBLE_EQ(sum(11), 11059.99);
    EXPECT_EQ(lines[13]["config"]["bundle"], "VN900-PACK-01");
    EXPECT_DOUBLE_EQ(sum(13), 11059.99);
}

TEST_F(ConfiguratorRunTest, BadStepsFailWithAMessage)
{
    struct Row {
        const char* Script;
        const char* Error; // of the last line, which stops the run
    };
    const std::vector<Row> rows = {
        {"add VN-BAG-01\n", "no bike is loaded"},
        {"load NOPE\n", "the catalogue has no bike"},
        {"answer yes\n", "no message box is open"},
        {"send Bikeloft.ConfigChanged\n", "send takes a view notification"},
        {"part-color VN-MIR-01\n", "\"part-color\" takes 2 values, not 1"},
        {"swipe 1 2 3 x\n", "\"x\" is not a number"},
        {"pan 1 2 3 4 0\n", "a pan takes 1 to 600 steps, not \"0\""},
        {"pan 1 2 3 4 2.5\n", "a pan takes 1 to 600 steps"},
        {"until-note CoreNotes.LoadingFinish soon\n", "\"soon\" is not a number of seconds"},
        {"until-note Bikeloft.NoSuchNote 0.2\n", "no Bikeloft.NoSuchNote after 0.2 s"},
    };
    for (const Row& row : rows) {
        int exitCode = -1;
        const auto lines = Run(std::string(row.Script) + "frames 1\n", exitCode);
        ASSERT_EQ(lines.size(), 1u) << row.Script << Errors();
        EXPECT_EQ(exitCode, 3) << row.Script;
        EXPECT_FALSE(lines[0]["ok"].get<bool>()) << lines[0].dump();
        EXPECT_EQ(lines[0].value("error", "").rfind(row.Error, 0), 0u) << lines[0].dump();
        EXPECT_NE(Errors().find("script.txt:1:"), std::string::npos) << Errors();
    }
    // A step nobody knows fails before the core starts, naming its line.
    int exitCode = -1;
    const auto lines = Run("frames 1\n# a comment\nfly VN-BAG-01\n", exitCode);
    EXPECT_EQ(exitCode, 2);
    EXPECT_TRUE(lines.empty());
    EXPECT_NE(Errors().find("script.txt:3: unknown step \"fly\""), std::string::npos) << Errors();
}

} // namespace

// The configurator flow on the demo bike: what one view note leaves behind.
TEST_F(ConfiguratorRunTest, FlowScenarios)
{
    struct Row {
        const char* Name;
        const char* Steps; // after a fresh load, with no step pushed
        Ids Stack;
        const char* State; // "" when none was requested
        const char* Mode;  // "" when no part list was sent
        Ids Parts;
        int Index;
    };
    const Ids seats = {"seat", "VN-SEAT-01", "VN-SEAT-02", "VN-SEAT-03"};
    const std::vector<Row> rows = {
        {"two types open their 2D list",
         R"(send ViewNotes.EditWheelCategorySelected comfort seat,grips
)",
         {"PART_TYPES"},
         "Configurator/PartConfigurator",
         "2D",
         {"VN-SEAT-01", "VN-SEAT-02", "VN-SEAT-03", "VN-GRIP-01"},
         0},
        {"a non-visible part sends the category to the list",
         R"(send ViewNotes.EditWheelCategorySelected performance exhaust
)",
         {"PART_TYPES"},
         "Configurator/PartConfigurator",
         "2D",
         {"VN-EXH-01", "VN-EXH-02", "VN-DBK-01"},
         0},
        {"a selected type narrows to its carousel",
         R"(send ViewNotes.EditWheelCategorySelected comfort seat,grips seat
)",
         {"PART_TYPES", "PARTS"},
         "Configurator/PartConfigurator",
         "3D",
         seats,
         0},
        {"the carousel starts on the configured seat",
         R"(add VN-SEAT-02
send ViewNotes.EditWheelCategorySelected comfort seat
)",
         {"PARTS"},
         "Configurator/PartConfigurator",
         "3D",
         seats,
         2},
        {"back from the narrowed carousel ends editing",
         R"(send ViewNotes.EditWheelCategorySelected comfort seat,grips seat
send ViewNotes.EditorGoBack
)",
         {},
         "Configurator/default",
         "",
         {},
         0},
        {"the colour entry does nothing",
         R"(send ViewNotes.EditWheelCategorySelected color COLOR_CHANGE
)",
         {},
         "",
         "",
         {},
         0},
        {"the bundle entry only asks for its screen",
         R"(send ViewNotes.EditWheelCategorySelected bundles ACCESSORY_BUNDLES
)",
         {},
         "Configurator/AccessoryBundleConfigurator",
         "",
         {},
         0},
    };
    std::string script;
    std::vector<std::size_t> ends;
    std::size_t count = 0;
    for (const Row& row : rows) {
        const std::string steps = row.Steps;
        script += "send ViewNotes.EditorDoneEditParts\nload 2024-VN900\n" + steps;
        count += 2 + static_cast<std::size_t>(std::count(steps.begin(), steps.end(), '\n'));
        ends.push_back(count - 1);
    }
    int exitCode = -1;
    const auto lines = Run(script, exitCode);
    ASSERT_EQ(lines.size(), count) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const nlohmann::json& flow = lines[ends[i]]["flow"];
        SCOPED_TRACE(std::string(row.Name) + ": " + flow.dump());
        EXPECT_EQ(flow["stack"].get<Ids>(), row.Stack);
        EXPECT_EQ(flow.value("state", ""), row.State);
        const nlohmann::json edit = flow.value("edit", nlohmann::json());
        EXPECT_EQ(edit.is_null() ? "" : edit["mode"].get<std::string>(), row.Mode);
        if (!edit.is_null()) {
            EXPECT_EQ(edit["parts"].get<Ids>(), row.Parts);
            EXPECT_EQ(edit["index"].get<int>(), row.Index);
        }
    }
    // The carousel's first entry stands for the seat the bike comes with.
    EXPECT_EQ(lines[ends[2]]["flow"]["edit"]["first"], "Standard part");
    // The 3D path: ghosting (cleared, then the request), camera, state, part list.
    EXPECT_EQ(lines[ends[2]]["flow"]["order"].get<Ids>(), (Ids{"ghosting", "ghosting", "camera", "state", "edit"}));
}

// A move in the 2D list previews the part with its holder; adding it ends the preview.
TEST_F(ConfiguratorRunTest, FlowPreviewsAPartInTheList)
{
    int exitCode = -1;
    const auto lines = Run(R"(load 2024-VN900
send ViewNotes.EditWheelCategorySelected luggage bagholder,sidebag
send ViewNotes.EditorPartTypeChange luggage sidebag sidebag VN-BAG-01
add VN-BAG-01
answer yes
)",
                           exitCode);
    ASSERT_EQ(lines.size(), 5u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    const nlohmann::json& move = lines[2]["flow"];
    EXPECT_EQ(move["ghosting"].back().get<Ids>(), (Ids{"global ghost -1>1 @0.3", "local part-select 0>1 @0.5 x2"}))
        << move.dump();
    EXPECT_EQ(move["order"].get<Ids>(), (Ids{"camera", "ghosting"}));
    // The added bag is configured now: its preview fades out, nothing new fades in.
    const nlohmann::json& added = lines[4]["flow"];
    ASSERT_FALSE(added["ghosting"].empty()) << added.dump();
    for (const auto& request : added["ghosting"].back()) {
        EXPECT_EQ(request.get<std::string>().find("0>1"), std::string::npos) << added.dump();
    }
    EXPECT_EQ(PartIds(lines[4]), (Ids{"VN-BAG-01", "VN-HLD-01"}));
}

namespace {

// Opaque pixels of a picture that pass aTest, left of aRight (the clear
// colour behind the showroom's open roof has no alpha and is not counted).
template <class Test>
int CountPixels(const fs::path& aPng, Test aTest, int aRight = 1 << 30)
{
    Render::ImageData image;
    if (!Render::ImageFile::Load(aPng.string(), image, 4)) {
        return -1;
    }
    int count = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int x = static_cast<int>((i / 4) % static_cast<std::size_t>(image.width));
        const int r = image.pixels[i];
        const int g = image.pixels[i + 1];
        const int b = image.pixels[i + 2];
        if (x < aRight && image.pixels[i + 3] == 255 && aTest(r, g, b)) {
            ++count;
        }
    }
    return count;
}

} // namespace

// The preview in the showroom, as pictures: the list greys the bike and
// previews the row it opens on (the bag holders), the move to the bags
// previews them with their holders.
TEST_F(ConfiguratorRunTest, PreviewPicturesInTheShowroom)
{
    const fs::path plain = _folder / "plain.png";
    const fs::path before = _folder / "before.png";
    const fs::path after = _folder / "after.png";
    int exitCode = -1;
    const auto lines = Run("load 2024-VN900\nscreenshot " + plain.string() +
                               "\nsend ViewNotes.EditWheelCategorySelected luggage bagholder,sidebag\nframes 30\n"
                               "screenshot " +
                               before.string() +
                               "\nsend ViewNotes.EditorPartTypeChange luggage sidebag sidebag VN-BAG-01\nframes 30\n"
                               "screenshot " +
                               after.string() + "\n",
                           exitCode);
    ASSERT_EQ(lines.size(), 8u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    // The list opens on its first row and reports it, so the holders are previewed.
    EXPECT_EQ(lines[2]["parts"]["rows"].get<Ids>(), (Ids{"*VN-HLD-01", "VN-BAG-01", "VN-INB-01"})) << lines[2].dump();
    EXPECT_EQ(lines[2]["flow"]["ghosting"].back()[1], "local part-select 0>1 @0.5 x1") << lines[2].dump();
    const auto green = [](int r, int g, int b) { return g > r + 30 && g > b + 15; };
    const auto tint = [](int r, int g, int b) { return b > r + 60 && b > g + 30; };
    // The green tank loses its colour once the showroom is ghosted.
    const int greenPlain = CountPixels(plain, green);
    const int greenGhosted = CountPixels(before, green);
    EXPECT_GT(greenPlain, 500);
    EXPECT_LT(greenGhosted, greenPlain / 10);
    // The showroom only: the part list and its blue done button stand right of x 780.
    constexpr int kListLeft = 780;
    const int tintPlain = CountPixels(plain, tint, kListLeft);
    const int tintHolders = CountPixels(before, tint, kListLeft);
    const int tintBags = CountPixels(after, tint, kListLeft);
    // Nothing carries the part-select tint before the list; the holders' thin
    // frame does once it opens; the bags add far more.
    EXPECT_LT(tintPlain, 20);
    EXPECT_GT(tintHolders, 100);
    EXPECT_GT(tintBags, tintHolders + 500);
    EXPECT_EQ(lines[5]["flow"]["applied"]["global"], 1.0);
}

// The accessory bundle screen driven as a user drives it.
TEST_F(ConfiguratorRunTest, AccessoryBundleScreen)
{
    const std::string bar = "UI/AccessoryBundleConfiguratorView/AccessoryBundleBar/DetailsPanel";
    int exitCode = -1;
    const auto lines = Run("load 2024-VN900\n"
                           "send ViewNotes.EditWheelCategorySelected bundles ACCESSORY_BUNDLES\n"
                           "click " +
                               bar +
                               "/Buy Button\n"
                               "click " +
                               bar +
                               "/Buy Button\n"
                               "answer yes\n"
                               "click " +
                               bar +
                               "/Navigation/NextButton\n"
                               "click " +
                               bar +
                               "/Navigation/NextButton\n"
                               "swipe 400 400 600 400\n"
                               "swipe 400 400 800 400\n"
                               "swipe 800 400 400 400\n"
                               "click UI/AccessoryBundleConfiguratorView/DoneButton\n"
                               "send ViewNotes.EditWheelCategorySelected bundles ACCESSORY_BUNDLES\n"
                               "send ViewNotes.EditorGoBack\n",
                           exitCode);
    ASSERT_EQ(lines.size(), 13u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    const auto screen = [&lines](std::size_t aLine) { return lines[aLine]["bundles"]; };

    // The first bundle at once, with its selection sent for the camera and the highlight.
    EXPECT_EQ(lines[1]["flow"]["state"], "Configurator/AccessoryBundleConfigurator");
    EXPECT_EQ(screen(1)["bundle"], "Touring pack");
    EXPECT_EQ(screen(1)["price"], "569.99 for 3 items");
    EXPECT_EQ(screen(1)["original"], "instead of 637.50");
    EXPECT_EQ(screen(1)["buy"], "+ 569.99");
    EXPECT_TRUE(HasNote(lines[1], "ViewNotes.EditWheelAccessoryBundleSelected"));

    // Buy adds it at once (the bags' holders come with it), then offers and asks its removal.
    EXPECT_TRUE(HasNote(lines[2], "Bikeloft.ConfigRequestAddAccessoryBundle"));
    EXPECT_TRUE(lines[2]["box"].is_null()) << lines[2]["box"];
    EXPECT_EQ(lines[2]["config"]["bundle"], "VN900-PACK-01");
    EXPECT_EQ(screen(2)["buy"], "- 569.99");
    EXPECT_EQ(screen(2)["buttons"], (Ids{"VN900-PACK-01 (added)", "VN900-PACK-02"}));
    EXPECT_TRUE(HasNote(lines[3], "Bikeloft.ConfigRequestRemoveAccessoryBundle"));
    EXPECT_TRUE(lines[4]["config"]["bundle"].is_null());
    EXPECT_EQ(screen(4)["buy"], "+ 569.99");

    // Next wraps from the last bundle to the first.
    EXPECT_EQ(screen(5)["bundle"], "Sport pack");
    EXPECT_EQ(screen(6)["bundle"], "Touring pack");
    // 200 of 1280 pixels is under a fifth of the width: nothing; 400 is next, back is previous.
    EXPECT_EQ(screen(7)["bundle"], "Touring pack");
    EXPECT_EQ(screen(8)["bundle"], "Sport pack");
    EXPECT_EQ(screen(9)["bundle"], "Touring pack");

    // Done and back both end editing.
    EXPECT_TRUE(HasNote(lines[10], "ViewNotes.EditorDoneEditParts"));
    EXPECT_EQ(lines[10]["flow"]["state"], "Configurator/default");
    EXPECT_TRUE(lines[10]["bundles"].is_null());
    EXPECT_EQ(lines[12]["flow"]["state"], "Configurator/default");
}

namespace {

// Share of the pixels right of column aFromX that are near black (the side panels' backdrop).
double DarkShareRightOf(const fs::path& aPng, int aFromX)
{
    Render::ImageData image;
    if (!Render::ImageFile::Load(aPng.string(), image, 4) || image.width <= aFromX) {
        return -1.0;
    }
    int dark = 0;
    int all = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = aFromX; x < image.width; ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
            dark += image.pixels[i] < 45 && image.pixels[i + 1] < 45 && image.pixels[i + 2] < 45 ? 1 : 0;
            ++all;
        }
    }
    return static_cast<double>(dark) / all;
}

} // namespace

// The main screen on the demo range: entered from the bike selection, filled
// for the Touring pack and two parts, in wheel mode (with the colour bar on
// the colour category), in list mode and with the price list open.
TEST_F(ConfiguratorRunTest, MainScreenInWheelAndListMode)
{
    const fs::path wheel = _folder / "wheel.png";
    const fs::path colour = _folder / "colour.png";
    const fs::path list = _folder / "list.png";
    const fs::path prices = _folder / "prices.png";
    // The call-to-action group closes 3 s after the entry and the price list's bubble takes its place; it is
    // closed before the wheel is turned. The wheel's centre stands at (1020, 350) with its handle 180 above;
    // 38 degrees on is the colour dot.
    int exitCode = -1;
    const auto lines = Run("load 2024-VN900\nstate BikeSelect\nstart\nadd-bundle Touring pack\n"
                           "add VN-SEAT-02\nadd VN-EXH-01\nwait 3.5\n"
                           "click UI/EditWheelView/SafeAreaContainer/Tutorial_1/InputButton\n"
                           "click UI/EditWheelView/SafeAreaContainer/AreaButton\nframes 40\nscreenshot " +
                               wheel.string() + "\ndrag 1020 530 1131 492 8\nwait 1\nscreenshot " + colour.string() +
                               "\nclick UI/EditWheelView/SafeAreaContainer/EditModeToggleButton/InputAreaButton\n"
                               "frames 40\nscreenshot " +
                               list.string() +
                               "\nclick UI/EditWheelView/SafeAreaContainer/Details/InputButton\nframes 40\n"
                               "screenshot " +
                               prices.string() + "\n",
                           exitCode);
    ASSERT_EQ(exitCode, 0) << Errors();
    ASSERT_EQ(lines.size(), 20u);
    using Ids = std::vector<std::string>;
    const nlohmann::json& entry = lines[2];
    EXPECT_EQ(entry["flow"]["last-state"], "Configurator/default");
    EXPECT_EQ(entry["main"]["wheel"].get<Ids>(), (Ids{"CATEGORY_SELECT a category", "COLOR_CHANGE 4 options",
                                                      "ACCESSORY_BUNDLES 2 parts", "comfort 4 parts", "luggage 3 parts",
                                                      "performance 3 parts", "protection 2 parts", "style 2 parts"}));
    EXPECT_EQ(entry["main"]["colours"].get<Ids>(), (Ids{"GRN", "SND", "BLK", "GRY"}));
    // The select entry is reported once, without the rotate sound.
    const Ids notes = entry["notes"].get<Ids>();
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "ViewNotes.EditWheelCategoryChange"), 1) << entry["notes"];
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const std::string& aNote) { return aNote.rfind("CoreNotes.PlaySound", 0) == 0; }),
              0)
        << entry["notes"];
    EXPECT_EQ(lines[5]["main"]["price-rows"].get<Ids>(),
              (Ids{"VN900-PACK-01", "VN-BAG-01", "VN-HLD-01", "VN-SCR-01", "VN-SEAT-02", "VN-EXH-01"}));
    EXPECT_EQ(lines[11]["main"]["wheel-index"], 1);
    EXPECT_EQ(lines[12]["main"]["colour-bar"], "shown");
    EXPECT_EQ(lines[14]["notes"].get<Ids>().back(), "Bikeloft.ConfiguratorListModeToggle");
    std::ifstream settings(_folder / "data" / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(settings, nullptr, false)["editMode"], 1) << "list mode is kept";
    for (const fs::path& picture : {wheel, colour, list, prices}) {
        Render::ImageData image;
        ASSERT_TRUE(Render::ImageFile::Load(picture.string(), image, 4)) << picture;
        EXPECT_EQ(image.width, 1280);
        EXPECT_EQ(image.height, 720);
    }
    // The overview list and the price list cover the right of the screen; in wheel mode the showroom shows there.
    EXPECT_LT(DarkShareRightOf(wheel, 780), 0.3);
    EXPECT_GT(DarkShareRightOf(list, 780), 0.6);
    EXPECT_GT(DarkShareRightOf(prices, 780), 0.5);
}

// The main screen's dealer actions and taps against the stand-ins: the dealer locator is the content
// stand-in's "dealerinfo" tree. The wheel's handle is dragged to the bundles and then to luggage (154 degrees
// on); 679 374 is where the demo bike's luggage previews stand.
TEST_F(ConfiguratorRunTest, MainScreenDealerActionsAndTaps)
{
    const std::string root = "click UI/EditWheelView/SafeAreaContainer/";
    // The dealer locator answers in real time, on a worker thread: the step after the click waits for the
    // answer's end of the loading indicator, whether the dealer came or not.
    const std::string contact =
        root + "CTAButtonGroup/ContactDealerButton/InputButton\nuntil-note CoreNotes.LoadingFinish 60\n";
    int exitCode = -1;
    const auto lines =
        Run("load 2024-VN900\nstate BikeSelect\nstart\n" + root +
                "Tutorial_0/InputButton\ntap 679 374\n"
                "drag 1020 530 1195 390 12\nframes 30\ndrag 1195 390 1098 188 12\nframes 60\n"
                "tap 679 374\nstate Configurator\n" +
                root + "Tutorial_1/InputButton\n" + root +
                "WheelPanel/EditWheel/CenterButton\n"
                "state Configurator\ndealer-config DLR-1001 Main Motors\nstate BikeSelect\n"
                "state Configurator\n" +
                contact + "state Configurator\ndealer-config DLR-404 Main Motors\n" + contact +
                "dealer-config ../x Main Motors\n" + contact,
            exitCode, {"--signed-in", "--publication", "201", "--dealer-url", _stub->BaseUrl() + "dealerinfo"});
    ASSERT_EQ(exitCode, 0) << Errors();
    ASSERT_EQ(lines.size(), 26u);
    const auto count = [&lines](std::size_t aLine, const std::string& aNote) {
        const Ids notes = lines[aLine]["notes"].get<Ids>();
        return std::count(notes.begin(), notes.end(), aNote);
    };
    // A tap while the select category is chosen does nothing; on luggage it opens the tapped part type.
    EXPECT_EQ(count(4, "ViewNotes.EditWheelCategorySelected"), 0);
    EXPECT_EQ(lines[8]["main"]["key"], "luggage");
    EXPECT_EQ(count(9, "ViewNotes.EditWheelCategorySelected"), 1);
    EXPECT_EQ(lines[9]["flow"]["last-state"], "Configurator/PartConfigurator");
    EXPECT_EQ(lines[9]["flow"]["edit"]["parts"][1], "VN-HLD-01") << "the tapped type's parts";
    // The wheel's centre opens the chosen category.
    EXPECT_EQ(count(12, "ViewNotes.EditWheelCategorySelected"), 1);
    EXPECT_EQ(lines[12]["flow"]["last-state"], "Configurator/PartConfigurator");
    // A dealer's configuration: contact your dealer, answered by the stand-in.
    EXPECT_EQ(lines[16]["main"]["slots"][0], "contact_your_dealer Contact your dealer");
    // The answer comes on the click's step or on the until-note after it.
    EXPECT_EQ(lines[18]["flow"]["last-state"], "Configurator/ContactYourDealer");
    EXPECT_EQ(count(17, "Bikeloft.ContactYourDealerSetData") + count(18, "Bikeloft.ContactYourDealerSetData"), 1);
    EXPECT_EQ(lines[19]["main"]["dealer"],
              (nlohmann::json{
                  {"address", "Main Street\nAB1 Town"}, {"name", "Main Motors"}, {"phone", "555"}, {"vicinity", ""}}));
    // A 404 only closes the indicator; an id that would leave its path segment sends nothing.
    for (std::size_t line : {21u, 24u}) {
        EXPECT_EQ(count(line, "CoreNotes.LoadingFinish") + count(line + 1, "CoreNotes.LoadingFinish"), 1) << line;
        EXPECT_EQ(
            count(line, "Bikeloft.ContactYourDealerSetData") + count(line + 1, "Bikeloft.ContactYourDealerSetData"), 0)
            << line;
        EXPECT_EQ(lines[line + 1]["flow"]["last-state"], "Configurator/default") << line;
    }
    Ids gets;
    for (const auto& request : _stub->GetRequests()) {
        if (request.Path.rfind("/dealerinfo/", 0) == 0) {
            gets.push_back(request.Method + " " + request.Path);
        }
    }
    EXPECT_EQ(gets, (Ids{"GET /dealerinfo/201/dealer/DLR-1001", "GET /dealerinfo/201/dealer/DLR-404"}));
}

// Contact a dealer while signed out: with a country the box offers the login, with the default one it only
// tells that the international setting has no dealer contact.
TEST_F(ConfiguratorRunTest, ContactADealerWhileSignedOut)
{
    const std::string script =
        "load 2024-VN900\nstate BikeSelect\nstart\n"
        "click UI/EditWheelView/SafeAreaContainer/Tutorial_0/InputButton\n"
        "click UI/EditWheelView/SafeAreaContainer/CTAButtonGroup/ContactDealerButton/InputButton\n";
    int exitCode = -1;
    auto lines = Run(script + "answer yes\n", exitCode, {"--publication", "201"});
    ASSERT_EQ(exitCode, 0) << Errors();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4]["box"]["buttons"].get<Ids>(), (Ids{"YesButton: Log in", "NoButton: Cancel"}));
    EXPECT_EQ(lines[4]["events"].get<Ids>(), Ids{"Configuration contactdealer=notLoggedIn"});
    const Ids yes = lines[5]["notes"].get<Ids>();
    EXPECT_NE(std::find(yes.begin(), yes.end(), "Bikeloft.LoginStart"), yes.end()) << lines[5]["notes"];

    // A fresh data folder: the tutorial bubble of the first run is marked shown.
    fs::remove_all(_folder / "data");
    lines = Run(script + "answer ok\n", exitCode, {"--publication", "114"});
    ASSERT_EQ(exitCode, 0) << Errors();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4]["box"]["buttons"].get<Ids>(), Ids{"OKButton: OK"});
    EXPECT_EQ(lines[4]["events"].get<Ids>(), Ids{"Configuration contactdealer=international"});
    for (const auto& line : lines) {
        const Ids notes = line["notes"].get<Ids>();
        EXPECT_EQ(std::find(notes.begin(), notes.end(), "Bikeloft.ConfigRequestSave"), notes.end()) << line["step"];
    }
}

// List mode: adding the comfort seat opens its colour wheel on black; turning it to brown recolours and
// reprices the seat, a drag beside the wheel does nothing, and confirm sends the choice again.
TEST_F(ConfiguratorRunTest, ThePartColourWheelInListMode)
{
    const fs::path picture = _folder / "brown.png";
    const std::string content = "click UI/EditWheelView/SafeAreaContainer/BasicConfigurationOverview/Scroll/Content/";
    int exitCode = -1;
    const auto lines = Run("load 2024-VN900\nstate BikeSelect\nstart\nwait 3.5\n"
                           "click UI/EditWheelView/SafeAreaContainer/Tutorial_1/InputButton\n"
                           "click UI/EditWheelView/SafeAreaContainer/EditModeToggleButton/InputAreaButton\n"
                           "frames 40\n" +
                               content + "comfort\nframes 30\n" + content +
                               "VN-SEAT-01\nframes 30\n"
                               "drag 600 100 700 150 6\nframes 30\ndrag 250 470 135 224 30\nframes 60\nscreenshot " +
                               picture.string() + "\nclick UI/ColorWheelView/ColorWheel/ConfirmButton\n",
                           exitCode);
    ASSERT_EQ(exitCode, 0) << Errors();
    ASSERT_EQ(lines.size(), 17u);
    std::ifstream settings(_folder / "data" / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(settings, nullptr, false)["editMode"], 1);
    const nlohmann::json& added = lines[9];
    EXPECT_TRUE(HasNote(lines[9], "Bikeloft.ConfigShowColorWheel")) << added["notes"];
    EXPECT_TRUE(HasNote(lines[9], "Bikeloft.ConfigRequestPartColorChange")) << added["notes"];
    EXPECT_EQ(added["colour-wheel"]["colours"].get<Ids>(), (Ids{"BLK", "BRN"}));
    EXPECT_EQ(added["colour-wheel"]["selected"], 0);
    const double before = added["config"]["sum"].get<double>();
    // Beside the wheel: nothing.
    EXPECT_EQ(lines[11]["colour-wheel"]["selected"], 0);
    EXPECT_FALSE(HasNote(lines[11], "Bikeloft.ConfigRequestPartColorChange"));
    const nlohmann::json& turned = lines[13];
    EXPECT_TRUE(HasNote(lines[13], "Bikeloft.ConfigRequestPartColorChange")) << turned["notes"];
    EXPECT_EQ(turned["colour-wheel"]["selected"], 1);
    EXPECT_EQ(turned["colour-wheel"]["label"], "Brown");
    EXPECT_EQ(turned["config"]["parts"].back()["color"], "BRN");
    EXPECT_NEAR(turned["config"]["sum"].get<double>() - before, 30.0, 1e-6);
    EXPECT_TRUE(HasNote(lines[16], "Bikeloft.ConfigRequestPartColorChangeOK")) << lines[16]["notes"];
    // The ring's lower half, beside the indicator (the wheel's centre at 250, 320 from the bottom left), is brown.
    Render::ImageData image;
    ASSERT_TRUE(Render::ImageFile::Load(picture.string(), image, 4));
    // Rows run from the bottom up.
    const std::size_t at = (static_cast<std::size_t>(170) * static_cast<std::size_t>(image.width) + 280) * 4;
    EXPECT_GT(image.pixels[at], image.pixels[at + 2] + 40) << int(image.pixels[at]) << " " << int(image.pixels[at + 2]);
}

// The part configurator on the demo bike: the seats' 3D carousel beside the
// bike, a pan to the comfort seat with its colour wheel, done; then the
// luggage list, where adding the bags asks for their holders.
TEST_F(ConfiguratorRunTest, ThePartCarouselAndThePartList)
{
    const fs::path carousel = _folder / "carousel.png";
    const std::string list = "UI/BikePartConfiguratorView/PartsCarousel2DVertical(Clone)/MaskedListContainer/ItemList/";
    int exitCode = -1;
    const auto lines = Run("load 2024-VN900\n"
                           "send ViewNotes.EditWheelCategorySelected comfort seat,grips seat\n"
                           "screenshot " +
                               carousel.string() +
                               "\npan 900 300 400 300\n"
                               "click UI/BikePartConfiguratorView/DoneButton\n"
                               "send ViewNotes.EditWheelCategorySelected luggage bagholder,sidebag\n"
                               "click " +
                               list + "VN-BAG-01\nclick " + list +
                               "VN-BAG-01/ItemAction\n"
                               "answer yes\n",
                           exitCode);
    ASSERT_EQ(lines.size(), 9u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();

    // The standard seat on its mount point, the three others in a row at the preset's spacing.
    const nlohmann::json& opened = lines[1]["parts"];
    EXPECT_EQ(opened["mode"], "3D");
    EXPECT_EQ(opened["header"], "1 |/ 4|Comfort");
    EXPECT_EQ(opened["entries"].get<Ids>(),
              (Ids{"vn900_seat 0.000 0.000 0.000", "vn900_vn_seat_01 0.000 0.000 -0.600",
                   "vn900_vn_seat_02 0.000 0.000 -1.200", "vn900_vn_seat_03 -0.000 0.000 -1.800"}));
    Render::ImageData picture;
    ASSERT_TRUE(Render::ImageFile::Load(carousel.string(), picture, 4));
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);

    // The pan steps to the comfort seat: reported to the flow, its wheel opened where the panel asks.
    const nlohmann::json& panned = lines[3];
    EXPECT_TRUE(HasNote(panned, "ViewNotes.EditorPartTypeChange")) << panned["notes"];
    EXPECT_EQ(panned["parts"]["part"], "VN-SEAT-01 Comfort seat");
    EXPECT_EQ(panned["parts"]["entries"][1], "vn900_vn_seat_01 0.000 0.000 -0.000");
    EXPECT_NE(panned["parts"]["anchor"], opened["anchor"]) << "the details follow the selected seat";
    EXPECT_EQ(panned["colour-wheel"]["part"], "VN-SEAT-01");
    EXPECT_EQ(panned["colour-wheel"]["placement"], panned["parts"]["wheel-anchor"]);

    // Done fits the shown seat and returns to the main screen's state.
    const nlohmann::json& done = lines[4];
    EXPECT_TRUE(HasNote(done, "Bikeloft.ConfigRequestAddPartDone")) << done["notes"];
    EXPECT_EQ(PartIds(done), Ids{"VN-SEAT-01"});
    EXPECT_EQ(done["flow"]["last-state"], "Configurator/default");
    EXPECT_TRUE(done["parts"].is_null());

    // The list opens framed for cards, on its first row.
    const nlohmann::json& luggage = lines[5];
    EXPECT_TRUE(HasNote(luggage, "Bikeloft.Configurator2DCardModeToggle")) << luggage["notes"];
    EXPECT_EQ(luggage["parts"]["rows"].get<Ids>(), (Ids{"*VN-HLD-01", "VN-BAG-01", "VN-INB-01"}));
    // The first tap on a row selects it; its action button then adds it, which asks for the holders.
    EXPECT_EQ(lines[6]["parts"]["rows"].get<Ids>(), (Ids{"VN-HLD-01", "*VN-BAG-01", "VN-INB-01"}));
    EXPECT_TRUE(HasNote(lines[7], "Bikeloft.ConfigRequestAddPart")) << lines[7]["notes"];
    EXPECT_NE(lines[7]["box"]["text"].get<std::string>().find("Side bag holders"), std::string::npos)
        << lines[7]["box"];
    EXPECT_EQ(lines[8]["parts"]["rows"].get<Ids>(), (Ids{"VN-HLD-01 (added)", "*VN-BAG-01 (added)", "VN-INB-01"}));
    EXPECT_EQ(PartIds(lines[8]), (Ids{"VN-SEAT-01", "VN-BAG-01", "VN-HLD-01"}));
}

// The preview sound through the audio stand-in: play shows its progress on
// the ring, pause holds it, the end resets the button; muted, play opens the
// box whose yes opens the settings.
TEST_F(ConfiguratorRunTest, ThePartSoundPlaysThroughTheStandIn)
{
    const std::string button = "click UI/BikePartConfiguratorView/OptionalPartUI/Details/Buttons/audio\n";
    const std::string open = "load 2024-VN900\nsend ViewNotes.EditWheelCategorySelected performance exhaust exhaust\n";
    int exitCode = -1;
    auto lines = Run(open + button + "wait 1.5\n" + button + "wait 1\n" + button + "wait 3\n", exitCode);
    ASSERT_EQ(lines.size(), 8u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    EXPECT_EQ(lines[1]["parts"]["sound"], "snd_vn_exh_01");
    const auto sound = [&lines](std::size_t aLine) { return lines[aLine]["parts"]["sound-button"]; };
    EXPECT_EQ(sound(2)["state"], "PLAYING");
    // Half of three seconds played: half the ring left.
    EXPECT_EQ(sound(3)["state"], "PLAYING");
    EXPECT_NEAR(sound(3)["ring"].get<double>(), 0.5, 0.05);
    EXPECT_EQ(sound(4)["state"], "PAUSED");
    EXPECT_EQ(sound(5)["ring"], sound(4)["ring"]) << "paused, the progress stays";
    EXPECT_EQ(sound(7)["state"], "ENDED");
    EXPECT_NE(Errors().find("AudioMediator stand-in: PLAY \"snd_vn_exh_01\", nothing is played"), std::string::npos);

    lines = Run(open + button + "answer yes\n", exitCode, {"--muted"});
    ASSERT_EQ(lines.size(), 4u) << Errors();
    EXPECT_EQ(exitCode, 0) << Errors();
    EXPECT_EQ(lines[2]["box"]["buttons"].get<Ids>(), (Ids{"YesButton: Go to Settings", "NoButton: Cancel"}));
    EXPECT_TRUE(HasNote(lines[3], "Bikeloft.ReqMenuStateChange")) << lines[3]["notes"];
}
