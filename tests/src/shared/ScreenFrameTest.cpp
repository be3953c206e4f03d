/*
 * Checks the components that fit the UI to the screen by faking the screen's size, safe area and
 * orientation and reading back anchors and scales. The safe-area tests pair one controller, which
 * pads the area, with panels that turn it into anchors, while the background and canvas tests read
 * a scale factor. Screen values are global, so tests set them before activating the objects that
 * read them. Helpers build an object inactive, set its fields and then activate it. The last tests
 * cover a picture switched after a delay, the canvas scale and the release of unused resources on
 * low memory.
 */
#include "SharedFixture.h"

#include "platform/engine/Application.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "src/shared/frame/BackgroundViewBehavior.h"
#include "src/shared/frame/BlockingBackgroundBehavior.h"
#include "src/shared/frame/CacheBehavior.h"
#include "src/shared/frame/SafeArea.h"
#include "src/shared/frame/SafeAreaController.h"
#include "src/shared/frame/UIScaleBehavior.h"
#include "src/toolkit/input/DPIUtility.h"

#include <algorithm>

namespace SharedTest {
namespace {

using Engine::Rect;

class ScreenFrameTest : public SharedFixture {
protected:
    // A full-screen panel under a canvas, anchored to the whole screen.
    SafeArea* MakePanel(const std::string& aName, bool aConformX = true, bool aConformY = true)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        // Kept inactive until the flags are set, so the panel becomes active with its final
        // ConformX and ConformY.
        object->SetActive(false);
        auto* rect = object->AddComponent<UI::RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        auto* panel = object->AddComponent<SafeArea>();
        panel->ConformX = aConformX;
        panel->ConformY = aConformY;
        object->SetActive(true);
        return panel;
    }

    // Only one controller can exist at a time, as a second one removes its own object. A test that
    // needs another must destroy the first. The object is activated last so that applyRightSide is
    // set before the controller starts.
    SafeAreaController* MakeController(bool aApplyRightSide = false)
    {
        Engine::GameObject* object = Engine::GameObject::Create("SafeAreaController");
        object->SetActive(false);
        auto* controller = object->AddComponent<SafeAreaController>();
        controller->applyRightSide = aApplyRightSide;
        object->SetActive(true);
        return controller;
    }

