/*
 * Fills the download hub with made-up segment statuses and reads back what it shows: card order,
 * positions, headers, separator, texts and buttons. The fixture takes the hub from the menu
 * template and gives it texts with a {0} in them, so that counts and sizes can be read from the
 * strings. PopulateSegmentItems replaces the earlier cards and puts stored and partly stored
 * segments before those with nothing stored. The buttons keep the index from the list passed in,
 * and clicks report that index. The arithmetic of the card width is checked apart, without a hub.
 */
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/content/Resources.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/menu/components/DownloadHubBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "tests/src/menu/views/MainMenuFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The download hub inside the built-in "MainMenu" template, with texts that
// show their numbers.
class DownloadHubViewTest : public MenuTest::MainMenuTemplateFixture {
protected:
    void SetUp() override
    {
        MainMenuTemplateFixture::SetUp();
        Engine::GameObject* view = InstantiateMainMenu();
        ASSERT_TRUE(view);
        hub = view->GetComponentInChildren<DownloadHubBehavior>(true);
        ASSERT_TRUE(hub);
        hub->GetGameObject()->SetActive(true);
        Step();
        // Each text has its own wording, so the string alone tells which of them was used: "Free"
        // for a delete size, "Download" for a size still to fetch, "All stored" when nothing is
        // left to fetch.
        hub->SetUIData({{"downloadHubTitle", {{"label", "DOWNLOAD HUB"}}},
                        {"downloadedSegmentsTitle", {{"label", "Downloaded ({0})"}}},
                        {"downloadedSegmentsSubtitle", {{"label", "{0} stored"}}},
                        {"availableSegmentsTitle", {{"label", "Available ({0})"}}},
                        {"availableSegmentsSubtitle", {{"label", "{0} to fetch"}}},
                        {"downloadModelsLabel", {{"label", "Download {0}"}}},
                        {"deleteModelsLabel", {{"label", "Free {0}"}}},
                        {"allModelsDownloadedLabel", {{"label", "All stored"}}}});
    }

    // Sizes are in bytes. aMissing and aStored are the segment's own parts; aDependency counts
    // towards the download size and aTotal towards the delete size, as the cases in
    // SizeTextsAndButtons show. The last two can be left out where only order and headers matter.
    static std::shared_ptr<SegmentAssetsStatusVO> Status(const char* aName, SEGMENT_ASSETS_STATUS aStatus,
                                                         std::int64_t aMissing, std::int64_t aStored,
                                                         std::int64_t aDependency = 0, std::int64_t aTotal = 0)
    {
        auto status = std::make_shared<SegmentAssetsStatusVO>();
        status->ShortName = aName;
        status->LongName = std::string(aName) + " range";
        status->Status = aStatus;
        status->NotDownloadedSize = aMissing;
        status->DownloadedSize = aStored;
        status->DependencySize = aDependency;
        status->TotalDependencySize = aTotal;
        return status;
    }

    // A path that leads nowhere gives "(missing)", so the comparison fails with a readable text
    // instead of following a null pointer. An object that is found must carry a Text component.
    static std::string TextAt(Engine::GameObject* aObject, const char* aPath)
    {
        Engine::Transform* child = aObject->GetTransform()->Find(aPath);
        return child ? child->GetGameObject()->GetComponent<UI::Text>()->GetText() : "(missing)";
    }
    // A missing child counts as hidden. Only the object's own flag is read, so an inactive parent
    // makes no difference here.
    static bool Shown(Engine::GameObject* aObject, const char* aPath)
    {
        Engine::Transform* child = aObject->GetTransform()->Find(aPath);
        return child && child->GetGameObject()->IsActiveSelf();
    }
    static float X(Engine::GameObject* aObject)
    {
        return dynamic_cast<UI::RectTransform*>(aObject->GetTransform())->GetAnchoredPosition().x;
    }

    DownloadHubBehavior* hub = nullptr;
};

// The constant is 64 bits wide, so that 3 * 1024 * MB, which is 3221225472 bytes, does not
// overflow as it would in a 32-bit int.
constexpr std::int64_t MB = 1024 * 1024;
constexpr auto NONE = SEGMENT_ASSETS_STATUS::NOTHING_DOWNLOADED;
constexpr auto PART = SEGMENT_ASSETS_STATUS::PARTIALLY_DOWNLOADED;
constexpr auto FULL = SEGMENT_ASSETS_STATUS::FULLY_DOWNLOADED;

