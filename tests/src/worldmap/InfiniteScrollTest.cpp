/*
 * Exercises the endless vertical list on its own, with cards made directly from the template and
 * no mediator. Load places the cards under the content, sets the wanted start card and calls Init;
 * Settle then steps frames until the initial snap is over. Order and AtMiddle read the result from
 * the content's children. A test that loads a second time must call InitReset and let a frame pass
 * first if cards are present, because the old ones are destroyed at the end of the frame.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/InfiniteVerticalScroll.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>

namespace {

using WorldMapView::CarouselUIComponent;
using WorldMapView::InfiniteScroll;
using WorldMapView::InfiniteVerticalScroll;

// Seconds per frame, so the 0.2 s of a snap are ten frames.
constexpr float kStep = 0.02f;

// A list 1080 px high in the middle of a 1920 x 1080 screen; the carousel's
// cards A, B, C (numbers 0, 1, 2) made from the committed card template.
class InfiniteScrollTest : public WorldMapFixture {
protected:
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        Engine::Screen::SetSize(1920, 1080);
        // As a drawn frame does, before the routines at its end.
        Engine::Player::AddHook(Engine::Player::Phase::PreRender, [] { UI::Canvas::ForceUpdateCanvases(); });
        Engine::Time::SetCaptureDeltaTime(kStep);
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        auto* canvasRect = canvas->AddComponent<UI::RectTransform>();
        canvas->AddComponent<UI::Canvas>();
        canvasRect->SetSizeDelta({1920, 1080});
        Engine::GameObject* listObject = Ui(canvas, "Carousel");
        auto* listRect = dynamic_cast<UI::RectTransform*>(listObject->GetTransform());
        listRect->SetAnchorMin({0.5f, 0.0f});
        listRect->SetAnchorMax({0.5f, 1.0f});
        listRect->SetSizeDelta({420, 0});
        Engine::GameObject* contentObject = Ui(listObject, "Content");
        content = dynamic_cast<UI::RectTransform*>(contentObject->GetTransform());
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({420, 0});
        auto* layout = contentObject->AddComponent<UI::VerticalLayoutGroup>();
        // Cards 260 high standing a copy's measure less the list's shift apart
        // (197 - 18.7), so that a copy inserted at the start leaves the others in place.
        layout->SetSpacing(197.0f - InfiniteScroll::START_SHIFT - 260.0f);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        contentObject->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
            UI::ContentSizeFitter::FitMode::PreferredSize);
        // Kept inactive while the scroll is added and set up, so that it starts with its content
        // already known.
        listObject->SetActive(false);
        list = listObject->AddComponent<InfiniteVerticalScroll>();
        list->SetContent(content);
        list->SetHorizontal(false);
        list->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
        listObject->SetActive(true);
        // Counts the list's own events, which need not match the pointer events one to one: an
        // insertion during a drag adds a start.
        list->OnDragStart.AddListener([this] { ++dragStarts; });
        list->OnDragEnd.AddListener([this] { ++dragEnds; });
    }

    static Engine::GameObject* Ui(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        object->AddComponent<UI::RectTransform>();
        // The parent is used unchecked here and must not be null.
        object->GetTransform()->SetParent(aParent->GetTransform(), false);
        return object;
    }

    // The carousel's cards under the content, then Init.
    void Load(std::vector<std::string> aCodes, int aIndex = 1, const std::string& aCode = "", bool aCategory = false)
    {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(CarouselUIComponent::TEMPLATE_PATH);
        // In a helper this assertion leaves only Load; the calling test goes on and fails at its
        // later checks.
        ASSERT_TRUE(original);
        for (std::size_t i = 0; i < aCodes.size(); ++i) {
            Engine::GameObject* card = Engine::Instantiate(original, content);
            // The card is inactive until it has its number and code, so the component does not
            // start without them. The number is the place in aCodes: "A", "B", "C" become 0, 1, 2.
            card->SetActive(false);
            card->SetName(InfiniteScroll::ITEM_PREFIX + std::to_string(i));
            card->AddComponent<CarouselUIComponent>()->bikeCode = aCodes[i];
            card->SetActive(true);
        }
        // Start index, start code and the category's snap have to be set before Init, which begins
        // the search for the start card.
        list->initAtBikeIndex = aIndex;
        list->initAtBikeCode = aCode;
        list->SetSnapToMiddle(aCategory);
        // The layout is computed before Init so that card sizes are known, and again afterwards
        // because Init changes what the content holds.
        UI::Canvas::ForceUpdateCanvases();
        list->Init();
        UI::Canvas::ForceUpdateCanvases();
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    void Settle()
    {
        // Gives up after 200 frames, or 4 s, and then adds 0.6 s for movements that follow the
        // initial snap.
        for (int i = 0; i < 200 && !list->doneInitSnap; ++i) {
            Step();
        }
        Step(30);
    }

    // The shown cards top to bottom.
    std::vector<std::string> Order() const
    {
        // Follows the order of the children, skips inactive ones and strips the prefix, so three
        // cards read "2", "1", "0".
        std::vector<std::string> names;
        for (int i = 0; i < content->GetChildCount(); ++i) {
            Engine::GameObject* child = content->GetChild(i)->GetGameObject();
            if (child->IsActiveSelf()) {
                names.push_back(child->GetName().substr(std::string(InfiniteScroll::ITEM_PREFIX).size()));
            }
        }
        return names;
    }

    // The shown card nearest the list's pivot.
    std::string AtMiddle() const
    {
        // Compares world positions, so the content may have scrolled by any amount. The result is
        // an empty string if no card is active.
        const float middle = list->GetTransform()->GetPosition().y;
        std::string best;
        float distance = 1e9f;
        for (int i = 0; i < content->GetChildCount(); ++i) {
            Engine::GameObject* child = content->GetChild(i)->GetGameObject();
            const float d = std::abs(child->GetTransform()->GetPosition().y - middle);
            if (child->IsActiveSelf() && d < distance) {
                distance = d;
                best = child->GetName();
            }
        }
        return best;
    }

    UI::PointerEventData Pointer() const
    {
        UI::PointerEventData data;
        // The centre of the screen lies on the list, and the press position is the same, so the
        // pointer has not travelled when a drag begins.
        data.position = {960, 540};
        data.pressPosition = data.position;
        return data;
    }

    UI::RectTransform* content = nullptr;
    InfiniteVerticalScroll* list = nullptr;
    int dragStarts = 0;
    int dragEnds = 0;
};

TEST_F(InfiniteScrollTest, TheListReadsCardsBackwardsWithoutEndAndStartsAtTheWantedCard)
{
    struct Case {
        int index;
        const char* code;
        const char* middle;
    };
    // The index counts the reversed templates C, B, A. Row three shows that the code wins: index 0
    // alone would mean C, yet "A" gives card 0. An unknown code such as "NOPE" falls back to the
    // index.
    const Case cases[] = {
        {1, "", "Carousel Item #1"},
        {1, "C", "Carousel Item #2"}, // the code decides: template 0 (the last card) is number 2
        {0, "A", "Carousel Item #0"},
        {1, "NOPE", "Carousel Item #1"},
        {5, "", "Carousel Item #0"}, // out of range: the first card
    };
    for (const Case& c : cases) {
        list->InitReset();
        // Lets the frame end so that the former case's cards are gone before new ones are counted.
        Step();
        Load({"A", "B", "C"}, c.index, c.code);
        EXPECT_GT(content->GetLocalPosition().x, 1000.0f) << "held aside during the initial snap";
        Settle();
        EXPECT_EQ(content->GetLocalPosition().x, 0.0f) << c.code;
        EXPECT_EQ(AtMiddle(), c.middle) << c.index << " " << c.code;
        const std::vector<std::string> order = Order();
        ASSERT_GE(order.size(), 4u);
        for (std::size_t i = 1; i < order.size(); ++i) {
            // Going down, each number is one less than the one above, modulo 3: 2 gives 4 % 3 = 1,
            // 1 gives 0, and 0 gives 2.
            EXPECT_EQ(std::stoi(order[i]), (std::stoi(order[i - 1]) + 2) % 3) << "C, B, A, C ... at " << i;
        }
    }
}

TEST_F(InfiniteScrollTest, OnlyAVelocityInsideTheOpenWindowStartsTheMiddleSearch)
{
    Load({"A", "B", "C"});
    Settle();
    struct Case {
        float velocity;
        bool snaps;
    };
    // Both borders are excluded: 50 is still too fast, and 0 means that the list already rests.
    // Direction makes no difference.
    for (const Case& c :
         {Case{50.0f, false}, Case{-50.0f, false}, Case{0.0f, false}, Case{49.9f, true}, Case{-49.9f, true}}) {
        // Stops what an earlier case or the initial snap left and empties the handle, so the check
        // sees only a routine started by this velocity.
        list->StopAllCoroutines();
        list->snapRoutine = {};
        list->SetVelocity({0.0f, c.velocity});
        Step();
        EXPECT_EQ(list->snapRoutine.IsRunning(), c.snaps) << c.velocity;
        // At 0.4 s this outlasts a snap, so the next case starts from a list at rest.
        Step(20);
    }
}

TEST_F(InfiniteScrollTest, ACardInsertedAtTheStartRestartsTheDragWithinOneDrag)
{
    Load({"A", "B", "C"});
    Settle();
    UI::PointerEventData pointer = Pointer();
    list->OnBeginDrag(pointer);
    // Puts a card in during the drag. The first OnDrag after it must restart the drag from the new
    // content position, and the second must not do so again, which gives two starts in all.
    ASSERT_TRUE(list->NewItemAtStart());
    pointer.position.y -= 20.0f;
    list->OnDrag(pointer);
    list->OnDrag(pointer);
    EXPECT_EQ(dragStarts, 2);
    list->EndDrag(nullptr);
    EXPECT_TRUE(list->isDragging) << "no event, nothing done";
    EXPECT_EQ(dragEnds, 0);
    // One end answers both starts, because the restart belongs to the same drag.
    list->OnEndDrag(pointer);
    EXPECT_FALSE(list->isDragging);
    EXPECT_EQ(dragStarts, 2);
    EXPECT_EQ(dragEnds, 1);
}

TEST_F(InfiniteScrollTest, ADragDuringTheInitialSnapBringsTheListIntoViewAtOnce)
{
    Load({"A", "B", "C"}, 1, "", true);
    // Two frames are too few for the initial snap, which the next line makes sure of before the
    // drag begins.
    Step(2);
    ASSERT_FALSE(list->doneInitSnap);
    UI::PointerEventData pointer = Pointer();
    list->OnBeginDrag(pointer);
    EXPECT_TRUE(list->doneInitSnap);
    EXPECT_EQ(content->GetLocalPosition().x, 0.0f);
    EXPECT_TRUE(list->doSnapMiddle) << "as the category asked";
    list->OnEndDrag(pointer);
    // After 1.2 s, whatever was left of the initial snap would have run and could have moved the
    // list aside again.
    Step(60);
    EXPECT_EQ(content->GetLocalPosition().x, 0.0f);
}

TEST_F(InfiniteScrollTest, SnapsTakeTheirTimeOrNoneAndATapOutsideTheContentDoesNothing)
{
    Load({"A", "B", "C"});
    Settle();
    // Finds a shown card with the given name, unless that name is at the middle already. A snap to
    // it therefore has a real distance to cover.
    const auto cardNamed = [this](const std::string& aName) -> Engine::Transform* {
        for (int i = 0; i < content->GetChildCount(); ++i) {
            Engine::Transform* child = content->GetChild(i);
            if (child->GetGameObject()->IsActiveSelf() && child->GetGameObject()->GetName() == aName &&
                AtMiddle() != aName) {
                return child;
            }
        }
        return nullptr;
    };
    Engine::Transform* card = cardNamed("Carousel Item #0");
    ASSERT_TRUE(card);
    // With a duration of zero the routine ends inside StartCoroutine, so no frame is stepped
    // before the position is checked.
    list->StartCoroutine(list->SnapTo(card, 0.0f));
    EXPECT_NEAR(card->GetPosition().y, list->GetTransform()->GetPosition().y, 0.5f) << "in place within the call";

    card = cardNamed("Carousel Item #2");
    ASSERT_TRUE(card);
    // A negative duration stands for the list's default time, which the frame counts below place
    // between 0.1 s and 0.24 s.
    list->snapRoutine = list->StartCoroutine(list->SnapTo(card, -1.0f));
    Step(5);
    EXPECT_TRUE(list->snapRoutine.IsRunning()) << "0.1 s in";
    Step(7);
    EXPECT_FALSE(list->snapRoutine.IsRunning()) << "done after 0.2 s";
    EXPECT_NEAR(card->GetPosition().y, list->GetTransform()->GetPosition().y, 0.5f);

    const glm::vec3 before = content->GetPosition();
    // The list's own transform is not a child of the content, so no routine may start and the
    // content must stay exactly where it was.
    list->SnapToItem(list->GetTransform());
    EXPECT_FALSE(list->snapRoutine.IsRunning()) << "not a card of the content";
    EXPECT_EQ(content->GetPosition(), before);
}

TEST_F(InfiniteScrollTest, WithoutCardsTheListComesIntoViewAndAfterInitResetNothingMoves)
{
    Load({});
    // An empty list has nothing to snap to but must still become visible. It is waiting at frame
    // 11 and done by frame 31.
    Step(11);
    EXPECT_FALSE(list->doneInitSnap) << "ten attempts, then 0.2 s";
    Step(20);
    EXPECT_TRUE(list->doneInitSnap);
    EXPECT_EQ(content->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(content->GetChildCount(), 0);

    Load({"A", "B", "C"});
    Settle();
    list->InitReset();
    EXPECT_FALSE(list->init);
    // Taken after the reset but before the frame ends, when the cards still exist. The last check
    // uses it to show that the zero was not there from the start.
    const int children = content->GetChildCount();
    // A jump of 5000 would make a live list add or remove cards. After the reset it must do
    // neither.
    content->SetLocalPosition(content->GetLocalPosition() + glm::vec3(0, 5000, 0));
    Step();
    EXPECT_EQ(content->GetChildCount(), 0) << "destroyed at the end of the frame, none added";
    EXPECT_GT(children, 0);
}

TEST_F(InfiniteScrollTest, ACategorySnapsTheMiddleOnceMoreAfterTheInitialSnap)
{
    for (const bool category : {false, true}) {
        list->InitReset();
        Step();
        Load({"A", "B", "C"}, 1, "", category);
        int snaps = 0;
        bool wasRunning = false;
        for (int i = 0; i < 80; ++i) {
            Step();
            // Requiring doneInitSnap keeps the initial snap out of the count.
            const bool running = list->doneInitSnap && list->snapRoutine.IsRunning();
            // Counts the moments at which the routine begins to run, so a snap lasting ten frames
            // counts once.
            snaps += running && !wasRunning ? 1 : 0;
            wasRunning = running;
        }
        EXPECT_EQ(snaps, category ? 1 : 0) << category;
    }
}

TEST_F(InfiniteScrollTest, ScrollingOneWayKeepsTheCardsFewAndInOrder)
{
    Load({"A", "B", "C"});
    Settle();
    for (int i = 0; i < 150; ++i) {
        // Adds up to 150 * 60 = 9000 px. With cards 178.3 px apart that is about fifty cards, so a
        // list that never removed any would far exceed the limit below.
        content->SetLocalPosition(content->GetLocalPosition() + glm::vec3(0, 60, 0));
        Step();
    }
    Step(20);
    const std::vector<std::string> order = Order();
    EXPECT_LT(order.size(), 16u) << "cards far above go as well";
    // The cycle must stay whole after many insertions and removals; one lost or doubled card would
    // break the rule at its neighbour.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_EQ(std::stoi(order[i]), (std::stoi(order[i - 1]) + 2) % 3) << "at " << i;
    }
}

} // namespace