    // Dereferences the panel's rect transform, so it cannot be used for a SafeArea on an object
    // without one.
    static void ExpectAnchors(const SafeArea& aPanel, glm::vec2 aMin, glm::vec2 aMax)
    {
        EXPECT_NEAR(aPanel.GetPanel()->GetAnchorMin().x, aMin.x, 1e-5f);
        EXPECT_NEAR(aPanel.GetPanel()->GetAnchorMin().y, aMin.y, 1e-5f);
        EXPECT_NEAR(aPanel.GetPanel()->GetAnchorMax().x, aMax.x, 1e-5f);
        EXPECT_NEAR(aPanel.GetPanel()->GetAnchorMax().y, aMax.y, 1e-5f);
    }
};

// The padding is 40 pixels. The left edge is 50 + 40 = 90 in both cases. With the right side
// applied the width is 900 - 2 * 40 = 820; without it the area runs to the screen edge, 1000 - 90
// = 910.
TEST_F(ScreenFrameTest, ThePaddedAreaRunsToTheScreenEdgeUnlessTheRightSideIsApplied)
{
    Engine::Screen::SetSize(1000, 500);
    Engine::Screen::SetSafeArea(Rect{50.0f, 20.0f, 900.0f, 460.0f});
    struct Case {
        bool applyRightSide;
        Rect expected;
    };
    for (const Case test :
         {Case{false, Rect{90.0f, 20.0f, 910.0f, 460.0f}}, Case{true, Rect{90.0f, 20.0f, 820.0f, 460.0f}}}) {
        SCOPED_TRACE(test.applyRightSide);
        SafeAreaController* controller = MakeController(test.applyRightSide);
        SafeArea* panel = MakePanel("Panel");
        Step();
        EXPECT_EQ(controller->GetSafeArea(), test.expected);
        // Anchors are fractions of the screen: 90 / 1000 = 0.09 and 20 / 500 = 0.04 at the lower
        // corner, 480 / 500 = 0.96 at the top. The right edge is 1.0 or 910 / 1000 = 0.91.
        ExpectAnchors(*panel, {0.09f, 0.04f}, {(test.expected.x + test.expected.width) / 1000.0f, 480.0f / 500.0f});
        Engine::DestroyImmediate(panel->GetGameObject());
        // Without this the next round's controller would be the second instance and would remove
        // itself.
        Engine::DestroyImmediate(controller->GetGameObject());
    }
}

TEST_F(ScreenFrameTest, APanelFollowsOnlyTheAxesItConformsTo)
{
    Engine::Screen::SetSize(1000, 500);
    Engine::Screen::SetSafeArea(Rect{50.0f, 20.0f, 900.0f, 460.0f});
    MakeController();
    SafeArea* horizontal = MakePanel("Horizontal", true, false);
    SafeArea* vertical = MakePanel("Vertical", false, true);
    Step();
    // The axis that is not followed keeps the full range from 0 to 1. The right edge is 1.0 here
    // because the controller does not apply the right side.
    ExpectAnchors(*horizontal, {0.09f, 0.0f}, {1.0f, 1.0f});
    ExpectAnchors(*vertical, {0.0f, 0.04f}, {1.0f, 0.96f});
}

TEST_F(ScreenFrameTest, APaddingWiderThanTheAreaKeepsThePanelsAnchors)
{
    Engine::Screen::SetSize(1000, 500);
    Engine::Screen::SetSafeArea(Rect{0.0f, 0.0f, 60.0f, 500.0f});
    SafeAreaController* controller = MakeController(true);
    SafeArea* panel = MakePanel("Panel");
    Step(2);
    // Padding on both sides takes 80 from a width of 60 and leaves -20. The controller reports
    // that value as it is; it is the panel that refuses it and keeps its anchors.
    EXPECT_LT(controller->GetSafeArea().width, 0.0f);
    ExpectAnchors(*panel, {0.0f, 0.0f}, {1.0f, 1.0f});

    // A safe area left of the screen gives a negative anchor.
    Engine::Screen::SetSafeArea(Rect{-100.0f, 0.0f, 900.0f, 500.0f});
    // The left edge becomes -100 + 40 = -60, an anchor of -0.06, so the panel is left unchanged
    // again although the width of 820 is valid.
    Step();
    ExpectAnchors(*panel, {0.0f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(ScreenFrameTest, ChangesOfSizeAreaOrOrientationRefitThePanelsInTheNextFrame)
{
    Engine::Screen::SetSize(1000, 500);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    MakeController();
    SafeArea* panel = MakePanel("Panel");
    Step();
    // No safe area is set in this test; the result is that of the full screen with the left
    // padding alone, 40 / 1000 = 0.04.
    ExpectAnchors(*panel, {0.04f, 0.0f}, {1.0f, 1.0f});

    // Left alone while nothing changes.
    panel->GetPanel()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The anchors set by hand serve as a marker: a refit in this frame would overwrite them.
    Step();
    ExpectAnchors(*panel, {0.5f, 0.5f}, {0.5f, 0.5f});

    // A turn with the same rectangle still refits.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeRight);
    Step();
    ExpectAnchors(*panel, {0.04f, 0.0f}, {1.0f, 1.0f});

    Engine::Screen::SetSize(400, 800);
    Step();
    // The padding is a number of pixels, not a share of the width, so on the narrower screen it
    // weighs more: 40 / 400 = 0.1.
    ExpectAnchors(*panel, {0.1f, 0.0f}, {1.0f, 1.0f});
}

TEST_F(ScreenFrameTest, APanelMadeBeforeTheControllerIsFittedByItsFirstRefresh)
{
    Engine::Screen::SetSize(1000, 500);
    SafeArea* early = MakePanel("Early");
    // Without a controller a panel keeps its anchors and, as the last check shows, reports no
    // error.
    ExpectAnchors(*early, {0.0f, 0.0f}, {1.0f, 1.0f});
    MakeController();
    // No frame is stepped in between: activating the controller already fits the panels that
    // exist.
    ExpectAnchors(*early, {0.04f, 0.0f}, {1.0f, 1.0f});
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScreenFrameTest, ASecondControllerRemovesItsOwnObjectAndTheFirstStays)
{
    SafeAreaController* first = MakeController();
    SafeAreaController* second = MakeController();
    // The reference turns false once the object is destroyed, which makes it possible to ask after
    // the step. The raw pointer second must not be used from then on.
    Engine::Ref<Engine::GameObject> secondObject(second->GetGameObject());
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SafeAreaController::GetInstance(), first);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), SafeAreaController::SECOND_INSTANCE_WARNING), 1);
}

TEST_F(ScreenFrameTest, APanelWithoutARectTransformNamesItsObject)
{
    MakeController();
    Engine::GameObject* object = Engine::GameObject::Create("PlainObject");
    // The object is active and has no RectTransform, so the panel finds nothing to fit. It reports
    // this once, with the object's name appended.
    SafeArea* panel = object->AddComponent<SafeArea>();
    Step();
    EXPECT_EQ(panel->GetPanel(), nullptr);
    // Asserted rather than expected, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string(SafeArea::NO_RECT_TRANSFORM_ERROR) + "PlainObject");
}

