/*
 * Drives the toggle widgets through taps, calls from code and stepped frames, and checks the
 * cursor's place and size, the label colours and the events raised. Widgets are instantiated from
 * the component prefabs under a UI root and renamed after their template, which makes paths such
 * as "UI/ToggleButton/LeftSideLabel" work. Listeners collect events in vectors, so a test can tell
 * a tap, which reports, from a state set by code, which does not. The tests for the bar with
 * several items share a fixture that adds the bar and measures its items.
 */
#include "SharedFixture.h"

#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "src/shared/widgets/KeyFeaturesToggleButtonBehavior.h"
#include "src/shared/widgets/MultiToggleButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "src/shared/widgets/ToggleImageBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

namespace SharedTest {
namespace {

class TogglesTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        ui = MakeUiRoot();
    }

    // The copy is renamed to the template's name so that it is found under "UI/" plus that name.
    // ASSERT_NE cannot be used in a function that returns a value, so a missing prefab is recorded
    // as a failure and null is returned for the caller to check.
    template <class T>
    T* Add(const std::string& aTemplate)
    {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/" + aTemplate);
        EXPECT_NE(original, nullptr);
        if (!original) {
            return nullptr;
        }
        Engine::GameObject* copy = Engine::Instantiate(original, ui->GetTransform());
        copy->SetName(aTemplate);
        return copy->GetComponent<T>();
    }

    Engine::GameObject* ui = nullptr;
};

TEST_F(TogglesTest, ATapSlidesTheCursorAcrossInTenFramesAndOnlyTapsRaiseTheEvent)
{
    auto* toggle = Add<ToggleButtonBehavior>("ToggleButton");
    ASSERT_NE(toggle, nullptr);
    std::vector<std::uint32_t> toggled;
    toggle->OnToggled.AddListener([&toggled](std::uint32_t aState) { toggled.push_back(aState); });
    Engine::GameObject* frame = nullptr;
    Engine::GameObject* cursor = nullptr;
    toggle->GetThemeableElements(frame, cursor);
    ASSERT_NE(cursor, nullptr);
    auto* left = Find("UI/ToggleButton/LeftSideLabel")->GetComponent<UI::Text>();
    EXPECT_EQ(toggle->GetLeftSideString(), "OFF");
    // While the switch is off, the left label is the active one and has the "on" colour.
    EXPECT_EQ(left->GetColor(), toggle->OnLabelColor);

    ASSERT_TRUE(driver->Click("UI/ToggleButton/InputAreaButton")) << driver->GetLastError();
    // The event is raised by the tap itself, before a frame of the slide has run.
    EXPECT_EQ(toggled, (std::vector<std::uint32_t>{ToggleButtonBehavior::TOGGLE_STATE_ON}));
    float previousRed = left->GetColor().r;
    for (int frameIndex = 1; frameIndex <= 10; ++frameIndex) {
        Step();
        const float anchor = WidgetUtility::RectOf(cursor)->GetAnchorMin().x;
        if (frameIndex < 10) {
            EXPECT_LT(anchor, 1.0f) << frameIndex;
        } else {
            EXPECT_FLOAT_EQ(anchor, 1.0f);
            // The pivot moves along with the anchor, so at the end the cursor's right edge lies on
            // the right edge of its area.
            EXPECT_FLOAT_EQ(WidgetUtility::RectOf(cursor)->GetPivot().x, 1.0f);
        }
        // The inactive label's colour approaches white a tenth of the rest a frame.
        const float red = left->GetColor().r;
        // A red of 0.5 would become 0.55 and then 0.595. Each step builds on the last value read,
        // so the frames have to be taken one at a time.
        EXPECT_NEAR(red, previousRed + (1.0f - previousRed) * 0.1f, 1e-5f);
        previousRed = red;
    }
    // Setting the state by code slides the cursor back over the same ten frames but adds no event,
    // so the count below stays at 1.
    toggle->SetStateProperty(ToggleButtonBehavior::TOGGLE_STATE_OFF);
    Step(10);
    EXPECT_FLOAT_EQ(WidgetUtility::RectOf(cursor)->GetAnchorMin().x, 0.0f);
    EXPECT_EQ(toggled.size(), 1u);
    toggle->SetLeftSideString("AUS");
    EXPECT_EQ(left->GetText(), "AUS");
}

