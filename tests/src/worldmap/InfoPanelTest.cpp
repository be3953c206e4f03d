/*
 * Drives the world map's info panel and its flying icon through the real overlay, with
 * notifications standing in for the camera and the downloads. A tap on the selected card, the
 * CityInfo state and MOVE_TO_COMPLETE open the panel and start the icon; leaving that state closes
 * them again. Progress is measured by stepping frames and reading sizes and positions. What the
 * code sends out is read from the recorder, which tests clear just before the action they check. A
 * last test checks the icon's easing curve by itself.
 */
#include "tests/src/worldmap/CarouselOverlayFixture.h"

#include "src/shell/model/ViewNotes.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/IconUIComponent.h"
#include "src/worldmap/components/InfoUIComponent.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using WorldMapView::CarouselUIComponent;
using WorldMapView::IconUIComponent;
using WorldMapView::InfoUIComponent;

// Circuita with two bikes, "Circuita Range" in the catalogue; no asset
// store, so no bike is stored and none has a bundle list or a size.
class InfoPanelTest : public CarouselOverlayFixture {
protected:
    void SetUp() override
    {
        CarouselOverlayFixture::SetUp();
        // The order matters: bikes and texts are in place before the segment data and the overlay
        // are made, and the panel is fetched only after the overlay has run a frame.
        AddSegment(Segments::CIRCUITA, {{"A", ""}, {"B", ""}});
        Texts({{"WORLD_MAP_INFO_TITLE", "Straße frei"},
               {"WORLD_MAP_INFO_MESSAGE", "Get {1} of {0}"},
               {"DOWNLOAD_BIKES_DOWNLOAD_SIZE", "Size: {0}"},
               {"WORLD_MAP_DOWNLOAD_AND_ENTER", "Download and enter"}});
        data->SetSegmentData();
        Overlay();
        Step();
        panel = info->GetViewComponent();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use panel
        // without a null check.
        ASSERT_TRUE(panel);
        OpenCarousel(Segments::CIRCUITA);
    }

    // A tap on the selected card, the state it asks for, then the camera's
    // arrival at the info position.
    CarouselUIComponent* TapAndArrive()
    {
        // EXPECT is used because ASSERT needs a function returning void; a missing card is
        // therefore reported first and then left by the early return, before it is dereferenced.
        CarouselUIComponent* card = MiddleCard();
        EXPECT_TRUE(card && card->IsSelected());
        if (!card) {
            return nullptr;
        }
        card->OnClick();
        // The state has to be set before the arrival is sent, since an arrival outside CityInfo
        // opens nothing.
        State("Home", "CityInfo");
        facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
        return card;
    }

    std::vector<std::string> Requests() const { return Lines("Bikeloft.RequestApplicationStateChange"); }

    InfoUIComponent* panel = nullptr;
};

TEST_F(InfoPanelTest, ThePanelOpensOnArrivalWithTheBikesTextsAndClosesOnAnyStateChange)
{
    EXPECT_EQ(panel->GetSize(), glm::vec2(0.0f)) << "closed after the overlay loaded";
    EXPECT_EQ(panel->openedSize, glm::vec2(460, 320));
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    // Thirty frames are 0.6 s, longer than the 0.4 s of opening, so a panel that had wrongly begun
    // to open would be seen.
    Step(30);
    EXPECT_EQ(panel->GetSize(), glm::vec2(0.0f)) << "only in CityInfo";

    TapAndArrive();
    // The sharp s has no single capital here: it becomes SS, so the title grows by one letter.
    EXPECT_EQ(panel->GetText("Title"), "STRASSE FREI") << "upper case by Unicode's rules";
    // Placeholders are filled by index, not by position in the text: {0} is the segment and {1}
    // the bike, although {1} comes first.
    EXPECT_EQ(panel->GetText("Message"), "Get Model A of " + data->GetSegmentName(Segments::CIRCUITA));
    EXPECT_EQ(panel->GetText("DownloadSizeLabel"), "Size: N/A");
    EXPECT_EQ(panel->GetText("Button"), "Download and enter");
    EXPECT_EQ(panel->target.Get(), nullptr) << "no Circuita_InfoTarget in this city";
    // The size steps by the fixed step once per frame, the first at once: 0.4 s is 20 steps of 0.02.
    Step(9);
    // The arrival itself took step 1 and the nine frames make it 10 of 20, so the width is half of
    // 460, which is 230.
    EXPECT_NEAR(panel->GetSize().x, 230.0f, 1.0f);
    // Eleven more make 21 steps, one past the end, and the size must stop exactly at openedSize.
    Step(11);
    EXPECT_EQ(panel->GetSize(), glm::vec2(460, 320));
    const Render::Color colour = data->GetCurrentSegmentColour(0);
    // Both colours are reduced to 8 bits a channel, so small float differences do not count.
    EXPECT_EQ(Render::Color32(info->GetPanel()->GetComponent<UI::Image>()->GetColor()), Render::Color32(colour));

    // Back: shut in 0.2 s, the icon hidden.
    State("Home", "CityCarousel");
    EXPECT_FALSE(icon->GetIcon()->IsActiveSelf());
    // Closing takes 0.2 / 0.02 = 10 steps; the eleventh frame is spare.
    Step(11);
    EXPECT_EQ(panel->GetSize(), glm::vec2(0.0f));

    panel->SetTitle(std::nullopt);
    EXPECT_EQ(panel->GetText("Title"), "");
    Texts({{"WORLD_MAP_INFO_MESSAGE", "Nothing to fill"}});
    // The new text shows only once the locale update is handled; a message without placeholders
    // must come through unchanged.
    info->HandleLocaleUpdated();
    EXPECT_EQ(panel->GetText("Message"), "Nothing to fill");
}