// Adds a background picture to the safe-area fixture. Its tests read the scale straight after
// MakeBackground, without a step, so the screen size has to be set before that call.
class BackgroundScaleTest : public ScreenFrameTest {
protected:
    BackgroundViewBehavior* MakeBackground(bool aAllowAllRatios, float aTextureSize = 0.0f)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Background");
        object->SetActive(false);
        object->AddComponent<UI::RectTransform>();
        // The image is required: a background without one keeps a scale of 1.
        object->AddComponent<UI::Image>();
        auto* background = object->AddComponent<BackgroundViewBehavior>();
        background->allowScaleAllRatios = aAllowAllRatios;
        // With 0 the factor is used directly as the scale on both axes; another value is set
        // against the design size.
        background->textureSize = aTextureSize;
        object->SetActive(true);
        return background;
    }
};

// The factor compares the screen's aspect with the design's 1024 / 768 = 1.3333 and divides the
// larger by the smaller. 1920 x 1080 gives 1.7778 / 1.3333 = 1.3333, and 768 x 1024 gives 1.3333 /
// 0.75 = 1.7778. The second direction applies only when all ratios are allowed; otherwise the
// factor stays 1.
TEST_F(BackgroundScaleTest, ThePictureCoversTheScreenByTheLargerAspectRatio)
{
    struct Case {
        int width;
        int height;
        bool allowAllRatios;
        float factor;
    };
    const Case cases[] = {
        {1024, 768, true, 1.0f},                                        // the design aspect
        {1920, 1080, true, 1.3333333f},                                 // 16:9 is s / t
        {1920, 1080, false, 1.3333333f}, {768, 1024, true, 1.7777778f}, // portrait 3:4 is t / s
        {768, 1024, false, 1.0f},                                       // narrower than the design is left alone
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height) +
                     (test.allowAllRatios ? " all ratios" : ""));
        Engine::Screen::SetSize(test.width, test.height);
        BackgroundViewBehavior* background = MakeBackground(test.allowAllRatios);
        EXPECT_NEAR(background->uiScale, test.factor, 1e-5f);
        const glm::vec3 scale = background->GetTransform()->GetLocalScale();
        EXPECT_NEAR(scale.x, test.factor, 1e-5f);
        EXPECT_NEAR(scale.y, test.factor, 1e-5f);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
        Engine::DestroyImmediate(background->GetGameObject());
    }
}

TEST_F(BackgroundScaleTest, AGivenSizeReplacesTheScreenAndTheTextureEdgeScalesCrosswise)
{
    Engine::Screen::SetSize(1920, 1080);
    BackgroundViewBehavior* background = MakeBackground(true, 512.0f);
    // Half the screen width of 1920 x 1080: 960 / 1080 is narrower than 4:3.
    background->UpdateScale(960, 0);
    // The height of 0 is replaced by the screen's 1080, so the aspect is 960 / 1080 = 0.8889 and
    // the factor 1.3333 / 0.8889 = 1.5.
    const float factor = (1024.0f / 768.0f) / (960.0f / 1080.0f);
    EXPECT_NEAR(background->uiScale, factor, 1e-4f);
    const glm::vec3 scale = background->GetTransform()->GetLocalScale();
    // The width is set against the design height and the height against the design width: 1.5 *
    // 512 / 768 = 1.0 for x and 1.5 * 512 / 1024 = 0.75 for y.
    EXPECT_NEAR(scale.x, factor * 512.0f / 768.0f, 1e-4f);
    EXPECT_NEAR(scale.y, factor * 512.0f / 1024.0f, 1e-4f);
}

TEST_F(BackgroundScaleTest, WithoutAPictureOrAScreenNothingIsScaled)
{
    Engine::Screen::SetSize(1920, 1080);
    Engine::GameObject* object = Engine::GameObject::Create("NoImage");
    object->AddComponent<UI::RectTransform>();
    auto* background = object->AddComponent<BackgroundViewBehavior>();
    EXPECT_FLOAT_EQ(background->uiScale, 1.0f);
    EXPECT_EQ(object->GetTransform()->GetLocalScale(), glm::vec3(1.0f));

    BackgroundViewBehavior* pictured = MakeBackground(true);
    // A marker that no calculation here would produce. With both arguments 0 the size falls back
    // to the screen, which is 0 as well, and the update must leave the value alone instead of
    // dividing by zero.
    pictured->uiScale = 0.5f;
    Engine::Screen::SetSize(0, 0);
    pictured->UpdateScale(0, 0);
    EXPECT_FLOAT_EQ(pictured->uiScale, 0.5f);
}