TEST_F(TogglesTest, TheKeyFeaturesSwitchSizesItsCursorToTheActiveLabel)
{
    auto* toggle = Add<KeyFeaturesToggleButtonBehavior>("KeyFeaturesToggleButton");
    ASSERT_NE(toggle, nullptr);
    Engine::GameObject* left = Find("UI/KeyFeaturesToggleButton/LeftSideLabel");
    Engine::GameObject* right = Find("UI/KeyFeaturesToggleButton/RightSideLabel");
    Engine::GameObject* cursor = Find("UI/KeyFeaturesToggleButton/CursorArea/Cursor");
    // The fitter would size the label to its text again, so it is switched off before a fixed
    // width is set.
    WidgetUtility::RectOf(left)->GetGameObject()->GetComponent<UI::ContentSizeFitter>()->SetEnabled(false);
    WidgetUtility::SetWidth(left, 60.0f);
    WidgetUtility::RectOf(right)->GetGameObject()->GetComponent<UI::ContentSizeFitter>()->SetEnabled(false);
    WidgetUtility::SetWidth(right, 130.0f);
    toggle->SetState(ToggleButtonBehavior::TOGGLE_STATE_OFF, true);
    // The target is the active label's width plus 40: 60 + 40 = 100 for the left one, and 130 + 40
    // = 170 for the right one below. The cursor has the new width one frame later.
    EXPECT_FLOAT_EQ(toggle->GetTargetXSize(), 100.0f);
    Step();
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(cursor), 100.0f);
    toggle->SetState(ToggleButtonBehavior::TOGGLE_STATE_ON);
    EXPECT_FLOAT_EQ(toggle->GetTargetXSize(), 170.0f);
    Step();
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(cursor), 170.0f);
    cursor->GetTransform()->SetLocalScale(glm::vec3(2.0f, 1.0f, 1.0f));
    toggle->SetState(ToggleButtonBehavior::TOGGLE_STATE_ON);
    // The target is divided by the cursor's own horizontal scale, 170 / 2 = 85, so that it still
    // looks 170 wide.
    EXPECT_FLOAT_EQ(toggle->GetTargetXSize(), 85.0f);
}

TEST_F(TogglesTest, TheImageToggleShowsOneOfTwoSpritesAndNeedsItsTarget)
{
    auto* toggle = Add<ToggleImageBehavior>("ToggleImage");
    ASSERT_NE(toggle, nullptr);
    auto on = Render::Sprite::Create(Render::Texture2D::Create(2, 2));
    auto off = Render::Sprite::Create(Render::Texture2D::Create(2, 2));
    toggle->OnState = on;
    toggle->OffState = off;
    toggle->SetIsOn(false);
    EXPECT_EQ(toggle->Target->GetSprite(), off);
    toggle->SetIsOn(true);
    EXPECT_EQ(toggle->Target->GetSprite(), on);
    // Without a target the call changes nothing, so the toggle goes on reporting the earlier
    // state.
    toggle->Target.Reset();
    toggle->SetIsOn(false);
    EXPECT_TRUE(toggle->IsOn());
}

class MultiToggleTest : public TogglesTest {
protected:
    void SetUp() override
    {
        TogglesTest::SetUp();
        bar = Add<MultiToggleButtonBehavior>("MultiToggleButton");
        ASSERT_NE(bar, nullptr);
        // Events are kept as "index:id", so a tap on the second item reads "1:Sport".
        bar->OnToggled.AddListener(
            [this](int aIndex, const std::string& aId) { toggled.push_back(std::to_string(aIndex) + ":" + aId); });
    }

    // Three items, with indices 0 to 2 in this order, which the tests below count on.
    void Fill()
    {
        bar->AddItem("All", "ALL");
        bar->AddItem("Sport", "Sport");
        bar->AddItem("Adventure touring", "Adventure touring");
    }

    UI::RectTransform* Cursor() const { return WidgetUtility::RectOf(Find("UI/MultiToggleButton/Cursor")); }
    UI::RectTransform* Item(int aIndex) const { return WidgetUtility::RectOf(bar->Items.at(aIndex).Get()); }
    // Measured from the text itself, so the expected widths do not depend on figures for a
    // particular font.
    float TextWidth(int aIndex) const { return bar->Items.at(aIndex)->GetComponent<UI::Text>()->GetPreferredWidth(); }

    MultiToggleButtonBehavior* bar = nullptr;
    std::vector<std::string> toggled;
};

