// The edit wheel driven by drags and dot clicks.

#include "tests/src/shared/SharedFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "src/configurator/components/DotBehavior.h"
#include "src/configurator/components/EditWheelAnimation.h"
#include "src/configurator/components/EditWheelBehavior.h"

#include <cmath>

namespace SharedTest {
namespace {

using Wheel = EditWheelBehavior;

// Fixture shared by the tests here: it builds one wheel with its template objects, feeds it
// made-up categories through Fill, and turns it with Drag or with clicks on dots. The wheel's
// callbacks write into events, so a test can compare both which callbacks ran and their order.
class EditWheelTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        // A 400 x 400 wheel in the middle of the 800 x 600 screen; the handle 150 above its centre.
        Engine::GameObject* object = Rect("EditWheel", ui, {400, 400}, {0, 0});
        Engine::GameObject* pivot = Rect("DraggerPivot", object, {0, 0}, {0, 0});
        Engine::GameObject* dragger = Rect("Dragger", pivot, {50, 50}, {0, 150});
        Engine::GameObject* dot = Rect("Dot", object, {20, 20}, {0, 0});
        dot->AddComponent<UI::Image>();
        dot->AddComponent<UI::Button>();
        dot->AddComponent<DotBehavior>();
        Rect("DotSmall", dot, {10, 10}, {0, 0});
        Rect("DotLarge", dot, {20, 20}, {0, 0});
        Engine::GameObject* start = Rect("StartDot", object, {20, 20}, {0, 0});
        start->AddComponent<DotBehavior>();
        Engine::GameObject* row = Rect("CategoryRow", object, {300, 100}, {0, 0});
        Engine::GameObject* separator = Rect("Separator", row, {300, 100}, {0, 0});
        Rect("CategoryTitle", separator, {100, 40}, {0, 0})->AddComponent<UI::Text>();
        Rect("Options", separator, {100, 30}, {0, -40})->AddComponent<UI::Text>();
        // The row and the dot act as templates that the wheel is handed below. The tests look up
        // "Separator/CategoryTitle" and "Separator/Options" under each category's item, so these
        // child names must stay as they are.
        row->SetActive(false);
        Engine::GameObject* column = Rect("Categories", object, {300, 100}, {0, 0});
        // The object is inactive while the component is added and its references are set, so the
        // wheel becomes active with all of them in place.
        object->SetActive(false);
        wheel = object->AddComponent<Wheel>();
        wheel->Dragger = Engine::Ref<Engine::GameObject>(dragger);
        wheel->DotTemplate = Engine::Ref<Engine::GameObject>(dot);
        wheel->StartDot = Engine::Ref<Engine::GameObject>(start);
        wheel->CategoryItem = Engine::Ref<Engine::GameObject>(row);
        wheel->CategoriesContainer = Engine::Ref<Engine::GameObject>(column);
        object->SetActive(true);
        // Entries read "change", the key and the index, for example "change c1 1". The list
        // argument is left out of the record.
        wheel->OnChange = [this](const std::string& aKey, const std::vector<std::string>&, int aIndex) {
            events.push_back("change " + aKey + " " + std::to_string(aIndex));
        };
        wheel->OnColorCategoryChanged = [this] { events.push_back("colour category"); };
        wheel->OnShowColorOptions = [this](bool aShow) { events.push_back(aShow ? "colours on" : "colours off"); };
    }

