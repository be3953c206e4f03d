// The colour bar on its template: swatches, the selection frame, taps and the fade.

#include "tests/src/shared/SharedFixture.h"

#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/configurator/components/ColorSelectBar.h"

namespace SharedTest {
namespace {

// Puts the real bar template under a UI root and works it through its own methods and through
// taps. The listener added in SetUp collects the raised keys, so an empty list in a test means
// that no change was reported.
class ColorSelectBarTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/ColorSelectBar");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use bar without checking it again.
        ASSERT_TRUE(original);
        Engine::GameObject* object = Engine::Instantiate(original, ui->GetTransform());
        // The tests find the bar's children by paths that begin with UI/ColorSelectBar, so the
        // copy must carry exactly this name.
        object->SetName("ColorSelectBar");
        bar = object->GetComponent<ColorSelectBar>();
        ASSERT_TRUE(bar);
        bar->OnColorChanged.AddListener([this](const std::string& aKey) { changes.push_back(aKey); });
        Step();
    }

    // Makes the first aCount colours; aCount must lie between 0 and 4, the number of keys. Red
    // rises by 60 per colour, so the fourth has 180, and its name is "RED paint" under the key
    // RED.
    static std::shared_ptr<ColorWheelParams> Colors(int aCount)
    {
        static const char* const keys[] = {"GRN", "GRY", "BLK", "RED"};
        auto colors = std::make_shared<ColorWheelParams>();
        for (int i = 0; i < aCount; ++i) {
            colors->colors.emplace_back(Render::Color32(static_cast<std::uint8_t>(60 * i), 120, 40, 255),
                                        std::string(keys[i]) + " paint", keys[i]);
        }
        return colors;
    }

    UI::RectTransform* Frame() const
    {
        return Find("UI/ColorSelectBar/SelectionIndicator")->GetComponent<UI::RectTransform>();
    }
    float Alpha() const { return bar->GetGameObject()->GetComponent<UI::CanvasGroup>()->GetAlpha(); }

    ColorSelectBar* bar = nullptr;
    std::vector<std::string> changes;
};

