/*
 * Drives the carousel mediator with application states and camera notes, then reads back what it
 * did to the cards, the shared data, the sent notifications and the overlay objects. Each test
 * fills the catalogue first, builds the overlay second and only then enters the carousel, because
 * the cards are made from the segment that is current at that moment. Time passes only when frames
 * are stepped, so delays are checked by counting frames. Where a test expects an exact list of
 * notifications, the recorder is cleared just before the action, which keeps earlier traffic out
 * of the list.
 */
#include "tests/src/worldmap/CarouselOverlayFixture.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/SpinCountUIComponent.h"
#include "src/shell/worldmap/notes/CarouselNote.h"

#include "platform/ui/LayoutElement.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using WorldMapView::CarouselUIComponent;
using WorldMapView::CarouselUIMediator;

// Turns recorded notes and cards into lists of strings, so that one matcher checks content, order
// and count together and a failure prints the whole list.
class CarouselMediatorTest : public CarouselOverlayFixture {
protected:
    // The sounds asked for: key, channel, group and level.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> sounds;
        for (const Mvc::Notification& note : recorder->GetNotifications()) {
            // Wrapping the names in std::string makes this a comparison of text, whatever type
            // GetName returns.
            if (note.GetName() != std::string(BikeloftNotes::CROSSFADE_SOUND.GetName()) &&
                note.GetName() != std::string(CoreNotes::PLAY_SOUND.GetName())) {
                continue;
            }
            // A body of another type and a body holding an empty pointer are both skipped, so such
            // a note leaves no trace in the list.
            const auto* sound = note.GetBody().As<std::shared_ptr<SoundPlayParams>>();
            if (sound && *sound) {
                const SoundPlayParams& s = **sound;
                // The level is cast to int to give a short, stable text, so a level of -30 ends
                // the line as "-30".
                sounds.push_back(s.sndName + "|" + s.channel + "|" + s.group + "|" +
                                 std::to_string(static_cast<int>(s.channelLevel)));
            }
        }
        return sounds;
    }

    // Codes come in the order GetShownCards gives them, and a code repeats when the endless list
    // shows several copies of one card.
    std::vector<std::string> ShownCodes() const
    {
        std::vector<std::string> codes;
        for (CarouselUIComponent* card : carousel->GetShownCards()) {
            codes.push_back(card->GetCode());
        }
        return codes;
    }

    std::vector<std::string> TemplateCodes() const
    {
        std::vector<std::string> codes;
        for (const auto& card : carousel->GetList()->templateItems) {
            // An empty template pointer becomes an empty string instead of being dropped, so the
            // other entries keep their places in the comparison.
            codes.push_back(card ? card->GetGameObject()->GetName() + "=" + card->GetCode() : "");
        }
        return codes;
    }

    // Saves aCount configurations of the segment's first model into slots 0 to aCount - 1. The
    // segment must already be in the catalogue and hold at least one model, since neither is
    // checked before use.
    void StoreConfigurations(Segments aSegment, int aCount)
    {
        const std::shared_ptr<SegmentVO> segment = catalogue->GetSegmentByEnum(aSegment);
        for (int slot = 0; slot < aCount; ++slot) {
            const std::shared_ptr<ModelVO>& model = segment->Models.front();
            // The fixture's AddSegment leaves these two fields of a model unset. The model belongs
            // to the catalogue and is shared, so the values stay there after this call.
            model->SegmentID = aSegment;
            model->SegmentFolder = segment->Name;
            auto config = std::make_shared<ModelConfigVO>();
            config->ModelData = model;
            config->ModelId = model->Code;
            // Ids start at 1 while slots start at 0: three configurations get ids 1, 2, 3 in slots
            // 0, 1, 2.
            config->Id = slot + 1;
            config->LastModDate = "2026-01-01T10:00:00";
            profile->SaveConfiguration(config, slot, Segments::NONE, true);
        }
    }
};