    // The parent is set before size and position, so both are given relative to that parent.
    static Engine::GameObject* Rect(const char* aName, Engine::GameObject* aParent, glm::vec2 aSize,
                                    glm::vec2 aPosition)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        auto* rect = object->AddComponent<UI::RectTransform>();
        rect->SetParent(aParent->GetTransform(), false);
        rect->SetSizeDelta(aSize);
        rect->SetAnchoredPosition(aPosition);
        return object;
    }

    // Keys are c0, c1 and so on. Index 2 gets a two-word title and index 3 gets texts with
    // non-ASCII letters, so a test needs at least three or four categories to meet them.
    void Fill(int aCount, int aInitial = 0)
    {
        std::vector<Wheel::CategoryData> categories;
        for (int i = 0; i < aCount; ++i) {
            // A hex escape runs on for as long as hex digits follow. Here the next letter is r,
            // and l and m in the count text, so each escape ends where intended; a following a to
            // f would be swallowed.
            const std::string title = i == 2   ? "Front Light"
                                      : i == 3 ? "Zubeh\xc3\xb6rpakete"
                                               : "Cat" + std::to_string(i);
            categories.push_back(
                {"c" + std::to_string(i), title, i == 3 ? "3 \xc3\xa9l\xc3\xa9ments" : "3 parts", {}, false});
        }
        wheel->SetData(categories, aInitial, true);
        // Whatever SetData reported is dropped, so a test sees just the events of its own actions.
        events.clear();
    }

    // A screen point on the wheel at aDegrees (0 straight up, clockwise).
    static glm::vec2 At(float aDegrees, float aRadius = 150.0f)
    {
        const float radians = aDegrees * 3.14159265f / 180.0f;
        // The centre is (400, 300) and y grows upwards: At(0) is (400, 450), on the handle at
        // rest, and At(90) is (550, 300).
        return {400.0f + aRadius * std::sin(radians), 300.0f + aRadius * std::cos(radians)};
    }

    // A whole drag in one jump, with no frame in between. Right afterwards the target rotation and
    // selected index can be checked; the current rotation needs time to step first.
    void Drag(glm::vec2 aFrom, float aToDegrees)
    {
        UI::PointerEventData data;
        data.position = aFrom;
        wheel->OnBeginDrag(data);
        data.position = At(aToDegrees);
        wheel->OnDrag(data);
        wheel->OnEndDrag(data);
    }

    static float Angle(Engine::GameObject* aObject)
    {
        // Dots turn clockwise: as negative angles.
        float z = std::round(aObject->GetTransform()->GetLocalEulerAngles().z);
        while (z > 0.0f) {
            z -= 360.0f;
        }
        return z;
    }

    Wheel* wheel = nullptr;
    std::vector<std::string> events;
};

// The first category has no dot, so n categories give n - 1 dots. Filling the same wheel again
// must also leave no dots from the previous row.
TEST_F(EditWheelTest, DotsAndTheHandleFollowTheNumberOfCategories)
{
    struct Row {
        int Categories;
        float MaxRotation;
        std::vector<float> Dots;
        std::vector<float> Handle; // after ChangeCategory to 1, 2, ...
    };
    // With five categories the dots sit 270 / 4 = 67.5 degrees apart, while the handle moves in
    // whole steps of 67 and so ends at 268, not 270.
    const std::vector<Row> rows = {
        {1, 30, {}, {}}, {2, 30, {-30}, {30}}, {5, 270, {-67, -135, -202, -270}, {67, 134, 201, 268}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Categories);
        Fill(row.Categories);
        EXPECT_FLOAT_EQ(wheel->GetMaxRotation(), row.MaxRotation);
        std::vector<float> dots;
        for (const auto& dot : wheel->GetDots()) {
            dots.push_back(Angle(dot.Get()));
        }
        EXPECT_EQ(dots, row.Dots);
        for (std::size_t i = 0; i < row.Handle.size(); ++i) {
            wheel->ChangeCategory(static_cast<int>(i) + 1, false);
            EXPECT_FLOAT_EQ(wheel->GetCurrentRotation(), row.Handle[i]);
        }
    }
    // One category: drags do nothing, the handle stays at 0.
    Fill(1);
    Drag(At(0), 20);
    EXPECT_EQ(wheel->GetState(), Wheel::STATE::IDLE);
    EXPECT_FLOAT_EQ(wheel->GetTargetRotation(), 0.0f);
}

