/*
 * Builds small UI screens and hand-written JSON dumps, runs the layout checker over them and
 * compares the problem lines that come back. In the table-driven test a case's builder fills the
 * root with widgets, then Check() passes the runner's dump and a screenshot to the checker. The
 * folder test writes a dump to disk and has it found there. The remaining tests describe their
 * texts and buttons directly in JSON and pass no image, so the dump's fields alone decide the
 * outcome.
 */
#include "tests/support/DrawnUiFixture.h"
#include "tests/support/LayoutCheck.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/ScriptRunner.h"
#include "platform/runtime/WindowHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/EllipseHitArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace UiTest {
namespace {

// A small screen drawn headless, its dump built as a script's "dump" builds
// it and its pixels read back as a script's "screenshot" writes them, then
// the layout check over both.
class LayoutCheckTest : public DrawnUiFixture {
protected:
    // The cases below place widgets against this size: full-screen blockers are 320x240, and x
    // beyond 320 or y below 0 is off the screen.
    static constexpr int kScreenW = 320;
    static constexpr int kScreenH = 240;

    LayoutCheckTest() : DrawnUiFixture(kScreenW, kScreenH) {}

    void SetUp() override
    {
        DrawnUiFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so this one has to
        // stop by itself before it uses a screen that was not set up.
        if (HasFatalFailure()) {
            return;
        }
        host = std::make_unique<Engine::WindowHost>();
        // The state string comes back in the checker's lines as the part in brackets, as in "shop
        // (Shop/default)".
        runner = host->MakeRunner({.State = [] { return "Shop/default"; }});
        // The first child of the root, and the white that label contrast is measured against
        // unless a case puts something over it. The table test keeps it between cases.
        Box("Background", {0, 0}, {kScreenW, kScreenH}, {1, 1, 1, 1});
    }

    void TearDown() override
    {
        // The runner goes before the host that made it, and both go before the base fixture takes
        // the screen down.
        runner.reset();
        host.reset();
        DrawnUiFixture::TearDown();
    }

public:
    // The helpers from here on are public because the case builders reach them through a
    // LayoutCheckTest reference, which protected access would not allow, and because plain TESTs
    // below use Joined().
    UI::Button* MakeButton(const std::string& aName, glm::vec2 aMin, glm::vec2 aSize)
    {
        UI::Image* image = Box(aName, aMin, aSize, {0.1f, 0.1f, 0.1f, 1});
        return image->GetGameObject()->AddComponent<UI::Button>();
    }

    // Anchors and pivot are all zero, so aMin and aSize are screen pixels and turn up unchanged in
    // the expected lines: {20, 180} with {90, 22} reads "(20,180 90x22)".
    UI::Text* Label(const std::string& aName, glm::vec2 aMin, glm::vec2 aSize, const std::string& aText,
                    Render::Color aColor = {0, 0, 0, 1})
    {
        UI::RectTransform* rect = MakeRect(aName, Root(), {0, 0}, {0, 0}, aMin, aSize, {0, 0});
        auto* text = rect->GetGameObject()->AddComponent<UI::Text>();
        text->SetFont(UI::Font::GetDefault());
        text->SetFontSize(16);
        text->SetText(aText);
        text->SetColor(aColor);
        // A label must not catch taps itself, or one lying on a button would count as covering it.
        text->SetRaycastTarget(false);
        return text;
    }

    std::vector<std::string> Check()
    {
        const nlohmann::json dump = runner->BuildDump();
        const std::shared_ptr<Render::Texture2D> shot = UI::UiDriver::Screenshot();
        // A missing screenshot is recorded as a failure, but the function still has a list to
        // return, so it goes on with the dump alone and a null image.
        EXPECT_TRUE(shot);
        const Render::ImageData image = shot ? shot->ToImage(3) : Render::ImageData{};
        return Testing::CheckLayout("shop", dump, shot ? &image : nullptr);
    }

    // Puts the reported lines into one failure message, so a wrong count shows what was found.
    static std::string Joined(const std::vector<std::string>& aProblems)
    {
        std::string all;
        for (const std::string& problem : aProblems) {
            all += problem + "\n";
        }
        return all;
    }