TEST_F(CarouselMediatorTest, CardsFollowTheCatalogueFromTheBottomAndTheOverviewPicksTheFirstModel)
{
    AddSegment(Segments::CIRCUITA, {{"A", ""}, {"B", ""}, {"C", ""}});
    Overlay();
    // Start values that differ from the expected ones, so the checks below prove that opening by
    // way of the overview replaces both.
    data->SetCurrentBikeCarouselID(1);
    data->SetCurrentSegmentBikeCode("B");
    OpenCarousel(Segments::CIRCUITA);

    // The list keeps its templates last card first.
    EXPECT_THAT(TemplateCodes(), ElementsAre("Carousel Item #2=C", "Carousel Item #1=B", "Carousel Item #0=A"));
    // In the template order C, B, A the value 2 is the place of A counted from zero, and A is the
    // first model of the catalogue.
    EXPECT_EQ(data->GetCurrentBikeCarouselID(), 2) << "from the overview: the default bike";
    EXPECT_EQ(data->GetCurrentSegmentBikeCode(), "A");
    CarouselUIComponent* middle = MiddleCard();
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->GetCode(), "A");
    EXPECT_TRUE(middle->IsSelected());
    // Top to bottom C, B, A, C, ...
    const std::vector<std::string> shown = ShownCodes();
    // With three templates a fourth shown card must be a repeat, so the loop below also covers the
    // step from A back to C.
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The expected code follows from the card above: B after C, A after B, and C after A. The
        // check therefore holds whichever card happens to be on top.
        const std::string expected = shown[i - 1] == "C" ? "B" : shown[i - 1] == "B" ? "A" : "C";
        EXPECT_EQ(shown[i], expected) << i;
    }
    EXPECT_EQ(carousel->GetBikeCount()->number, 3);
    EXPECT_TRUE(carousel->GetCarousel()->IsActiveSelf());
}

TEST_F(CarouselMediatorTest, BackFromTheInfoPanelKeepsThePickedBike)
{
    AddSegment(Segments::CIRCUITA, {{"A", ""}, {"B", ""}, {"C", ""}});
    Overlay();
    OpenCarousel(Segments::CIRCUITA);
    // Picks C by hand after the opening, because the overview inside OpenCarousel would replace an
    // earlier pick.
    data->SetCurrentBikeCarouselID(0);
    data->SetCurrentSegmentBikeCode("C");
    State("Home", "CityInfo");
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    EXPECT_TRUE(carousel->GetShownCards().empty()) << "arrived elsewhere: the cards go";
    // A frame passes between leaving and returning, so work left to the end of a frame is finished
    // before new cards are built.
    Step();
    // Returns straight from the info panel without passing the overview, which is what lets the
    // pick survive.
    State("Home", "CityCarousel");
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    Settle();
    EXPECT_EQ(data->GetCurrentSegmentBikeCode(), "C");
    ASSERT_TRUE(MiddleCard());
    EXPECT_EQ(MiddleCard()->GetCode(), "C");
}