TEST_F(EditWheelTest, DragsHoldTheArcAndSnapToTheNearestCategory)
{
    Fill(10); // nine dots, 30 degrees apart
    struct Row {
        float To;
        float Target;
        int Index;
    };
    // The arc ends at 270. 300 is nearer to that end than to the top and is held at 270, while 320
    // is 40 from the top and 50 from the end, so it goes to 0. 15 and 45 lie halfway between dots
    // and go to the even step: 0.5 to 0, 1.5 to 2. 100 is 3.33 steps and gives 3.
    const std::vector<Row> rows = {{300, 270, 9}, {320, 0, 0}, {45, 60, 2}, {15, 0, 0}, {100, 90, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.To);
        wheel->SetCategory(0);
        // The handle needs time to return to the top, because the next drag starts at At(0) and
        // has to begin on the handle.
        StepSeconds(1.0);
        Drag(At(0), row.To);
        EXPECT_FLOAT_EQ(wheel->GetTargetRotation(), row.Target);
        EXPECT_EQ(wheel->GetSelectedIndex(), row.Index);
        StepSeconds(1.0);
        EXPECT_EQ(wheel->GetState(), Wheel::STATE::IDLE);
        EXPECT_FLOAT_EQ(wheel->GetCurrentRotation(), row.Target);
    }
    // A drag starting 80 units from the handle does nothing.
    wheel->SetCategory(0);
    StepSeconds(1.0);
    // Had this drag been accepted, its end at 90 degrees would have selected category 3.
    Drag(At(0, 150) + glm::vec2(80, 0), 90);
    EXPECT_EQ(wheel->GetSelectedIndex(), 0);
    EXPECT_FLOAT_EQ(wheel->GetTargetRotation(), 0.0f);
}

TEST_F(EditWheelTest, TheLastDotsSelectTheirOwnCategory)
{
    // With the truncated step (20 for 13 dots, 16 for 16) these named nothing or the next category.
    for (const int categories : {14, 17}) {
        SCOPED_TRACE(categories);
        Fill(categories);
        for (int dot = 1; dot < categories; ++dot) {
            // OnClicked takes the category index, which is one more than the dot's place in the
            // list. With 13 dots the true spacing is about 20.77 degrees, so 13 steps of 20 reach
            // 260 and fall 10 short of the last dot.
            wheel->GetDots()[static_cast<std::size_t>(dot - 1)]->GetComponent<DotBehavior>()->OnClicked(dot);
            EXPECT_EQ(wheel->GetSelectedIndex(), dot);
        }
    }
}

// The one-word title at index 1 is the counterpart: it stays on one line and has an offset of 0.
TEST_F(EditWheelTest, TwoWordTitlesTakeTwoLinesAndAnOffset)
{
    Fill(4, 2);
    const auto& categories = wheel->GetCategories();
    const auto title = [&categories](std::size_t aIndex) {
        return categories[aIndex]
            .item->GetTransform()
            ->Find("Separator/CategoryTitle")
            ->GetGameObject()
            ->GetComponent<UI::Text>()
            ->GetText();
    };
    EXPECT_EQ(title(2), "FRONT\nLIGHT");
    EXPECT_TRUE(categories[2].splitToTwoLines);
    EXPECT_FLOAT_EQ(categories[2].offset, 18.0f);
    EXPECT_EQ(title(1), "CAT1");
    EXPECT_FLOAT_EQ(categories[1].offset, 0.0f);
    // Upper case by Unicode's rules, for the count text too.
    EXPECT_EQ(title(3), "ZUBEH\xc3\x96RPAKETE");
    EXPECT_EQ(categories[3]
                  .item->GetTransform()
                  ->Find("Separator/Options")
                  ->GetGameObject()
                  ->GetComponent<UI::Text>()
                  ->GetText(),
              "3 \xc3\x89L\xc3\x89MENTS");
    // The column moves 200 units for each category before the selected one, plus that category's
    // own offset: -2 * 200 - 18 = -418. No frame is stepped, so the initial category must be in
    // place as soon as Fill returns.
    EXPECT_EQ(wheel->CategoriesContainer->GetTransform()->GetLocalPosition().y, -2 * 200.0f - 18.0f);
}

