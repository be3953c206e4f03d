/*
 * Exercises the onboarding slide view: JSON records go in through Init, and the tests read back
 * the slides, paginator, buttons and clicks that come out. SetUp starts the app, loads three
 * texts, instantiates the template and sets a context, in that order, so that a test has just the
 * slides left to supply. Paging is driven by NextSlide, PreviousSlide or simulated swipes, and the
 * picture fades advance with Step. A click is noted together with the slide index at that moment,
 * which ties closing to paging.
 */
#include "tests/src/app/ConsumerAppFixture.h"

#include "src/startup/ComponentTypes.h"

#include "src/shell/components/OnboardingViewBehavior.h"
#include "src/app/onboarding/OnboardingViewMediator.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/PaginatorBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/SwipeGestureRecognizer.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

using Bikeloft::OnboardingViewBehavior;
using Json = nlohmann::json;
using State = Input::GestureRecognizerState;
using Direction = Input::SwipeGestureRecognizerDirection;

namespace {

// The slide view of the "OnboardingView" template on its own, with a few
// texts loaded; the app is held before "Home".
class OnboardingViewTest : public ConsumerAppFixture {
protected:
    void SetUp() override
    {
        ConsumerAppFixture::SetUp();
        ComponentTypes::RegisterAll();
        StartApp();
        HoldLoadingSteps(true);
        // The loaded names start with "APP_" but the slide records leave that out: a label
        // "T_BUTTON" is found as "APP_T_BUTTON" and comes out as "GO ON".
        Texts().OnLocaleDataLoaded("locale", FeedTypes::LOCALE, R"([
            {"name": "APP_T_SIZE", "value": "Still to download: {0}"},
            {"name": "APP_T_TITLE", "value": "Hello {0}"},
            {"name": "APP_T_BUTTON", "value": "GO ON"}])");
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Views/OnboardingView");
        ASSERT_NE(original, nullptr);
        _object = Engine::Instantiate(original);
        view = _object->GetComponent<OnboardingViewBehavior>();
        ASSERT_NE(view, nullptr);
        // The index is read while the click is being raised, not afterwards, so "close@2" means
        // that the view already stood on slide 2 when its listeners heard the close.
        view->OnClick.AddListener([this](const std::string& aId) {
            clicks.push_back(aId + "@" + std::to_string(view->GetCurrentSlideIndex()));
        });
        Step();
        OnboardingViewBehavior::Context context;
        context.Texts = &Texts();
        context.UserFirstName = "Ada";
        context.CountryName = "Europe";
        view->SetContext(context);
    }
    void TearDown() override
    {
        Engine::DestroyImmediate(_object);
        ConsumerAppFixture::TearDown();
    }