TEST_F(CarouselMediatorTest, TapsSelectThenAskForTheInfoPanelOnceAndThenDoNothing)
{
    AddSegment(Segments::CIRCUITA, {{"A", ""}, {"B", ""}});
    Overlay();
    OpenCarousel(Segments::CIRCUITA);
    CarouselUIComponent* middle = MiddleCard();
    ASSERT_TRUE(middle);
    CarouselUIComponent* other = nullptr;
    for (CarouselUIComponent* card : carousel->GetShownCards()) {
        // The endless list can show several copies of B. The loop has no break, so it ends with
        // the last unselected one.
        if (!card->IsSelected() && card->GetCode() == "B") {
            other = card;
        }
    }
    ASSERT_TRUE(other);
    const std::size_t before = recorder->GetNotifications().size();
    other->OnClick();
    EXPECT_TRUE(other->IsSelected()) << "selected at once";
    EXPECT_EQ(recorder->GetNotifications().size(), before) << "and nothing sent";
    Settle();
    // The middle card is looked up again, because the glide has put another card there and the old
    // pointer still means the former one.
    middle = MiddleCard();
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->GetCode(), "B") << "glided to the middle";

    recorder->Clear();
    middle->OnClick();
    // No asset store: the bike is not stored.
    EXPECT_THAT(recorder->GetNames(),
                ElementsAre("Bikeloft.RequestApplicationStateChange", "carouselButtonClicked", "CoreNotes.PlaySound",
                            "Bikeloft.CrossfadeSound", "Bikeloft.CrossfadeSound"));
    EXPECT_THAT(Lines("Bikeloft.RequestApplicationStateChange"), ElementsAre(testing::HasSubstr("CityInfo")));
    // The recorder keeps the order of sending, so the first entry belongs to the play note and the
    // other two to the crossfades in the list of names above.
    EXPECT_THAT(Sounds(), ElementsAre("CONFIGURATOR_GENERIC||Music|-1", "NOISE_WORLDMAP_CIRCUITA|Circuita|Noise|-1",
                                      "NOISE_WORLDMAP_CIRCUITA_RACE|Circuita|Noise|-1"));
    EXPECT_EQ(data->GetCurrentSegmentBikeCode(), "B");
    EXPECT_EQ(data->GetCurrentSegmentBike(), "Model B");
    EXPECT_EQ(data->GetCurrentBikeCarouselID(), 1);
    EXPECT_FALSE(recorder->Has("Bikeloft.BikeFilterSelect"));

    recorder->Clear();
    // Neither the card just tapped nor another shown card may send anything now, which guards
    // against a double tap asking for the info panel twice.
    middle->OnClick();
    for (CarouselUIComponent* card : carousel->GetShownCards()) {
        card->OnClick();
    }
    EXPECT_TRUE(recorder->GetNames().empty()) << "taps are dead until the next build";
}

TEST_F(CarouselMediatorTest, AreaSoundsByTheSegmentsOwnWords)
{
    struct Row {
        Segments segment;
        const char* key;
        const char* channel;
    };
    // Most rows repeat the enumerator's own word, but MAXIROLLS must lose its S in both columns.
    // Sound keys and channels are built from these words, as "MUSIC_WORLDMAP_MAXIROLL" on channel
    // "Maxiroll" below shows.
    for (const Row& row :
         {Row{Segments::VINTARO, "VINTARO", "Vintaro"}, Row{Segments::STREETAX, "STREETAX", "Streetax"},
          Row{Segments::CIRCUITA, "CIRCUITA", "Circuita"}, Row{Segments::MAXIROLLS, "MAXIROLL", "Maxiroll"},
          Row{Segments::LONGHAUL, "LONGHAUL", "Longhaul"}, Row{Segments::QUADRUN, "QUADRUN", "Quadrun"},
          Row{Segments::RALLYRIG, "RALLYRIG", "Rallyrig"}, Row{Segments::NONE, "NONE", "None"}}) {
        EXPECT_EQ(CarouselUIMediator::GetSegmentName(row.segment), row.key);
        EXPECT_EQ(CarouselUIMediator::GetSegmentPrettyName(row.segment), row.channel);
    }

    AddSegment(Segments::CIRCUITA, {{"A", ""}});
    AddSegment(Segments::MAXIROLLS, {{"M", ""}});
    Overlay();
    recorder->Clear();
    OpenCarousel(Segments::CIRCUITA);
    EXPECT_THAT(Sounds(), ElementsAre("||Noise|-1", "NOISE_WORLDMAP_CIRCUITA|Circuita|Noise|-30",
                                      "NOISE_WORLDMAP_CIRCUITA_RACE|Circuita|Noise|-30",
                                      "MUSIC_WORLDMAP_CIRCUITA|Circuita|Music|-1"));
    recorder->Clear();
    // The second opening starts in Circuita's carousel, so it covers the change from an area with
    // noise to one without.
    OpenCarousel(Segments::MAXIROLLS);
    EXPECT_THAT(Sounds(), ElementsAre("||Noise|-1", "||Noise|-1", "MUSIC_WORLDMAP_MAXIROLL|Maxiroll|Music|-1"))
        << "the overview fades the noise of the area left, the carousel its own; no noise on arrival";
}