TEST_F(EditWheelTest, TextsWiderThanTheirRowFitInsideIt)
{
    Fill(3);
    Engine::GameObject* row = wheel->GetCategories()[1].item.Get();
    Engine::GameObject* title = row->GetTransform()->Find("Separator/CategoryTitle")->GetGameObject();
    title->AddComponent<UI::ContentSizeFitter>();
    // 420 is wider than the 300 of the row, which forces the fitting.
    title->GetComponent<UI::RectTransform>()->SetSizeDelta({420, 40});
    Step(2);
    // A content size fitter can drive the size of its own rect, so it has to be gone for the width
    // of 300 to hold.
    EXPECT_FALSE(title->GetComponent<UI::ContentSizeFitter>());
    EXPECT_FLOAT_EQ(title->GetComponent<UI::RectTransform>()->GetRect().width, 300.0f);
    const auto* text = title->GetComponent<UI::Text>();
    EXPECT_TRUE(text->GetResizeTextForBestFit());
    EXPECT_EQ(text->GetResizeTextMinSize(), 10);
    EXPECT_EQ(text->GetResizeTextMaxSize(), 28);
    EXPECT_EQ(text->GetHorizontalOverflow(), UI::HorizontalWrapMode::Wrap);
    EXPECT_EQ(text->GetVerticalOverflow(), UI::VerticalWrapMode::Truncate);
    // A text that fits keeps its size and mode.
    const auto* options = row->GetTransform()->Find("Separator/Options")->GetGameObject()->GetComponent<UI::Text>();
    EXPECT_FALSE(options->GetResizeTextForBestFit());
}

TEST_F(EditWheelTest, TheColourCategoryShowsItsOptionsAtRest)
{
    Fill(4);
    wheel->GetDots()[0]->GetComponent<DotBehavior>()->OnClicked(1);
    // Comparing the whole list also proves that the options are not shown yet; "colours on"
    // arrives once the wheel has had time to come to rest.
    EXPECT_EQ(events, (std::vector<std::string>{"colour category", "change c1 1"}));
    events.clear();
    StepSeconds(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"colours on"}));
    events.clear();
    wheel->GetDots()[1]->GetComponent<DotBehavior>()->OnClicked(2);
    // Leaving hides the options at once, before the change is reported and without a frame in
    // between.
    EXPECT_EQ(events, (std::vector<std::string>{"colours off", "change c2 2"}));
}

} // namespace
} // namespace SharedTest

namespace SharedTest {
namespace {

// Reopening the unnamed namespace in the same file continues the earlier one, so the fixture is
// still visible here.
TEST_F(EditWheelTest, TheIdleHintFadesInThenTurnsOnceAround)
{
    Engine::GameObject* object = wheel->GetGameObject();
    Engine::GameObject* ring = Rect("HintRing", object, {100, 100}, {0, 0});
    Engine::GameObject* arrows = Rect("HintArrows", object, {100, 100}, {0, 0});
    for (Engine::GameObject* item : {ring, arrows}) {
        item->AddComponent<UI::CanvasGroup>();
    }
    // Switched off again for the same reason as in SetUp: the items and intervals are set before
    // the hint becomes active.
    object->SetActive(false);
    auto* hint = object->AddComponent<EditWheelAnimation>();
    hint->InteractionItems = {Engine::Ref<Engine::GameObject>(ring), Engine::Ref<Engine::GameObject>(arrows)};
    hint->FadeInIntervals = {0.2f, 0.4f};
    object->SetActive(true);

    hint->Show(true);
    StepSeconds(0.1);
    // Both fades start together, each with its own length: after 0.1 seconds the ring is at 0.1 /
    // 0.2 = 0.5 and the arrows at 0.1 / 0.4 = 0.25. The tolerance leaves room for the length of a
    // frame.
    EXPECT_NEAR(ring->GetComponent<UI::CanvasGroup>()->GetAlpha(), 0.5f, 0.1f);
    EXPECT_NEAR(arrows->GetComponent<UI::CanvasGroup>()->GetAlpha(), 0.25f, 0.1f);
    StepSeconds(0.35);
    // 0.45 seconds have passed in total, more than the longest fade of 0.4, so the turn has begun.
    EXPECT_EQ(hint->GetState(), EditWheelAnimation::STATE::ROTATING);
    StepSeconds(5.0);
    EXPECT_EQ(hint->GetState(), EditWheelAnimation::STATE::IDLE);
    hint->Show(false);
    EXPECT_FALSE(ring->IsActiveSelf());
}

} // namespace
} // namespace SharedTest