TEST_F(InfoPanelTest, TheButtonWhileOpeningShrinksFromWhereItIsAndWithoutBundlesGoesBackAtOnce)
{
    TapAndArrive();
    // Six of 20 steps are done here, so the panel is surely neither shut nor fully open when its
    // button is pressed.
    Step(5);
    const float opened = panel->GetSize().x;
    ASSERT_GT(opened, 0.0f);
    ASSERT_LT(opened, 460.0f);
    recorder->Clear();
    panel->OnClick();
    // No bike group lists the bike: back to the carousel, the button sound still.
    EXPECT_THAT(recorder->GetNames(), ElementsAre("Bikeloft.RequestApplicationStateChange", "CoreNotes.PlaySound"));
    EXPECT_THAT(Requests(), ElementsAre(testing::HasSubstr("CityCarousel")));
    Step(1);
    // The first closing frame must already be narrower than the width at the press; a close
    // starting from the full 460 would jump up instead.
    EXPECT_LT(panel->GetSize().x, opened);
    Step(10);
    EXPECT_EQ(panel->GetSize(), glm::vec2(0.0f));
}

TEST_F(InfoPanelTest, ADownloadResultEntersFromTheCityOnlyAndRefreshesTheStateEverywhere)
{
    // B is not the first bike, so the "|B" in the rows proves that the current bike is sent and
    // not a default.
    data->SetCurrentSegmentBikeCode("B");
    struct Row {
        const char* state;
        const char* subState;
        bool result;
        std::vector<std::string> sent;
    };
    const std::vector<Row> rows = {
        {"Home",
         "CityInfo",
         true,
         {"ModelNotes.DownloadDeleteModelsResult", "Bikeloft.BikeFilterSelect|B", "onEnterClick"}},
        // Left the panel but still in the city: still acted on.
        {"Home",
         "CityCarousel",
         true,
         {"ModelNotes.DownloadDeleteModelsResult", "Bikeloft.BikeFilterSelect|B", "onEnterClick"}},
        {"Home", "CityInfo", false, {"Bikeloft.RequestApplicationStateChange"}},
        // Another screen: neither pulled into the segment nor back to the city.
        {"Bikeloft", "default", true, {"ModelNotes.DownloadDeleteModelsResult"}},
        {"Bikeloft", "default", false, {}},
    };
    for (const Row& row : rows) {
        // The state is set before the recorder is cleared, so what the change itself sends is not
        // counted in the row.
        State(row.state, row.subState);
        recorder->Clear();
        // A result object in the body means success and an empty pointer means failure; the
        // conditional gives a shared_ptr either way.
        facade->SendNotification(Bikeloft::ViewNotes::DOWNLOAD_BIKES_FROM_WORLD_RESULT,
                                 row.result ? std::make_shared<AssetManagerRequestResult>() : nullptr);
        std::vector<std::string> sent;
        for (const std::string& line : recorder->GetLines()) {
            // For a line without a bar, find returns npos and substr keeps the whole line as the
            // name.
            const std::string name = line.substr(0, line.find('|'));
            if (name != "ModelNotes.DownloadDeleteModelsResult" && name != "Bikeloft.BikeFilterSelect" &&
                name != "onEnterClick" && name != "Bikeloft.RequestApplicationStateChange") {
                continue;
            }
            // The filter line is kept whole so that its bike code is compared; the others count by
            // name only.
            sent.push_back(name == "Bikeloft.BikeFilterSelect" ? line : name);
        }
        EXPECT_EQ(sent, row.sent) << row.state << "/" << row.subState << (row.result ? " with" : " without");
    }
}