TEST_F(CarouselMediatorTest, TheCategoryBarOfASideBySideSegment)
{
    Texts({{"FILTER_LABEL_ALL", "Everything"}, {"FILTER_LABEL_SIDE_BY_SIDE", "Two seats"}});
    // Four models make two categories: "Side by side" occurs twice but gets one button, and the
    // untyped D3 gets none.
    AddSegment(Segments::DUNERIG, {{"D1", "Side by side"}, {"D2", "Buggy"}, {"D3", ""}, {"D4", "Side by side"}});
    AddSegment(Segments::WORKRIG, {{"W1", "Utility"}, {"W2", "Utility"}});
    AddSegment(Segments::STREETAX, {{"S1", "Naked"}, {"S2", "Sport"}});
    Overlay();
    OpenCarousel(Segments::DUNERIG);
    MultiToggleButtonBehavior* bar = carousel->GetFilter();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->GetGameObject()->IsActiveSelf());
    std::vector<std::string> labels;
    for (const auto& item : bar->Items) {
        labels.push_back(item->GetComponentInChildren<UI::Text>(true)->GetText());
    }
    // The text key comes from the type in capitals with underscores for spaces, so "Side by side"
    // finds FILTER_LABEL_SIDE_BY_SIDE. The label is then put in capitals, whether it came from a
    // text or from the type itself.
    EXPECT_THAT(labels, ElementsAre("EVERYTHING", "TWO SEATS", "BUGGY")) << "a type without a text shows itself";
    EXPECT_EQ(Render::Color32(bar->ThemeColor), Render::Color32(data->GetSegmentColour(Segments::DUNERIG, 0)));

    // Without a category the function returns the models of the whole segment. The order is the
    // catalogue's reversed, as in the templates.
    const auto codes = [this](const std::optional<std::string>& aCategory) {
        std::vector<std::string> codes;
        for (const auto& model : carousel->GetBikes(aCategory)) {
            codes.push_back(model->Code);
        }
        return codes;
    };
    EXPECT_THAT(codes(std::nullopt), ElementsAre("D4", "D3", "D2", "D1"));
    EXPECT_THAT(codes("Buggy"), ElementsAre("D3", "D2")) << "untyped models under every category";
    // The lower-case spelling matches no type, so D1 and D4 drop out and the untyped D3 alone is
    // left.
    EXPECT_THAT(codes("side by side"), ElementsAre("D3")) << "types match exactly";

    // Button 0 stands for everything, 1 for "Side by side" and 2 for "Buggy". The filtered list
    // holds D2 and the untyped D3, and its card numbers start again at 0.
    carousel->OnFilterToggle(2, "Buggy");
    Settle();
    EXPECT_EQ(carousel->GetBikeCount()->number, 2);
    EXPECT_THAT(TemplateCodes(), ElementsAre("Carousel Item #1=D3", "Carousel Item #0=D2"));
    carousel->OnFilterToggle(0, "ALL");
    Settle();
    EXPECT_EQ(carousel->GetBikeCount()->number, 4);

    // One category, or a segment that is not side by side: no bar.
    for (Segments segment : {Segments::WORKRIG, Segments::STREETAX}) {
        // Enters the overview with the old segment still current, so the change of segment inside
        // OpenCarousel happens outside the carousel.
        State("Home", "CityOverview");
        OpenCarousel(segment);
        EXPECT_FALSE(bar->GetGameObject()->IsActiveSelf()) << SegmentTables::EnumName(segment);
    }
}