TEST_F(ScreenFrameTest, TheHomePictureChangesAtOnceOrAfterItsWait)
{
    Engine::GameObject* view = Engine::GameObject::Create("BackgroundView");
    view->SetActive(false);
    auto* background = view->AddComponent<BlockingBackgroundBehavior>();
    Engine::GameObject* home = Engine::GameObject::Create("HomePicture");
    home->GetTransform()->SetParent(view->GetTransform(), false);
    background->HomeBackground = home;
    view->SetActive(true);

    background->EnableHomeBackground(false);
    EXPECT_FALSE(home->IsActiveSelf());

    background->DelayedEnableHomeBackground(true, 0.5f);
    // Stops short of the 0.5 second wait; the next 0.2 seconds carry it to 0.6, past the change.
    // Afterwards the timer is back at 0.
    StepSeconds(0.4);
    EXPECT_FALSE(home->IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(home->IsActiveSelf());
    EXPECT_FLOAT_EQ(background->WaitTimer, 0.0f);

    // Without a picture a delayed change is not even scheduled.
    background->HomeBackground = nullptr;
    background->DelayedEnableHomeBackground(false, 1.0f);
    EXPECT_FLOAT_EQ(background->WaitTimer, 0.0f);
}

TEST_F(ScreenFrameTest, TheCanvasScalerTakesTheDensityScale)
{
    Engine::Screen::SetSize(2048, 1536);
    Engine::GameObject* canvas = Engine::GameObject::Create("UI");
    canvas->SetActive(false);
    canvas->AddComponent<UI::RectTransform>();
    canvas->AddComponent<UI::Canvas>();
    auto* scaler = canvas->AddComponent<UI::CanvasScaler>();
    auto* scale = canvas->AddComponent<UIScaleBehavior>();
    canvas->SetActive(true);
    // Compared before any frame is stepped, so the scale must be applied when the canvas is
    // activated.
    EXPECT_FLOAT_EQ(scale->uiScale, DPIUtility::UIScale());
    EXPECT_FLOAT_EQ(scale->uiDPI, DPIUtility::Dpi());
    EXPECT_FLOAT_EQ(scaler->GetScaleFactor(), scale->uiScale);

    // A resized screen is followed in the next frame.
    Engine::Screen::SetSize(1024, 400);
    const float smaller = DPIUtility::UIScale();
    // Guards the check below: if both sizes gave the same scale, it would pass even if the scaler
    // ignored the resize.
    ASSERT_NE(smaller, scale->uiScale);
    Step();
    EXPECT_FLOAT_EQ(scaler->GetScaleFactor(), smaller);
}

TEST_F(ScreenFrameTest, ALowMemoryMessageReleasesWhatNothingUses)
{
    Engine::GameObject* object = Engine::GameObject::Create("Cache");
    auto* cache = object->AddComponent<CacheBehavior>();
    EXPECT_EQ(CacheBehavior::GetInstance(), cache);
    std::vector<std::string> logged;
    AppLogger::SetLogCallback([&logged](const std::string& aText) { logged.push_back(aText); });

    // Only a weak pointer is kept, so once this statement ends the texture lives on through the
    // resource cache alone. The one loaded next is also held by the test and must survive.
    std::weak_ptr<Render::Texture2D> unused = Engine::Resources::Load<Render::Texture2D>("PartImages/fallback");
    auto kept = Engine::Resources::Load<Render::Texture2D>("Prefabs/Views/MessageBoxIcon");
    ASSERT_FALSE(unused.expired());
    ASSERT_TRUE(kept);
    Engine::Application::RaiseLowMemory();
    EXPECT_TRUE(unused.expired());
    // Loading again yields the same pointer, which shows that the texture in use stayed in the
    // cache and was not read a second time.
    EXPECT_EQ(Engine::Resources::Load<Render::Texture2D>("Prefabs/Views/MessageBoxIcon"), kept);
    EXPECT_NE(std::find(logged.begin(), logged.end(), CacheBehavior::LOW_MEMORY_MESSAGE), logged.end());

    // Gone with its object: a later message reaches nobody.
    Engine::DestroyImmediate(object);
    // Drops the text logged by the first message, so an empty list means that the second one was
    // not handled.
    logged.clear();
    Engine::Application::RaiseLowMemory();
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(CacheBehavior::GetInstance(), nullptr);
}

} // namespace
} // namespace SharedTest