    LocalizationProxy& Texts() { return *facade->Retrieve<LocalizationProxy>(); }
    static Json Slide(const char* aType) { return Json{{"type", aType}, {"title", "T_TITLE"}}; }
    // Starts at slide 0; a test that needs another start calls the view's Init itself. The default
    // for aExtra becomes a JSON null, which stands for no counts or sizes.
    void Init(const Json& aSlides, const Json& aExtra = nullptr) { view->Init(&aSlides, 0, aExtra); }
    // Asks for activity in the hierarchy, so a button under a hidden parent counts as hidden, and
    // so does a null component.
    bool Shown(Engine::Component* aComponent)
    {
        return aComponent && aComponent->GetGameObject()->IsActiveInHierarchy();
    }
    std::string TextAt(const std::string& aPath)
    {
        Engine::Transform* found = view->SlidesContainer->GetTransform()->Find(aPath);
        auto* text = found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    std::string ButtonId(const std::string& aPath)
    {
        Engine::Transform* found = view->SlidesContainer->GetTransform()->Find(aPath);
        auto* button = found ? found->GetGameObject()->GetComponent<BigIconButtonBehavior>() : nullptr;
        return button ? button->ID : "<none>";
    }
    // Plays a whole gesture, a Began without travel and then an Ended. The distance is a share of
    // the screen width: on a screen 1000 wide, 0.3 to the left ends at x 200. Any direction but
    // Left travels to the right, so an Up swipe still moves sideways and is told apart by its
    // direction alone.
    void Swipe(float aFraction, Direction aDirection)
    {
        const float width = static_cast<float>(Engine::Screen::GetWidth());
        const float dx = aDirection == Direction::Left ? -aFraction * width : aFraction * width;
        view->HandleSwipe(State::Began, {500.0f, 300.0f}, {500.0f, 300.0f}, Direction::Any);
        view->HandleSwipe(State::Ended, {500.0f, 300.0f}, {500.0f + dx, 300.0f}, aDirection);
    }

    Engine::GameObject* _object = nullptr;
    OnboardingViewBehavior* view = nullptr;
    std::vector<std::string> clicks;
};

// Of the six records three build a slide. The unknown type, the record without a type and the
// lower-case "images_slide" are passed over, yet names are numbered by record: 0, 4 and 5. The
// paginator counts built slides, so it has 3 positions.
TEST_F(OnboardingViewTest, RecordsOfUnknownTypeBuildNothingAndKeepTheirPlaceInTheNames)
{
    Init(Json::array({Slide("IMAGES_SLIDE"), Slide("BOGUS"), Json{{"title", "T_TITLE"}}, Slide("images_slide"),
                      Slide("LOGIN_SLIDE"), Slide("NEW_USER_WELCOME_SCREEN")}));
    std::vector<std::string> names;
    for (const auto& slide : view->GetSlides()) {
        names.push_back(slide.Item->GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Slide_0", "Slide_4", "Slide_5"}));
    EXPECT_EQ(view->Paginator->GetPositionCount(), 3);
    EXPECT_EQ(view->GetCurrentSlideIndex(), 0);
    EXPECT_FALSE(Shown(view->PreviousButton.Get()));
    EXPECT_TRUE(Shown(view->NextButton.Get()));
    // A picture slide shows its title with the placeholder untouched; the returning-user slide
    // fills the same text with the user's name.
    EXPECT_EQ(TextAt("Slide_0/LeftSide/Title"), "Hello {0}");
    // A new-user record without buttons of its own gets the fixed country and language buttons.
    Init(Json::array(
        {Json{{"type", "NEW_USER_WELCOME_SCREEN"}, {"buttons", {{{"id", "continue"}, {"label", "T_BUTTON"}}}}}}));
    // A second Init on the same view starts over: "Slide_0" was a picture slide before and is now
    // the welcome slide with its buttons.
    EXPECT_EQ(ButtonId("Slide_0/RightSide/PrimaryButton"), "continue");
    EXPECT_EQ(ButtonId("Slide_0/LeftSide/Subtitle/CountryLabel/SecondaryButton"), "country_select");
    EXPECT_EQ(ButtonId("Slide_0/LeftSide/Subtitle/LanguageLabel/SecondaryButton"), "language_select");
    EXPECT_EQ(TextAt("Slide_0/RightSide/PrimaryButton/Label"), "GO ON");
}

TEST_F(OnboardingViewTest, OneSlideHidesPaginatorAndButtonsAndOnlyAnEndedLeftSwipeActs)
{
    // With one slide, the first is also the last. A left swipe has nowhere to page to and raises
    // "close@0", while the right swipe before it raises nothing.
    view->SetSkipLastSlide(true);
    Init(Json::array({Slide("IMAGES_SLIDE")}));
    EXPECT_FALSE(Shown(view->Paginator.Get()));
    EXPECT_FALSE(Shown(view->PreviousButton.Get()));
    EXPECT_FALSE(Shown(view->NextButton.Get()));
    view->HandleSwipe(State::Began, {500.0f, 300.0f}, {500.0f, 300.0f}, Direction::Any);
    view->HandleSwipe(State::Executing, {500.0f, 300.0f}, {300.0f, 300.0f}, Direction::Any);
    EXPECT_FALSE(view->IsAnimating()) << "the last slide does not follow a drag to the left";
    Swipe(0.3f, Direction::Right);
    EXPECT_TRUE(clicks.empty());
    Swipe(0.3f, Direction::Left);
    EXPECT_EQ(clicks, std::vector<std::string>{"close@0"});
}

TEST_F(OnboardingViewTest, ASwipeOfTenPercentOfTheWidthPagesAndOneOfNinePercentMovesBack)
{
    Init(Json::array({Slide("IMAGES_SLIDE"), Slide("IMAGES_SLIDE"), Slide("LOGIN_SLIDE")}));
    struct Case {
        float fraction;
        Direction direction;
        int index;
    };
    // The rows run in sequence on one view, so each expected index builds on the row before. From
    // 0, a left swipe of 0.09 stays at 0 and one of 0.10 goes to 1; the Up swipe keeps 1 although
    // it travels 0.30. At either end a further swipe leaves the index alone, and without the skip
    // setting the last slide raises no close.
    const Case cases[] = {
        {0.09f, Direction::Left, 0},  {0.10f, Direction::Left, 1},  {0.30f, Direction::Up, 1},
        {0.10f, Direction::Left, 2},  {0.50f, Direction::Left, 2},  {0.09f, Direction::Right, 2},
        {0.10f, Direction::Right, 1}, {0.10f, Direction::Right, 0}, {0.10f, Direction::Right, 0},
    };
    for (const Case& c : cases) {
        Swipe(c.fraction, c.direction);
        EXPECT_EQ(view->GetCurrentSlideIndex(), c.index) << c.fraction;
    }
    view->Interactable = false;
    Swipe(0.5f, Direction::Left);
    EXPECT_EQ(view->GetCurrentSlideIndex(), 0) << "a welcome screen pages only by its buttons";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(OnboardingViewTest, DuringACampaignPagingOntoTheLastSlideRaisesCloseFirst)
{
    Init(Json::array({Slide("IMAGES_SLIDE"), Slide("IMAGES_SLIDE"), Slide("LOGIN_SLIDE")}));
    view->NextSlide();
    EXPECT_TRUE(clicks.empty());
    // The setting is switched on between the two steps: going from 0 to 1 raises nothing, going
    // from 1 to 2 reaches the last slide and raises the close. The view stays usable after it, as
    // the step back to 1 shows.
    view->SetSkipLastSlide(true);
    view->NextSlide();
    EXPECT_EQ(clicks, std::vector<std::string>{"close@2"});
    view->PreviousSlide();
    EXPECT_EQ(view->Paginator->GetCurrentPosition(), 1);
    EXPECT_TRUE(Shown(view->PreviousButton.Get()));
}

TEST_F(OnboardingViewTest, APictureSlideCrossFadesEveryDelayAndWithoutADelayEveryFrame)
{
    Init(Json::array({Json{{"type", "IMAGES_SLIDE"},
                           {"images", {"Onboarding/city_0", "Onboarding/city_1"}},
                           {"delay", 2},
                           {"fadeInOutDuration", 0.5}},
                      Json{{"type", "IMAGES_SLIDE"}, {"images", {"Onboarding/city_0", "Onboarding/city_1"}}},
                      Json{{"type", "IMAGES_SLIDE"}}}));
    const auto& slides = view->GetSlides();
    // LastIndex is 2 for two pictures and 0 for none, so it holds the number of pictures and not
    // the index of the last one.
    EXPECT_EQ(slides[0].LastIndex, 2);
    EXPECT_FLOAT_EQ(slides[0].Delay, 2.0f);
    EXPECT_FLOAT_EQ(view->GetFadeInOutTimer(), 2.0f);
    Step(3);
    EXPECT_EQ(slides[0].CurrentIndex, 0);
    view->NextSlide();
    // The second slide gives no delay, so its timer starts at 0 and each frame moves on one
    // picture, wrapping at the end: 0, 1, 0.
    EXPECT_FLOAT_EQ(view->GetFadeInOutTimer(), 0.0f);
    Step();
    EXPECT_EQ(slides[1].CurrentIndex, 1);
    Step();
    EXPECT_EQ(slides[1].CurrentIndex, 0);
    view->NextSlide();
    Step(2);
    EXPECT_EQ(slides[2].LastIndex, 0) << "no pictures: nothing to fade";
}

TEST_F(OnboardingViewTest, AListWithoutSlidesOrAStartOutsideThemLeavesNoCurrentSlideAndNeverPages)
{
    // An empty array, an array with nothing but an unknown type, and an object in place of an
    // array all lead to the same view without slides. Paging, swiping and a frame must then pass
    // without touching a slide.
    for (const Json& slides : {Json::array(), Json::array({Slide("BOGUS")}), Json::object()}) {
        Init(slides);
        EXPECT_TRUE(view->GetSlides().empty());
        EXPECT_FALSE(Shown(view->PreviousButton.Get()));
        EXPECT_FALSE(Shown(view->NextButton.Get()));
        view->NextSlide();
        Swipe(0.5f, Direction::Left);
        Step();
    }
    const Json two = Json::array({Slide("IMAGES_SLIDE"), Slide("IMAGES_SLIDE")});
    // The start is kept as given, not clamped: with two slides and a start of 5 the index reads 5,
    // and neither step moves it.
    view->Init(&two, 5, nullptr);
    view->NextSlide();
    view->PreviousSlide();
    Step();
    EXPECT_EQ(view->GetCurrentSlideIndex(), 5);
    EXPECT_FALSE(Shown(view->NextButton.Get()));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(OnboardingViewTest, TheReturningUserSlideShowsTheCountAndNotAvailableForNothingToDownload)
{
    const Json returning = Json::array(
        {Json{{"type", "RETURNING_USER_WELCOME_SCREEN"}, {"title", "T_TITLE"}, {"downloadSizeLabel", "T_SIZE"}}});
    struct Case {
        long long bytes;
        std::string label;
    };
    // The size is counted in units of 1024: 3 * 1024 * 1024 bytes read "3 MB". Zero gives "N/A"
    // instead of "0 MB".
    for (const Case& c : {Case{0, "Still to download: N/A"}, Case{3 * 1024 * 1024, "Still to download: 3 MB"}}) {
        Init(returning, Json{{"configCount", 4}, {"downloadSize", c.bytes}});
        // The context holds "Ada"; this slide puts the name into the title in capitals.
        EXPECT_EQ(TextAt("Slide_0/LeftSide/Title"), "Hello ADA");
        EXPECT_EQ(TextAt("Slide_0/RightSide/ConfigCounter"), "4");
        EXPECT_EQ(TextAt("Slide_0/RightSide/DownloadSizeLabel"), c.label);
    }
    // Without the web API (no user) the slide stays as the template has it.
    OnboardingViewBehavior::Context context;
    // This context leaves the first name unset. The count of 4 is then not written, and the
    // counter still reads "0".
    context.Texts = &Texts();
    view->SetContext(context);
    Init(returning, Json{{"configCount", 4}, {"downloadSize", 0}});
    EXPECT_EQ(TextAt("Slide_0/RightSide/ConfigCounter"), "0");
}

} // namespace