TEST_F(InfoPanelTest, TheIconCopiesTheTappedCardAndFliesToItsPlaceAtHalfSize)
{
    Engine::GameObject* iconObject = icon->GetIcon();
    ASSERT_TRUE(iconObject);
    EXPECT_FALSE(iconObject->IsActiveSelf()) << "hidden after the overlay loaded";
    CarouselUIComponent* card = MiddleCard();
    ASSERT_TRUE(card);
    // Taken before the tap, as the start of the path that the checks below measure against.
    const glm::vec3 from = card->GetTransform()->GetPosition();
    TapAndArrive();
    ASSERT_TRUE(iconObject->IsActiveSelf());
    ASSERT_EQ(iconObject->GetTransform()->GetChildCount(), 1);
    Engine::GameObject* copy = iconObject->GetTransform()->GetChild(0)->GetGameObject();
    auto* copied = copy->GetComponent<CarouselUIComponent>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetCode(), "A");
    EXPECT_TRUE(copied->isIcon);
    // Passes both when the copy has no "Text" child and when that child is switched off.
    EXPECT_FALSE(copy->GetTransform()->Find("Text") &&
                 copy->GetTransform()->Find("Text")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(copied->OnButtonClick.GetListenerCount(), 0) << "the copy answers no taps";

    const glm::vec3 to = Engine::GameObject::Find(IconUIComponent::PLACEHOLDER_PATH)->GetTransform()->GetPosition();
    Step(25);
    const glm::vec3 half = iconObject->GetTransform()->GetPosition();
    // Midway, x must lie within 30 to 70 percent of the path. The two bounds hold only if the
    // placeholder is to the right of the card, with to.x above from.x.
    EXPECT_GT(half.x, from.x + 0.3f * (to.x - from.x));
    EXPECT_LT(half.x, from.x + 0.7f * (to.x - from.x));
    // Going from 1 to 0.5, the scale is about 0.75 halfway; the limits leave room on both sides.
    EXPECT_GT(iconObject->GetTransform()->GetLocalScale().x, 0.6f);
    EXPECT_LT(iconObject->GetTransform()->GetLocalScale().x, 0.9f);
    Step(30);
    EXPECT_NEAR(iconObject->GetTransform()->GetPosition().x, to.x, 0.01f);
    EXPECT_NEAR(iconObject->GetTransform()->GetPosition().y, to.y, 0.01f);
    EXPECT_FLOAT_EQ(iconObject->GetTransform()->GetLocalScale().x, 0.5f);

    // Back to the carousel and a second tap: the new icon replaces the first.
    State("Home", "CityCarousel");
    EXPECT_FALSE(iconObject->IsActiveSelf());
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    Settle();
    TapAndArrive();
    Step();
    int live = 0;
    for (int i = 0; i < iconObject->GetTransform()->GetChildCount(); ++i) {
        // A replaced icon can still be listed as a child while its destruction is due, so only the
        // others are counted.
        live += iconObject->GetTransform()->GetChild(i)->GetGameObject()->IsDestroyDue() ? 0 : 1;
    }
    EXPECT_EQ(live, 1);
    EXPECT_GT(iconObject->GetTransform()->GetLocalScale().x, 0.99f) << "the flight starts at full size again";
}

TEST(IconEasing, QuarticInAndOut)
{
    // The first half is 8p^4 and the second mirrors it: 0.25 gives 8 * 0.00390625 = 0.03125 and
    // 0.75 gives 1 - 0.03125 = 0.96875. Both halves meet at 0.5, as 8 * 0.0625 = 0.5.
    for (const auto& [p, factor] : std::vector<std::pair<float, float>>{{0.0f, 0.0f},
                                                                        {0.25f, 8 * 0.25f * 0.25f * 0.25f * 0.25f},
                                                                        {0.5f, 0.5f},
                                                                        {0.75f, 1 - 8 * 0.0039062f},
                                                                        {1.0f, 1.0f}}) {
        EXPECT_NEAR(IconUIComponent::Factor(p, 1.0f), factor, 1e-4f) << p;
    }
}

} // namespace