// The expected numbers follow from the bar's width of 800: four swatches of 200, and a frame 6
// wider than a swatch. The frame is anchored at a swatch's middle, (index + 0.5) / count, which is
// 0.125 for the first of four.
TEST_F(ColorSelectBarTest, FourColoursGiveQuarterSwatchesAndAFrameOverTheSelectedOne)
{
    bar->SetColorData(Colors(4));
    Step();
    ASSERT_EQ(bar->GetColors().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto* rect = bar->GetColors()[static_cast<std::size_t>(i)].gameObject->GetComponent<UI::RectTransform>();
        // Swatch i reaches from i/4 to (i + 1)/4 of the bar; the third one spans 0.5 to 0.75.
        EXPECT_FLOAT_EQ(rect->GetAnchorMin().x, 0.25f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rect->GetAnchorMax().x, 0.25f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(rect->GetRect().width, 200.0f);
    }
    EXPECT_EQ(TextAt("UI/ColorSelectBar/BarContainer/BLK/ColorName"), "BLK paint");
    EXPECT_EQ(Frame()->GetSizeDelta(), glm::vec2(206.0f, 66.0f));
    EXPECT_FLOAT_EQ(Frame()->GetAnchorMin().x, 0.125f);
    // The last sibling is drawn on top, so the frame has to come after the swatches or they would
    // cover it.
    EXPECT_EQ(Frame()->GetTransform()->GetSiblingIndex(), Frame()->GetTransform()->GetParent()->GetChildCount() - 1);
    // The frame's picture: a 6-pixel white border, clear inside.
    const auto sprite = Frame()->GetGameObject()->GetComponent<UI::Image>()->GetSprite();
    ASSERT_TRUE(sprite);
    const auto& texture = sprite->GetTexture();
    EXPECT_EQ(texture->GetWidth(), 206);
    EXPECT_EQ(texture->GetHeight(), 66);
    // Uploaded, the texture keeps no pixels of its own; the frame's pixels are those it was given.
    if (Render::GraphicsDevice::IsReady()) {
        EXPECT_FALSE(texture->IsReadable());
    }
    const auto pixels = ColorSelectBar::BuildSelectionPixels(206, 56, ColorSelectBar::SELECTION_WIDTH);
    // Pixels lie row by row, 206 to a row: point (5, 28) is entry 28 * 206 + 5 = 5773.
    const auto alpha = [&pixels](int aX, int aY) { return pixels[static_cast<std::size_t>(aY * 206 + aX)].a; };
    // In row 28 the left border covers columns 0 to 5 and column 6 is clear. In column 103 row 50
    // is still clear and row 51 is opaque.
    EXPECT_EQ(alpha(5, 28), 255);
    EXPECT_EQ(alpha(6, 28), 0);
    EXPECT_EQ(alpha(103, 50), 0);
    EXPECT_EQ(alpha(103, 51), 255);

    // Setting the selection moves the frame and never raises.
    bar->SetSelected(2);
    // (2 + 0.5) / 4 = 0.625.
    EXPECT_FLOAT_EQ(Frame()->GetAnchorMin().x, 0.625f);
    // An index beyond the four swatches is ignored, so the selection stays at 2.
    bar->SetSelected(7);
    EXPECT_EQ(bar->GetSelected(), 2);
    EXPECT_TRUE(changes.empty());
}

// The frame covers the middle of the bar: each colour's name stays in the
// band below it, on both templates that hold the bar, so the frame never
// crosses the name of the colour it marks.
TEST_F(ColorSelectBarTest, TheFrameLeavesEachNameClear)
{
    Engine::GameObject* view = Engine::Resources::Load<Engine::GameObject>("Prefabs/Views/EditWheelView");
    ASSERT_TRUE(view);
    Engine::GameObject* onScreen = Engine::Instantiate(view, MakeUiRoot()->GetTransform());
    Engine::Transform* other = onScreen->GetTransform()->Find("SafeAreaContainer/ColorSelectBar");
    ASSERT_TRUE(other);
    // The bar from SetUp and the one inside the main screen's view are put through the same check,
    // since each template has its own layout.
    std::vector<ColorSelectBar*> bars{bar, other->GetGameObject()->GetComponent<ColorSelectBar>()};
    ASSERT_TRUE(bars[1]);
    for (ColorSelectBar* each : bars) {
        each->SetColorData(Colors(3));
        Step();
        const auto* frame =
            each->GetTransform()->Find("SelectionIndicator")->GetGameObject()->GetComponent<UI::RectTransform>();
        // Corner 0 gives a rectangle's lower edge and corner 1 its upper edge. A name may touch
        // the frame's lower edge but not rise above it, nor drop below the bar itself.
        const float frameBottom = frame->GetWorldCorners()[0].y;
        for (const auto& item : each->GetColors()) {
            const auto* name = item.colorNameCmp->GetGameObject()->GetComponent<UI::RectTransform>();
            EXPECT_LE(name->GetWorldCorners()[1].y, frameBottom) << item.colorNameCmp->GetText();
            EXPECT_GE(name->GetWorldCorners()[0].y,
                      each->GetGameObject()->GetComponent<UI::RectTransform>()->GetWorldCorners()[0].y);
        }
    }
}

TEST_F(ColorSelectBarTest, OnlyATapOnAnotherSwatchReportsItsColour)
{
    bar->SetColorData(Colors(4));
    bar->Show(true, false, 0.0f);
    // Longer than the fade of 0.2 seconds, so the taps meet a bar that is fully shown.
    StepSeconds(0.3);
    // GRN is at index 0, which is selected from the start, so the tap changes nothing and raises
    // nothing.
    ASSERT_TRUE(driver->Click("UI/ColorSelectBar/BarContainer/GRN")) << driver->GetLastError();
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(driver->Click("UI/ColorSelectBar/BarContainer/RED")) << driver->GetLastError();
    EXPECT_EQ(changes, (std::vector<std::string>{"RED"}));
    // A reported tap also moves the frame: (3 + 0.5) / 4 = 0.875.
    EXPECT_FLOAT_EQ(Frame()->GetAnchorMin().x, 0.875f);
}

// New data does not pull the index back into range. Index 3 with two colours puts the frame at (3
// + 0.5) / 2 = 1.75, and the swatches, now 400 wide, make it 406.
TEST_F(ColorSelectBarTest, FewerColoursKeepTheSelectedIndex)
{
    bar->SetColorData(Colors(4));
    bar->SetSelected(3);
    bar->SetColorData(Colors(2));
    EXPECT_EQ(bar->GetColors().size(), 2u);
    // The frame stands outside the two swatches until the selection is set again.
    EXPECT_FLOAT_EQ(Frame()->GetAnchorMin().x, 1.75f);
    EXPECT_EQ(Frame()->GetSizeDelta(), glm::vec2(406.0f, 66.0f));
    bar->SetColorData(Colors(0));
    EXPECT_TRUE(bar->GetColors().empty());
    // With no colours the width is 1, so callers get a finite number even though there is nothing
    // to divide the bar by.
    EXPECT_FLOAT_EQ(bar->GetColorItemWidth(), 1.0f);
}

// The waits are chosen around the 0.2 second fade: after 0.1 it is half done, and after another
// 0.15 it is over. The tolerance at the middle allows for the length of a frame.
TEST_F(ColorSelectBarTest, TheFadeTakesAFifthOfASecondAndHidingDeactivates)
{
    using State = ColorSelectBar::STATE;
    bar->SetColorData(Colors(4));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    bar->Show(true, true, 300.0f);
    EXPECT_EQ(bar->GetState(), State::SHOWING);
    // The second argument is list mode and the third the shift: in list mode the bar stands 300 to
    // the left of its anchor.
    EXPECT_EQ(bar->GetGameObject()->GetComponent<UI::RectTransform>()->GetAnchoredPosition(), glm::vec2(-300.0f, 0.0f));
    StepSeconds(0.1);
    EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
    StepSeconds(0.15);
    EXPECT_EQ(bar->GetState(), State::ACTIVE);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    bar->Show(false, true, 300.0f);
    StepSeconds(0.1);
    EXPECT_EQ(bar->GetState(), State::HIDING);
    // The object has to stay active while it fades out; it is switched off once the state reaches
    // HIDDEN.
    EXPECT_TRUE(bar->GetGameObject()->IsActiveSelf());
    StepSeconds(0.15);
    EXPECT_EQ(bar->GetState(), State::HIDDEN);
    EXPECT_FALSE(bar->GetGameObject()->IsActiveSelf());
    // Hiding does not move the bar; showing outside list mode puts it back at its anchor.
    EXPECT_EQ(bar->GetGameObject()->GetComponent<UI::RectTransform>()->GetAnchoredPosition(), glm::vec2(-300.0f, 0.0f));
    bar->Show(true, false, 300.0f);
    EXPECT_EQ(bar->GetGameObject()->GetComponent<UI::RectTransform>()->GetAnchoredPosition(), glm::vec2(0.0f));
}

} // namespace
} // namespace SharedTest