    // Declared before the runner, so that the runner is destroyed first even where TearDown did
    // not reset them.
    std::unique_ptr<Engine::WindowHost> host;
    std::unique_ptr<Engine::ScriptRunner> runner;
};

// One row of the table: build adds widgets to a root that holds just the background, and problem
// is searched for as a substring, so it may leave out parts that depend on font metrics.
struct Case {
    const char* name;
    std::function<void(LayoutCheckTest&)> build;
    // The one problem expected, as a part of its line; empty: none.
    const char* problem;
};

TEST_F(LayoutCheckTest, EachFaultIsNamedWithItsScreenPathAndRectangle)
{
    using Self = LayoutCheckTest;
    const Case cases[] = {
        {"a readable label and a free button",
         [](Self& t) {
             t.Label("Price", {20, 180}, {200, 30}, "329,50 EUR");
             t.MakeButton("Buy", {20, 40}, {120, 40});
         },
         ""},
        {"lines lost to truncation",
         [](Self& t) {
             // At font size 16 the text wraps in 90 pixels, and a height of 22 has room for one
             // line. The expected part stops before the total number of lines.
             t.Label("Warning", {20, 180}, {90, 22}, "Side bags needs holders");
         },
         "shop (Shop/default): UI/Warning (20,180 90x22): \"Side bags needs holders\" is cut: 1 of its"},
        {"a text wider than its rectangle",
         [](Self& t) {
             // Overflow turns wrapping off, so the text stays on one line and passes the 40 pixel
             // width.
             t.Label("Total", {20, 180}, {40, 30}, "9.559,99 EUR")
                 ->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
         },
         "UI/Total (20,180 40x30): \"9.559,99 EUR\" runs out of its rectangle"},
        {"a word too wide for its wrapping box runs out whole",
         [](Self& t) {
             // There is no space to wrap at, so the word must be reported as running out and not
             // as split in two.
             t.Label("Edit", {20, 180}, {50, 60}, "Bearbeiten");
         },
         "UI/Edit (20,180 50x60): \"Bearbeiten\" runs out of its rectangle"},
        {"a word best fit shrank to fit a narrow button",
         [](Self& t) {
             // Best fit may go from 16 down to 6, and the word needs much less than 16 to fit 60
             // pixels. The size it ends at is left out of the expected text.
             UI::Text* label = t.Label("Code", {20, 180}, {60, 30}, "Transfercode");
             label->SetResizeTextForBestFit(true);
             label->SetResizeTextMinSize(6);
             label->SetResizeTextMaxSize(16);
         },
         "UI/Code (20,180 60x30): \"Transfercode\" is shrunk to "},
        {"a small label best fit trims a little is as drawn by design",
         [](Self& t) {
             // With a maximum of 11 and 68 pixels of width the reduction is slight, and the
             // checker must let it pass.
             UI::Text* label = t.Label("Code", {20, 180}, {68, 30}, "Transfercode");
             label->SetResizeTextForBestFit(true);
             label->SetResizeTextMinSize(6);
             label->SetResizeTextMaxSize(11);
         },
         ""},
        {"best fit with room to spare keeps its size",
         [](Self& t) {
             UI::Text* label = t.Label("Code", {20, 180}, {200, 30}, "Transfercode");
             label->SetResizeTextForBestFit(true);
             label->SetResizeTextMinSize(6);
             label->SetResizeTextMaxSize(16);
         },
         ""},
        {"two words wrapped at their space",
         [](Self& t) {
             t.Label("Compare", {20, 150}, {110, 60}, "Vergleichen Bearbeiten");
         },
         ""},
        {"a text past the screen's edge",
         [](Self& t) {
             // Starts at x 260 and reaches 460, so only the first 60 pixels are on the 320 wide
             // screen.
             t.Label("Edge", {260, 180}, {200, 30}, "Accessory packs");
         },
         "UI/Edge (260,180 200x30): \"Accessory packs\" is cut by the screen's edge"},
        {"white on cream",
         [](Self& t) {
             // The swatch lies under the whole label and replaces the white background. White on
             // this cream is about 1.17:1 by the WCAG formula, so the match ends after "1.".
             t.Box("Swatch", {10, 170}, {300, 50}, {0.96f, 0.93f, 0.84f, 1});
             t.Label("Name", {20, 180}, {200, 30}, "Cream white", {1, 1, 1, 1});
         },
         "UI/Name (20,180 200x30): \"Cream white\" has 1."},
        {"a faded text",
         [](Self& t) {
             // Black at alpha 0.2 over white leaves a light grey near 0.8, too faint although the
             // text colour itself is black.
             t.Label("Hint", {20, 180}, {200, 30}, "Tap a part", {0, 0, 0, 0.2f});
         },
         "\"Tap a part\" has "},
        {"a disabled button's label, dimmed on purpose",
         [](Self& t) {
             UI::Button* next = t.MakeButton("Next", {20, 40}, {120, 40});
             next->SetInteractable(false);
             // White at 0.125 over the button's 0.1 gives about 0.21, hardly any contrast. Passing
             // true to SetParent keeps the label where it is on the screen while it becomes part
             // of the button, which is what excuses it here.
             t.Label("Label", {20, 40}, {120, 40}, ">", {1, 1, 1, 0.125f})
                 ->GetTransform()
                 ->SetParent(next->GetTransform(), true);
         },
         ""},
        {"the same label on a button that takes taps",
         [](Self& t) {
             // The same widgets without SetInteractable(false): now the faint label is a fault,
             // and its path runs through the button it was moved under.
             UI::Button* next = t.MakeButton("Next", {20, 40}, {120, 40});
             t.Label("Label", {20, 40}, {120, 40}, ">", {1, 1, 1, 0.125f})
                 ->GetTransform()
                 ->SetParent(next->GetTransform(), true);
         },
         "UI/Next/Label (20,40 120x40): \">\" has "},
        {"a raw text key",
         [](Self& t) {
             t.Label("Title", {20, 180}, {200, 30}, "CONFIG_DONE");
         },
         "UI/Title (20,180 200x30): \"CONFIG_DONE\" is a raw text key"},
        {"a missing value",
         [](Self& t) {
             // "NA" is found as a word inside a longer text, not just when it is the whole text.
             t.Label("Count", {20, 180}, {200, 30}, "NA parts");
         },
         "\"NA parts\" is a raw text key or a missing value"},
        {"a size that was not known",
         [](Self& t) {
             t.Label("Size", {20, 180}, {200, 30}, "Frees N/A");
         },
         "\"Frees N/A\" is a raw text key or a missing value"},
        {"a floating button over a price",
         [](Self& t) {
             t.Label("Price", {20, 180}, {200, 30}, "9.559,99 EUR");
             // Created after the label, so drawn over it: it spans x 20 to 60 and hides the first
             // 40 pixels of the price.
             t.MakeButton("Back", {20, 170}, {40, 50});
         },
         "UI/Price (20,180 200x30): \"9.559,99 EUR\" lies under UI/Back (20,170 40x50)"},
        {"a square tap area over a neighbour",
         [](Self& t) {
             t.MakeButton("Dot", {12, 12}, {16, 16});
             // Created later and 100 pixels square, it contains the whole Dot and takes the tap at
             // the Dot's middle.
             t.MakeButton("Centre", {10, 10}, {100, 100});
         },
         "UI/Dot (12,12 16x16): a tap on it reaches UI/Centre (10,10 100x100)"},
        {"a round tap area leaves its corners to the neighbour",
         [](Self& t) {
             t.MakeButton("Dot", {12, 12}, {16, 16});
             // The circle has its middle at (60,60) and a radius of 50. The Dot's middle (20,20)
             // is about 56.6 away, so the tap stays with the Dot, even though its inner corner
             // (28,28) is only about 45.3 away.
             t.MakeButton("Centre", {10, 10}, {100, 100})->GetGameObject()->AddComponent<UI::EllipseHitArea>();
         },
         ""},
        {"a popup's blocker is a modal layer",
         [](Self& t) {
             t.MakeButton("Buy", {20, 40}, {120, 40});
             // Grey on white reads at 2.8:1 only, dimmed below the blocker on purpose.
             t.Label("Hint", {20, 180}, {200, 30}, "Tap a part", {0.6f, 0.6f, 0.6f, 1});
             // Created last and as large as the screen, so it lies over both the button and the
             // hint. Neither may be reported.
             t.Box("Blocker", {0, 0}, {320, 240}, {0, 0, 0, 0.5f})->GetGameObject()->AddComponent<UI::Button>();
         },
         ""},
        {"a side menu over its blocker: what lies under both is left, the menu's own label is checked",
         [](Self& t) {
             // Cut, and a button the menu's panel covers: under the blocker.
             t.Label("Warning", {180, 180}, {90, 22}, "Side bags needs holders");
             t.MakeButton("Buy", {20, 40}, {120, 40});
             t.Box("Blocker", {0, 0}, {320, 240}, {0, 0, 0, 0.45f})->GetGameObject()->AddComponent<UI::Button>();
             // Created after the blocker, so the panel and what follows lie above it. The panel
             // also covers Buy, but Buy is below the blocker and is left out. That leaves the cut
             // name as the one problem.
             t.Box("Menu", {0, 0}, {140, 240}, {1, 1, 1, 1});
             t.MakeButton("Logout", {10, 100}, {120, 30});
             t.Label("Name", {10, 200}, {60, 22}, "Lena Lead Artist");
         },
         "UI/Name (10,200 60x22): \"Lena Lead Artist\" is cut"},
        {"a list row partly scrolled in, cut by the list's mask",
         [](Self& t) {
             UI::Image* list = t.Box("List", {10, 100}, {200, 100}, {1, 1, 1, 1});
             // The mask clips its children to the list, x 10 to 210, without drawing the list's
             // own image.
             list->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
             // Runs from x 180 to 340, so the mask leaves 30 pixels of it visible. The label is
             // placed in screen pixels first and moved under the list with its position kept.
             UI::Text* row = t.Label("Row", {180, 160}, {160, 30}, "Side bags");
             row->GetTransform()->SetParent(list->GetTransform(), true);
             // Its button's middle lies past the screen's edge.
             t.MakeButton("Open", {250, 100}, {160, 40})->GetTransform()->SetParent(list->GetTransform(), true);
         },
         ""},
        {"rows of one list fanned over each other are the list's layout",
         [](Self& t) {
             UI::Image* list = t.Box("List", {10, 60}, {200, 170}, {1, 1, 1, 1});
             list->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
             // Card1 covers y 70 to 130 and Card0 y 90 to 150, so Card1's middle (100,100) is
             // under Card0. Both belong to the same list, so this is no fault.
             t.MakeButton("Card1", {20, 70}, {160, 60})->GetTransform()->SetParent(list->GetTransform(), true);
             t.MakeButton("Card0", {20, 90}, {160, 60})->GetTransform()->SetParent(list->GetTransform(), true);
         },
         ""},
        {"a floating button over a list row still counts",
         [](Self& t) {
             UI::Image* list = t.Box("List", {10, 60}, {200, 170}, {1, 1, 1, 1});
             list->GetGameObject()->AddComponent<UI::Mask>()->SetShowMaskGraphic(false);
             t.MakeButton("Row", {20, 70}, {160, 60})->GetTransform()->SetParent(list->GetTransform(), true);
             // Covers x 60 to 120 and y 80 to 120, and with it the row's middle (100,100). It
             // hangs on the root and not in the list, so the exception for rows of one list does
             // not apply.
             t.MakeButton("Back", {60, 80}, {60, 40});
         },
         "UI/List/Row (20,70 160x60): a tap on it reaches UI/Back"},
        {"a list row scrolled away is not seen",
         [](Self& t) {
             // Covers y -100 to -70, wholly below the screen, so there is no visible part that
             // could be cut.
             t.Label("Gone", {20, -100}, {200, 30}, "Luggage");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything but the background goes between cases.
        for (int i = Root()->GetChildCount() - 1; i >= 1; --i) {
            // Goes from the last child to index 1, so a removal never shifts a child still to be
            // visited, and index 0, the background, stays. The destruction has to be immediate, or
            // the next case's dump could still contain these widgets.
            Engine::DestroyImmediate(Root()->GetChild(i)->GetGameObject());
        }
        c.build(*this);
        const std::vector<std::string> problems = Check();
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << Joined(problems);
        } else {
            // Must be fatal, because the next line reads problems[0]. A wrong count therefore also
            // ends the remaining cases.
            ASSERT_EQ(problems.size(), 1u) << Joined(problems);
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
}

TEST_F(LayoutCheckTest, AFolderOfDumpsIsCheckedScreenByScreen)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("layoutcheck-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Label("Title", {20, 180}, {200, 30}, "PRICE_LIST");
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the folder is checked.
    std::ofstream(folder / "b-list.json") << runner->BuildDump().dump();
    // Valid JSON that is not a dump, with a name that sorts before the real one: it must add no
    // problem and must not stop the check.
    std::ofstream(folder / "a-settings.json") << R"({"firstStartup": false})";
    const std::vector<std::string> problems = Testing::CheckLayoutFolder(folder);
    // Removed before the assertions, since a failed ASSERT would leave the function and the folder
    // behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    // rfind with position 0 matches at the start only, so the line has to begin with the file's
    // name without its extension.
    EXPECT_EQ(problems[0].rfind("b-list (Shop/default): UI/Title", 0), 0u) << problems[0];
}

// The list mode's part rows show "NA" for an empty price by design; that one
// element passes with that one text, and "NA" anywhere else still fails.
TEST(LayoutCheckNotAvailable, OnlyThePartRowPriceOfTheListModeMayReadNA)
{
    const std::string row = "UI/EditWheelView/SafeAreaContainer/BasicConfigurationOverview/Scroll/Content/VN-SEAT-01/";
    // Starting from the one allowed pair, the other rows change the text, the last element, or the
    // path before it. The last row keeps the same ending under another view, so matching the end
    // of the path is not enough.
    const struct {
        std::string path;
        std::string text;
        bool reported;
    } cases[] = {
        {row + "Price", "NA", false},
        {row + "Price", "NA parts", true},
        {row + "Label", "NA", true},
        {"UI/BikeOverviewView/GenerateTransferCodeButton/Label", "NA", true},
        {"UI/Other/BasicConfigurationOverview/Scroll/Content/VN-SEAT-01/Price", "NA", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.text);
        const nlohmann::json box = {{"x", 10}, {"y", 10}, {"width", 100}, {"height", 20}};
        // The glyphs lie inside the rectangle, and the dump gives 1 line of 1, so the wording is
        // the only thing left to report.
        const nlohmann::json glyphs = {{"x", 12}, {"y", 12}, {"width", 20}, {"height", 14}};
        const nlohmann::json dump = {
            {"state", "Configurator/default"},
            {"screen", {{"width", 320}, {"height", 240}}},
            {"texts",
             {{{"path", c.path},
               {"text", c.text},
               {"shown", true},
               {"rect", box},
               {"glyphs", glyphs},
               {"lines", 1},
               {"totalLines", 1}}}},
        };
        const std::vector<std::string> problems = Testing::CheckLayout("list", dump, nullptr);
        EXPECT_EQ(problems.size(), c.reported ? 1u : 0u);
    }
}

// The dump's shown lines tell where a text was broken: a letter or digit on
// each side of a break is a word split in two.
TEST(LayoutCheckSplitWord, AWordBrokenAcrossLinesIsReported)
{
    const struct {
        std::vector<std::string> lines;
        const char* split; // the word's halves as reported; empty: none
    } cases[] = {
        {{"Bearbeit", "en"}, "\"Bearbeit\" / \"en\""},
        {{"Jetzt Vergleich", "en"}, "\"Vergleich\" / \"en\""},
        {{"Gr\u00fc", "\u00dfe 52"}, "\"Gr\u00fc\" / \"\u00dfe\""},
        {{"Bearbeiten ", "Vergleichen"}, ""},
        {{"Rahmen-", "Set"}, ""},
        {{"one\n", "two"}, ""},
        {{"\u65e5\u672c", "\u8a9e"}, ""}, // ideographs break anywhere
        {{"Preis:", "329 EUR"}, ""},
        {{"Bearbeiten"}, ""},
    };
    const nlohmann::json box = {{"x", 10}, {"y", 10}, {"width", 100}, {"height", 60}};
    const nlohmann::json glyphs = {{"x", 12}, {"y", 12}, {"width", 60}, {"height", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.split);
        std::string whole;
        for (const std::string& line : c.lines) {
            // Joined without a separator, because the lines carry their own trailing space or
            // newline. The whole text is then exactly the sum of its lines.
            whole += line;
        }
        // "lines" equals "totalLines", so nothing counts as cut and a split word is the only
        // possible problem.
        const nlohmann::json dump = {
            {"state", "Overview/default"},
            {"screen", {{"width", 320}, {"height", 240}}},
            {"texts",
             {{{"path", "UI/BikeOverviewView/EditButton/Label"},
               {"text", whole},
               {"shown", true},
               {"rect", box},
               {"glyphs", glyphs},
               {"lines", static_cast<int>(c.lines.size())},
               {"totalLines", static_cast<int>(c.lines.size())},
               {"lineTexts", c.lines}}}},
        };
        const std::vector<std::string> problems = Testing::CheckLayout("overview", dump, nullptr);
        if (std::string(c.split).empty()) {
            EXPECT_TRUE(problems.empty()) << LayoutCheckTest::Joined(problems);
        } else {
            ASSERT_EQ(problems.size(), 1u) << LayoutCheckTest::Joined(problems);
            EXPECT_NE(problems[0].find(std::string("breaks a word across lines: ") + c.split), std::string::npos)
                << problems[0];
        }
    }
}

// A text or control the dump marks as lying under a blocker is left for the
// screen without the layer; the layer's own are checked, and the blocker's
// backing is not "covered" by the layer's panels. Dumps written before the
// dump named blockers are checked whole.
TEST(LayoutCheckBlocker, WhatLiesUnderABlockerIsLeftForLater)
{
    const nlohmann::json box = {{"x", 10}, {"y", 10}, {"width", 100}, {"height", 20}};
    const nlohmann::json glyphs = {{"x", 12}, {"y", 12}, {"width", 20}, {"height", 14}};
    // Shows 1 line of 2, so a text made here is reported as cut unless something excuses it.
    const auto text = [&](const std::string& aPath) {
        return nlohmann::json{{"path", aPath},    {"text", "Probefahrt"}, {"shown", true},  {"rect", box},
                              {"glyphs", glyphs}, {"lines", 1},           {"totalLines", 2}};
    };
    const nlohmann::json cover = {{"path", "UI/MainMenuView/MainMenuArea"}, {"rect", box}};
    // Takes taps but has another element over it, so it is reported unless it lies under a blocker
    // or is the blocker itself.
    const auto button = [&](const std::string& aPath) {
        return nlohmann::json{{"path", aPath}, {"rect", box}, {"interactable", true}, {"coveredBy", cover}};
    };
    const auto problems = [&](bool aMenuOpen) {
        nlohmann::json texts = nlohmann::json::array({text("UI/SessionOverviewView/TopBar/Title")});
        nlohmann::json buttons = nlohmann::json::array({button("UI/SessionOverviewView/TopBar/OpenMenuButton")});
        nlohmann::json dump = {{"state", "running/sessions"}, {"screen", {{"width", 320}, {"height", 240}}}};
        if (aMenuOpen) {
            // Only the open menu's dump has "under" and "blockers". With them the title and the
            // menu button are passed over, although their faults are unchanged.
            texts[0]["under"] = "UI/BlockerView/CloseButton";
            buttons[0]["under"] = "UI/BlockerView/CloseButton";
            texts.push_back(text("UI/MainMenuView/MainMenuArea/ProfileTitle"));
            // The blocker's own button is covered by the menu panel as well, but being listed in
            // "blockers" excuses it. Of the four faulty entries just the profile title, which has
            // no "under", is reported.
            buttons.push_back(button("UI/BlockerView/CloseButton"));
            dump["blockers"] =
                nlohmann::json::array({nlohmann::json{{"path", "UI/BlockerView/CloseButton"}, {"rect", box}}});
        }
        // Assignment copies the arrays, so they go into the dump after the menu's entries and
        // marks have been added.
        dump["texts"] = texts;
        dump["buttons"] = buttons;
        return Testing::CheckLayout("menu", dump, nullptr);
    };
    const std::vector<std::string> open = problems(true);
    ASSERT_EQ(open.size(), 1u) << LayoutCheckTest::Joined(open);
    EXPECT_NE(open.front().find("UI/MainMenuView/MainMenuArea/ProfileTitle"), std::string::npos) << open.front();
    EXPECT_EQ(problems(false).size(), 2u) << "the cut title and the covered button";
}

} // namespace
} // namespace UiTest