TEST_F(CarouselMediatorTest, TheGarageButtonCountsTheSegmentsConfigurationsAndComesLate)
{
    AddSegment(Segments::CIRCUITA, {{"CR1", ""}});
    AddSegment(Segments::VINTARO, {{"VN1", ""}});
    Overlay();
    Engine::GameObject* button = carousel->GetGarageButton();
    ASSERT_TRUE(button);
    OpenCarousel(Segments::VINTARO);
    EXPECT_FALSE(button->IsActiveSelf()) << "no configuration";

    // Different counts for the two segments show whose configurations the button counts.
    StoreConfigurations(Segments::CIRCUITA, 3);
    StoreConfigurations(Segments::VINTARO, 1);
    facade->SendNotification(BikeloftNotes::API_CONFIGS_UPDATED, std::optional<bool>());
    // Fifty frames of 0.02 s make 1 s, enough for the button's delay of 0.9 s.
    Step(50);
    EXPECT_TRUE(button->IsActiveSelf());
    const auto* count = button->GetTransform()->Find("Dot/Count")->GetGameObject()->GetComponent<UI::Text>();
    EXPECT_EQ(count->GetText(), "1");
    EXPECT_EQ(count->GetColor(), Render::Color(0, 0, 0, 1)) << "black but on Streetax and Circuita";

    State("Home", "CityOverview");
    EXPECT_FALSE(button->IsActiveSelf());
    data->SetCurrentSegment(Segments::CIRCUITA, false);
    State("Home", "CityCarousel");
    // The overlay was built with the button under the screen canvas, so finding it under "UI"
    // shows that the mediator moved it.
    EXPECT_EQ(button->GetTransform()->GetParent()->GetGameObject()->GetName(), "UI");
    // Text and colour are already right while the button is still hidden, so it never appears with
    // the former segment's count.
    EXPECT_EQ(count->GetText(), "3");
    EXPECT_EQ(count->GetColor(), Render::Color(1, 1, 1, 1));
    // Forty frames are 0.8 s, just short of the delay, and the ten that follow bring the total to
    // 1 s.
    Step(40);
    EXPECT_FALSE(button->IsActiveSelf()) << "not before 0.9 s";
    Step(10);
    EXPECT_TRUE(button->IsActiveSelf());

    State("Home", "CityOverview");
    facade->SendNotification(BikeloftNotes::API_CONFIGS_UPDATED, std::optional<bool>());
    Step(50);
    EXPECT_FALSE(button->IsActiveSelf()) << "outside the carousel nothing changes";

    recorder->Clear();
    carousel->OnBikeloftClick();
    // The order matters here: the segment is requested before the world map is unloaded, and the
    // change of state comes last.
    EXPECT_THAT(recorder->GetLines(),
                ElementsAre("Bikeloft.RequestChangeSegment|2", "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT|",
                            "Bikeloft.RequestApplicationStateChange|Bikeloft:default"));
}

TEST_F(CarouselMediatorTest, WideScreensShrinkTheCards)
{
    // The size must be set before the cards are made. The width is 2.22 times the height here,
    // against 1.78 on the fixture's usual screen.
    Engine::Screen::SetSize(2400, 1080);
    AddSegment(Segments::CIRCUITA, {{"A", ""}});
    Overlay();
    OpenCarousel(Segments::CIRCUITA);
    const auto& cards = carousel->GetList()->templateItems;
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_FLOAT_EQ(cards[0]->scaleOffset, 0.8f);
    // The factor applies to both sides, giving 336 by 208 in place of 420 by 260.
    EXPECT_FLOAT_EQ(cards[0]->layoutElement->GetPreferredWidth(), 420.0f * 0.8f);
    EXPECT_FLOAT_EQ(cards[0]->layoutElement->GetPreferredHeight(), 260.0f * 0.8f);
}

TEST_F(CarouselMediatorTest, NoCatalogueSegmentLeavesAnEmptyListAndThePickedBike)
{
    AddSegment(Segments::VINTARO, {{"VN1", ""}});
    Overlay();
    data->SetCurrentSegment(Segments::VINTARO, false);
    State("Home", "CityOverview");
    // Circuita was never added to the catalogue, so the carousel is entered with a current segment
    // that has no data.
    data->SetCurrentSegment(Segments::CIRCUITA, false);
    State("Home", "CityCarousel");
    // Set after the overview has been passed, since the overview picks a bike of its own.
    data->SetCurrentSegmentBikeCode("KEPT");
    facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
    Step(5);
    EXPECT_TRUE(carousel->GetShownCards().empty());
    EXPECT_EQ(carousel->GetBikeCount()->number, 0);
    EXPECT_EQ(data->GetCurrentSegmentBikeCode(), "KEPT");
    // A missing segment is reported in the log and does not stop the mediator.
    EXPECT_THAT(logs, testing::Contains("LoadBikes: Current SegmentVO is null"));
}

} // namespace