TEST_F(DownloadHubViewTest, CardsAndHeadersByGroup)
{
    struct Case {
        const char* Name;
        DownloadHubBehavior::StatusList List;
        std::vector<std::string> Cards;   // display order
        std::vector<std::string> Headers; // title texts, left to right
        int SeparatorAfter;               // display position, -1 for none
    };
    // In the mixed case the list goes in as A, B, C and is shown as B, C, A. B is only partly
    // stored but counts as downloaded, hence "Downloaded (2)", and the order of the list holds
    // within a group. The separator sits on C, at position 1, the last card before the available
    // ones. With a single group there is none.
    const std::vector<Case> cases = {
        {"empty", {}, {}, {}, -1},
        {"all stored", {Status("A", FULL, 0, 5 * MB), Status("B", FULL, 0, MB)}, {"A", "B"}, {"Downloaded (2)"}, -1},
        {"none stored", {Status("A", NONE, MB, 0), Status("B", NONE, MB, 0)}, {"A", "B"}, {"Available (2)"}, -1},
        {"stored first, partial with them",
         {Status("A", NONE, MB, 0), Status("B", PART, MB, MB), Status("C", FULL, 0, MB)},
         {"B", "C", "A"},
         {"Downloaded (2)", "Available (1)"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        hub->PopulateSegmentItems(c.List);
        std::vector<std::string> cards;
        int separator = -1;
        for (std::size_t i = 0; i < hub->GetItems().size(); ++i) {
            Engine::GameObject* card = hub->GetItems()[i].Get();
            cards.push_back(card->GetName().substr(std::string("Segment_").size()));
            // Cards stand one item size plus a gap of 25 apart: at a size of 475 the third card, i
            // = 2, starts at 2 * 500 = 1000.
            EXPECT_FLOAT_EQ(X(card), static_cast<float>(i) * (hub->GetItemSize() + 25.0f));
            if (Shown(card, "DottedSeparator")) {
                separator = static_cast<int>(i);
            }
        }
        EXPECT_EQ(cards, c.Cards);
        EXPECT_EQ(separator, c.SeparatorAfter);
        std::vector<std::string> headers;
        for (const auto& header : hub->GetHeaders()) {
            headers.push_back(TextAt(header.Get(), "Title"));
        }
        EXPECT_EQ(headers, c.Headers);
        // Only the mixed case has two headers. The second has to stand over the first available
        // card; two stored cards come before it, so its x is two sizes and two gaps, the same as
        // for the card at position 2.
        if (hub->GetHeaders().size() == 2) {
            EXPECT_EQ(X(hub->GetHeaders()[0].Get()), 0.0f);
            EXPECT_FLOAT_EQ(X(hub->GetHeaders()[1].Get()), 2.0f * 25.0f + 2.0f * hub->GetItemSize());
        } else if (!hub->GetHeaders().empty()) {
            EXPECT_EQ(X(hub->GetHeaders()[0].Get()), 0.0f);
        }
    }
    // Only the templates are left of the earlier rows.
    hub->PopulateSegmentItems({});
    // Counted without a frame step in between, so the old rows must leave the list during the call
    // itself.
    EXPECT_EQ(hub->ItemList->GetTransform()->GetChildCount(), 2);
    const float strip =
        dynamic_cast<UI::RectTransform*>(hub->ScrollRect->GetGameObject()->GetTransform())->GetRect().width;
    // The wanted width comes from the screen: one that is 1280 wide gives (1280 - 50) / 2.5 = 492.
    // That width is then fitted to the strip.
    EXPECT_FLOAT_EQ(hub->GetItemSize(), DownloadHubBehavior::FittedItemSize(
                                            (static_cast<float>(Engine::Screen::GetWidth()) - 50.0f) / 2.5f, strip));
}

// Whole cards fill the strip before it is scrolled: the width per screen
// stays where it fits, else the nearest whole number of cards fills it.
TEST(DownloadHubCardsTest, AWholeNumberOfCardsFillsTheStrip)
{
    struct Case {
        float Formula;
        float Strip;
        float Width;
    };
    // A row of n cards has n - 1 gaps, so n = (strip + 25) / (width + 25). For 492 in 1778 that is
    // 1803 / 517 = 3.49, rounded to 3, and the width becomes 1803 / 3 - 25 = 576. For 492 in 1500
    // it is 1525 / 517 = 2.95, again 3, and 1525 / 3 - 25 = 483.33.
    for (const Case& c : {
             Case{475.0f, 1475.0f, 475.0f},  // three fit exactly (with two 25-unit gaps)
             Case{492.0f, 1778.0f, 576.0f},  // 3.49 per strip: three, wider
             Case{492.0f, 1500.0f, 483.33f}, // 2.95 per strip: three, a little narrower
             Case{900.0f, 600.0f, 600.0f},   // wider than the strip: one, as wide as the strip
             Case{492.0f, 0.0f, 492.0f},     // no strip laid out yet
         }) {
        const float width = DownloadHubBehavior::FittedItemSize(c.Formula, c.Strip);
        EXPECT_NEAR(width, c.Width, 0.01f) << c.Formula << " in " << c.Strip;
        // With a strip of 0 the wanted width is kept as it is, and there is no number of cards to
        // check.
        if (c.Strip > 0.0f) {
            const float perStrip = (c.Strip + 25.0f) / (width + 25.0f);
            EXPECT_NEAR(perStrip, std::round(perStrip), 0.001f) << c.Formula << " in " << c.Strip;
        }
    }
}

TEST_F(DownloadHubViewTest, SizeTextsAndButtons)
{
    struct Case {
        const char* Name;
        std::shared_ptr<SegmentAssetsStatusVO> Status;
        const char* DownloadText;
        bool DownloadButton;
        bool DeleteButton;
        const char* DeleteText; // nullptr: hidden
    };
    // The download text adds the missing part and the dependency size: 1.5 MB + 1 MB = 2.5 MB,
    // shown as 3 MB. The delete text adds the stored part and the total dependency size: 2 MB + 1
    // MB = 3 MB. The first case has a dependency total of 4 MB but nothing stored, so no delete
    // button or label is shown. When all sizes are 0, the label reads N/A and both buttons are
    // hidden.
    const std::vector<Case> cases = {
        {"nothing stored", Status("A", NONE, 3 * MB / 2, 0, MB, 4 * MB), "Download 3 MB", true, false, nullptr},
        {"partly stored", Status("A", PART, MB, 2 * MB, 0, MB), "Download 1 MB", true, true, "Free 3 MB"},
        {"all stored", Status("A", FULL, 0, 2 * MB, 0, MB), "All stored", false, true, "Free 3 MB"},
        {"all sizes 0", Status("A", NONE, 0, 0), "Download N/A", false, false, nullptr},
        {"past 2 GiB", Status("A", NONE, 3LL * 1024 * MB, 0), "Download 3 GB", true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        hub->PopulateSegmentItems({c.Status});
        ASSERT_EQ(hub->GetItems().size(), 1u);
        Engine::GameObject* card = hub->GetItems()[0].Get();
        // The status holds the long name "A range"; the card shows it in capitals.
        EXPECT_EQ(TextAt(card, "SegmentName"), "A RANGE");
        EXPECT_EQ(TextAt(card, "DownloadContainer/DownloadLabel"), c.DownloadText);
        EXPECT_EQ(Shown(card, "DownloadContainer/0"), c.DownloadButton) << "the button is named after its index";
        EXPECT_EQ(Shown(card, "DeleteContainer/0"), c.DeleteButton);
        EXPECT_EQ(Shown(card, "DeleteContainer/DeleteLabel"), c.DeleteText != nullptr);
        if (c.DeleteText) {
            EXPECT_EQ(TextAt(card, "DeleteContainer/DeleteLabel"), c.DeleteText);
        }
    }
}

// The list goes in as A, B, but B is shown first because it is partly stored. Its buttons must
// still report 1, its index in that list; reporting the screen position 0 would make the receiver
// act on A.
TEST_F(DownloadHubViewTest, ButtonsReportTheListIndexNotThePlaceOnScreen)
{
    // The three callbacks write to one list, so the order of the reports is checked along with
    // their content.
    std::vector<std::string> reports;
    hub->OnDownloadModels = [&reports](int aIndex) { reports.push_back("download " + std::to_string(aIndex)); };
    hub->OnDeleteModels = [&reports](int aIndex) { reports.push_back("delete " + std::to_string(aIndex)); };
    hub->OnButtonClick = [&reports](const std::string& aId) { reports.push_back(aId); };
    hub->PopulateSegmentItems({Status("A", NONE, MB, 0), Status("B", PART, MB, MB)});
    Engine::GameObject* first = hub->GetItems()[0].Get();
    ASSERT_EQ(first->GetName(), "Segment_B");
    // The button is found by its index name, and the click passes the same index as text; the hub
    // hands it to the callback as a number.
    first->GetTransform()
        ->Find("DownloadContainer/1")
        ->GetGameObject()
        ->GetComponent<SmallIconButtonBehavior>()
        ->OnClick.Invoke("1");
    first->GetTransform()
        ->Find("DeleteContainer/1")
        ->GetGameObject()
        ->GetComponent<SmallIconButtonBehavior>()
        ->OnClick.Invoke("1");
    // Back belongs to no segment, so its id arrives unchanged through OnButtonClick.
    hub->BackButton->OnClick.Invoke("download_hub_back");
    EXPECT_EQ(reports, (std::vector<std::string>{"download 1", "delete 1", "download_hub_back"}));
    EXPECT_EQ(hub->Title->GetText(), "Download Hub") << "each word's first letter kept, the rest lower case";
}

} // namespace