TEST_F(MultiToggleTest, TheBarFitsItsItemsAndTheImmediateSetPutsTheCursorOnTheSelectedItem)
{
    // The index is set while the bar is still empty; it is kept and takes effect once the items
    // are there and Init runs.
    bar->SetIndex(2);
    Fill();
    EXPECT_EQ(bar->Items[0]->GetComponent<UI::Text>()->GetText(), "ALL");
    EXPECT_EQ(bar->Items[2]->GetComponent<UI::Text>()->GetText(), "ADVENTURE TOURING");
    // The texts, a gap of 40 between neighbours and a padding of 30 at both ends. Texts of 50, 60
    // and 150 would give 260 + 80 + 60 = 400.
    const float expected = TextWidth(0) + TextWidth(1) + TextWidth(2) + 2.0f * 40.0f + 2.0f * 30.0f;
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(bar->GetGameObject()), expected);

    bar->Init();
    EXPECT_EQ(Cursor()->GetGameObject()->GetComponent<UI::Image>()->GetColor(), bar->ThemeColor);
    // Where the animated slide would end: on item 2, not at the bar's left edge.
    EXPECT_FLOAT_EQ(Cursor()->GetAnchoredPosition().x, Item(2)->GetAnchoredPosition().x - 30.0f);
    EXPECT_GT(Cursor()->GetAnchoredPosition().x, 0.0f);
    // The cursor starts 30 left of the item and is 60 wider, so it reaches 30 beyond the item on
    // both sides.
    EXPECT_FLOAT_EQ(Cursor()->GetRect().width, Item(2)->GetRect().width + 60.0f);
    EXPECT_EQ(bar->Items[2]->GetComponent<UI::Text>()->GetColor(), bar->OnLabelColor);
    EXPECT_EQ(bar->Items[0]->GetComponent<UI::Text>()->GetColor(), bar->OffLabelColor);
}

TEST_F(MultiToggleTest, ATapSlidesTheCursorToTheItemAndReportsIt)
{
    Fill();
    bar->Init();
    // Item 0 is selected by default. It lies behind the padding of 30, and the cursor starts 30
    // before it, hence at 0.
    EXPECT_FLOAT_EQ(Cursor()->GetAnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Cursor()->GetRect().width, TextWidth(0) + 60.0f);
    // The canvas covers the screen from the first frame on.
    Step();
    driver->ClickAt(UI::UiDriver::CenterOf(*bar->Items[1].Get()));
    EXPECT_EQ(toggled, (std::vector<std::string>{"1:Sport"}));
    // Five frames are enough to leave the start but not to arrive, which tells the slide from a
    // jump. The 0.6 seconds after that let it finish.
    Step(5);
    const float midway = Cursor()->GetAnchoredPosition().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, Item(1)->GetAnchoredPosition().x - 30.0f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Cursor()->GetAnchoredPosition().x, Item(1)->GetAnchoredPosition().x - 30.0f);
    EXPECT_FLOAT_EQ(Cursor()->GetRect().width, Item(1)->GetRect().width + 60.0f);

    // The selected item again, or the index set by code: no event.
    driver->ClickAt(UI::UiDriver::CenterOf(*bar->Items[1].Get()));
    bar->SetIndex(0);
    EXPECT_EQ(toggled.size(), 1u);
}

TEST_F(MultiToggleTest, OneItemOrNoneGiveThePaddedWidthsAndDisposeKeepsTheIndex)
{
    bar->AddItem("Solo", "SOLO");
    // A single item has no gap, only the padding of 30 on both sides.
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(bar->GetGameObject()), TextWidth(0) + 60.0f);
    bar->Init();
    bar->SetIndex(0);
    bar->Dispose();
    EXPECT_TRUE(bar->Items.empty());
    // Read after Dispose, so the comparison below shows the effect of the second Init alone.
    const float cursorWidth = Cursor()->GetRect().width;
    bar->Init();
    // The same formula with no items: no text, 60 of padding, and -1 gaps of 40, which gives 20.
    EXPECT_FLOAT_EQ(WidgetUtility::GetWidth(bar->GetGameObject()), 60.0f - 40.0f);
    EXPECT_FLOAT_EQ(Cursor()->GetRect().width, cursorWidth);
    EXPECT_EQ(bar->GetIndex(), 0);
}

} // namespace
} // namespace SharedTest
