/*
 * Follows a view through its mediator: ShowView makes the object from a template and starts its
 * fade or animation, and the end of a hide leads back to the mediator, which disposes of the
 * object. Other tests cover views already in the scene, missing templates, notifications, the
 * search for components and the fallback of texts. The results are read from what the test
 * mediator records, such as starts, closes and handled, while the driver moves time on. Where a
 * view is to hang under the UI root, that root has to be made before the show.
 */
#include "ViewFixture.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Animator.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"

#include <algorithm>
#include <optional>

namespace ViewTest {
namespace {

// The expected fade curve, 3t² - 2t³, with t held between 0 and 1 so that it stays at 1 after the
// end. Half-way, t = 0.5 gives 0.75 - 0.25 = 0.5.
float SmoothStep(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return 3 * t * t - 2 * t * t * t;
}

class CoreViewMediatorTest : public ViewFixture {};

TEST_F(CoreViewMediatorTest, AViewFadesInTakesAClickFadesOutAndIsDisposed)
{
    Engine::GameObject* ui = MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    mediator->ShowView(true);

    Engine::GameObject* view = mediator->GetViewObject();
    ASSERT_NE(view, nullptr);
    // Kept as a number, because the object is destroyed before the next view is compared with it.
    const int oldId = view->GetInstanceID();
    EXPECT_TRUE(mediator->IsActive);
    EXPECT_TRUE(mediator->IsInstantiated);
    EXPECT_EQ(view->GetName(), "TestFadeView");
    EXPECT_EQ(view->GetTransform()->GetParent(), ui->GetTransform());
    // The root already has two children of its own, so a view added last gets index 2.
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), 2);
    ASSERT_NE(mediator->GetBaseView(), nullptr);
    EXPECT_TRUE(mediator->GetBaseView()->IsShowing());
    // The show has begun, but no frame has passed yet.
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), 0.0f);

    // Smooth-step from 0 to 1 over 0.35 s, one frame delta at a time.
    const float dt = Engine::Time::GetCaptureDeltaTime();
    for (int frame = 1; frame <= 15; ++frame) {
        driver->StepFrames(1);
        if (frame % 5 == 0) {
            // After n frames the fade stands at t = n * dt / 0.35. With a delta of 1/60 s, frame 5
            // would be at t = 0.238 and an alpha of about 0.143.
            EXPECT_NEAR(AlphaOf(*mediator), SmoothStep(frame * dt / 0.35f), 1e-4f) << "frame " << frame;
        }
    }
    EXPECT_EQ(mediator->starts, 1);
    // What is left of the fade after 15 frames, with two more frames as a margin for rounding to
    // whole frames.
    driver->StepSeconds(0.35 - 15 * dt + 2 * dt);
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), 1.0f);
    EXPECT_TRUE(view->GetComponent<UI::CanvasGroup>()->GetBlocksRaycasts());

    ASSERT_TRUE(driver->Click("UI/TestFadeView/Panel/OKButton")) << driver->GetLastError();
    EXPECT_EQ(mediator->clicks, std::vector<std::string>{"ok"});

    mediator->ShowView(false);
    EXPECT_FALSE(mediator->IsActive);
    // Hiding lets taps through at once.
    EXPECT_FALSE(driver->Click("UI/TestFadeView/Panel/OKButton"));
    EXPECT_EQ(mediator->clicks.size(), 1u);
    driver->StepFrames(10);
    // The hide runs the same curve downwards from 1. It is not over after ten frames, so no close
    // may have come yet.
    EXPECT_NEAR(AlphaOf(*mediator), 1.0f - SmoothStep(10 * dt / 0.35f), 1e-4f);
    EXPECT_EQ(mediator->closes, 0);
    // A whole fade length is more than what is left, so both the end of the hide and the
    // destruction fall within this wait.
    driver->StepSeconds(0.35);

    // Deactivated, then destroyed by the close at the end of the frame.
    EXPECT_EQ(mediator->closes, 1);
    EXPECT_EQ(UI::UiDriver::Find("UI/TestFadeView"), nullptr);
    EXPECT_EQ(mediator->GetViewObject(), nullptr);
    EXPECT_EQ(mediator->GetBaseView(), nullptr);
    EXPECT_FALSE(mediator->IsInstantiated);
    EXPECT_FALSE(mediator->IsActive);
    // One report for each change of state; the ends of the fades add none.
    EXPECT_EQ(mediator->stateUpdates, (std::vector<bool>{true, false}));

    // The next show loads the template again: a new object in a fresh state.
    mediator->ShowView(true);
    ASSERT_NE(mediator->GetViewObject(), nullptr);
    EXPECT_NE(mediator->GetViewObject()->GetInstanceID(), oldId);
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), 0.0f);
    driver->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), 1.0f);
    EXPECT_EQ(mediator->starts, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CoreViewMediatorTest, ShowingTwiceMakesOneViewAndAnUnchangedStateDoesNothing)
{
    Engine::GameObject* ui = MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    mediator->ShowView(true);
    Engine::GameObject* first = mediator->GetViewObject();
    driver->StepFrames(3);
    const float alpha = AlphaOf(*mediator);
    mediator->ShowView(true);
    EXPECT_EQ(mediator->GetViewObject(), first);
    // Counted among the root's children, because a second object could exist there while
    // GetViewObject still returns the first.
    int views = 0;
    for (int i = 0; i < ui->GetTransform()->GetChildCount(); ++i) {
        views += ui->GetTransform()->GetChild(i)->GetName() == "TestFadeView" ? 1 : 0;
    }
    EXPECT_EQ(views, 1);
    // The fade was not restarted: the state did not change.
    EXPECT_EQ(mediator->stateUpdates.size(), 1u);
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), alpha);
}

TEST_F(CoreViewMediatorTest, ShowingDuringTheHideFadeReversesItWithoutDisposing)
{
    MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    mediator->ShowView(true);
    driver->StepSeconds(0.4);
    mediator->ShowView(false);
    driver->StepFrames(12);
    const float hidden = AlphaOf(*mediator);
    // Makes sure that the hide was caught half-way; at either end there would be no running fade
    // to reverse.
    ASSERT_GT(hidden, 0.05f);
    ASSERT_LT(hidden, 0.95f);
    mediator->ShowView(true);
    // The new fade starts from where the old one was.
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), hidden);
    driver->StepFrames(1);
    EXPECT_GT(AlphaOf(*mediator), hidden);
    driver->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), 1.0f);
    // The wait was longer than the rest of the hide would have taken, so a hide that was still
    // running would have closed the view by now.
    EXPECT_EQ(mediator->closes, 0);
    ASSERT_NE(mediator->GetViewObject(), nullptr);
    EXPECT_TRUE(mediator->GetViewObject()->IsActiveInHierarchy());
}

TEST_F(CoreViewMediatorTest, AnAnimatedViewShowsAndHidesThroughItsShowFlag)
{
    MakeUiRoot();
    auto mediator = Register("AnimatedMediator", "TestAnimatedView");
    mediator->ShowView(true);
    ASSERT_NE(mediator->GetViewObject(), nullptr);
    auto* animator = mediator->GetViewObject()->GetComponent<UI::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("Show"));
    driver->StepSeconds(0.25);
    EXPECT_TRUE(animator->IsInState("Shown"));
    // The state is already "Shown" while its clip is still playing: alpha is about 0.5 after 0.25
    // s and reaches 1 within the next 0.3 s.
    EXPECT_NEAR(AlphaOf(*mediator), 0.5f, 0.05f);
    driver->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(AlphaOf(*mediator), 1.0f);
    auto* panel = UI::RectTransform::Of(UI::UiDriver::Find("UI/TestAnimatedView/Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->GetAnchoredPosition().y, 0.0f);
    EXPECT_EQ(mediator->closes, 0);

    mediator->ShowView(false);
    EXPECT_FALSE(animator->GetBool("Show"));
    // Input is shut off by the hide call itself, not by the end of the animation.
    EXPECT_FALSE(mediator->GetViewObject()->GetComponent<UI::CanvasGroup>()->IsInteractable());
    driver->StepSeconds(0.25);
    EXPECT_TRUE(animator->IsInState("Hiding"));
    // Half-way through the hide the object must still exist, or there would be nothing left to
    // animate.
    EXPECT_EQ(mediator->closes, 0);
    ASSERT_NE(mediator->GetViewObject(), nullptr);
    // Only the hide clip's end event disposes of the view.
    driver->StepSeconds(0.3);
    EXPECT_EQ(mediator->closes, 1);
    EXPECT_EQ(UI::UiDriver::Find("UI/TestAnimatedView"), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CoreViewMediatorTest, SegmentNotificationsSetTheSegmentFolder)
{
    MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    // Shown first, because the test also checks that the folder is handed on to the view.
    mediator->ShowView(true);
    auto segment = std::make_shared<SegmentVO>();
    segment->Name = "Vintaro";
    segment->SegmentID = Segments::CIRCUITA;
    // Without a segment the id reads as NONE, so callers need no null check of their own.
    EXPECT_EQ(mediator->CurrentSegmentId(), Segments::NONE);
    facade->SendNotification(ModelNotes::SEGMENT_UPDATED, segment);
    EXPECT_EQ(mediator->GetSegmentFolder(), "Vintaro");
    EXPECT_EQ(mediator->GetCurrentSegment(), segment);
    EXPECT_EQ(mediator->CurrentSegmentId(), Segments::CIRCUITA);
    EXPECT_EQ(mediator->GetBaseView()->SegmentFolder, "Vintaro");
    // A send without a body clears the selection: segment, id and folder all go back to empty, in
    // the view too, and the handler still runs, with null.
    facade->SendNotification(ModelNotes::SEGMENT_UPDATED);
    EXPECT_EQ(mediator->GetSegmentFolder(), "");
    EXPECT_EQ(mediator->GetCurrentSegment(), nullptr);
    EXPECT_EQ(mediator->GetBaseView()->SegmentFolder, "");
    EXPECT_EQ(mediator->CurrentSegmentId(), Segments::NONE);
    EXPECT_EQ(mediator->handled, (std::vector<std::string>{"segment", "segment(null)"}));
}

TEST_F(CoreViewMediatorTest, CoreNotificationsReachTheirHandlers)
{
    auto mediator = Register("TestViewMediator", "TestFadeView");
    // The mediator must list each name it wants to hear; the texts are compared letter for letter
    // and in order.
    EXPECT_EQ(mediator->ListNotificationInterests(),
              (std::vector<std::string>{"CoreNotes.CoreApplicationPrepared", "CoreNotes.ProductDataComplete",
                                        "CoreNotes.AppliationReady", "CoreNotes.ScreenSizeChanged",
                                        "ModelNotes.SegmentUpdated", "ModelNotes.ModelUpdated",
                                        "CoreNotes.CameraAngleChange"}));
    auto model = std::make_shared<ModelVO>();
    facade->SendNotification(CoreNotes::CORE_APPLICATION_PREPARED);
    facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    facade->SendNotification(CoreNotes::APPLICATION_READY);
    facade->SendNotification(CoreNotes::SCREEN_SIZE_CHANGED);
    facade->SendNotification(ModelNotes::MODEL_UPDATED, model);
    facade->SendNotification(CoreNotes::CAMERA_ANGLE_CHANGE, std::make_shared<CameraTargetVO>());
    // Not among the listed interests, so it must leave no entry in handled.
    facade->SendNotification("CoreNotes.CameraDataLoaded");
    EXPECT_EQ(mediator->handled,
              (std::vector<std::string>{"prepared", "productData", "ready", "screen", "model", "camera"}));
    EXPECT_EQ(mediator->GetCurrentModel(), model);
    // Nothing was shown by any of them.
    EXPECT_FALSE(mediator->IsInstantiated);
}

TEST_F(CoreViewMediatorTest, AViewPlacedInTheSceneIsAdoptedAsItIs)
{
    Engine::GameObject* ui = MakeUiRoot();
    // Has the name the mediator looks for and hangs under the UI root, so ShowView takes this
    // object and loads no template.
    Engine::GameObject* placed = Engine::GameObject::Create("TestFadeView");
    placed->AddComponent<UI::RectTransform>()->SetParent(ui->GetTransform(), false);
    placed->AddComponent<UI::CanvasGroup>();
    auto* placedView = placed->AddComponent<BaseViewBehavior>();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    mediator->ShowView(true);
    EXPECT_EQ(mediator->GetViewObject(), placed);
    // The flag tells that the mediator made the object itself, which is not so for an adopted one.
    EXPECT_FALSE(mediator->IsInstantiated);
    EXPECT_TRUE(mediator->IsActive);
    // No callbacks: the adopted view is never disposed through its fade.
    EXPECT_EQ(mediator->GetBaseView(), nullptr);
    EXPECT_FALSE(placedView->OnAnimationCompleted);
    EXPECT_EQ(placed->GetTransform()->GetSiblingIndex(), 2);
    // With no base view to pass the hide on to, the placed object starts no fade and stays active.
    mediator->ShowView(false);
    driver->StepSeconds(0.4);
    EXPECT_TRUE(placed->IsActiveSelf());
    EXPECT_EQ(mediator->closes, 0);
}

// A view closed while it is still on screen goes at the end of the frame; a
// show in that frame makes a new one and never adopts the one going.
TEST_F(CoreViewMediatorTest, AShowInTheFrameOfACloseMakesANewViewInsteadOfAdoptingTheOneGoing)
{
    MakeUiRoot();
    // Run for a fading and for an animated view, because the two reach the end of a hide by
    // different routes.
    for (const char* component : {"TestFadeView", "TestAnimatedView"}) {
        SCOPED_TRACE(component);
        auto mediator = Register(std::string("Mediator") + component, component);
        mediator->ShowView(true);
        // Long enough for either kind to finish its show.
        driver->StepSeconds(1.0);
        Engine::GameObject* old = mediator->GetViewObject();
        ASSERT_NE(old, nullptr);
        // Closes directly, without a hide before it, so the old object is still in the scene when
        // the next line asks for a view.
        mediator->HandleCloseView();
        mediator->ShowView(true);
        // The old object goes at the end of this frame, and the new one must outlast it.
        driver->StepFrames(1);
        Engine::GameObject* view = mediator->GetViewObject();
        ASSERT_NE(view, nullptr) << "the view went with the closed one";
        EXPECT_TRUE(view->IsActiveInHierarchy());
        EXPECT_TRUE(mediator->IsInstantiated);
        ASSERT_NE(mediator->GetBaseView(), nullptr);
        driver->StepSeconds(1.0);
        EXPECT_TRUE(mediator->GetBaseView()->IsShowing());
        // Wired: its hide disposes of it.
        mediator->ShowView(false);
        driver->StepSeconds(1.5);
        // One close came from the direct call and one from the finished hide.
        EXPECT_EQ(mediator->closes, 2);
        EXPECT_EQ(mediator->GetViewObject(), nullptr);
    }
}

TEST_F(CoreViewMediatorTest, WithoutTheUiRootOrAViewComponentTheViewIsStillCreated)
{
    // The last argument is the folder in which the template is looked up.
    auto mediator = Register("PlainMediator", "TestPlainPanel", "Prefabs/Components/");
    mediator->ShowView(true);
    Engine::GameObject* panel = mediator->GetViewObject();
    ASSERT_NE(panel, nullptr);
    // No UI root was made in this test, so the panel stands at the top of the scene.
    EXPECT_EQ(panel->GetTransform()->GetParent(), nullptr);
    EXPECT_TRUE(panel->IsActiveInHierarchy());
    EXPECT_EQ(mediator->GetBaseView(), nullptr);
    // The panel has no view component that could fade or report an end, so the hide changes the
    // mediator's IsActive and leaves the panel on screen.
    mediator->ShowView(false);
    EXPECT_FALSE(mediator->IsActive);
    driver->StepSeconds(0.4);
    EXPECT_TRUE(panel->IsActiveInHierarchy());

    auto missing = Register("MissingMediator", "NoSuchView");
    missing->ShowView(true);
    EXPECT_EQ(missing->GetViewObject(), nullptr);
    EXPECT_FALSE(missing->IsInstantiated);
    // IsActive records that a show was asked for, not that a view exists; GetViewObject and
    // IsInstantiated tell that.
    EXPECT_TRUE(missing->IsActive);
}

TEST_F(CoreViewMediatorTest, FindViewCreatesTheViewWithoutShowingItAndLooksWhereAsked)
{
    Engine::GameObject* ui = MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    using Lookup = TestViewMediator::ViewLookup;

    // The search itself makes the view when there is none yet, but leaves it unshown.
    auto* base = mediator->FindView<CoreViewBehavior>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base, mediator->GetBaseView());
    EXPECT_TRUE(mediator->IsInstantiated);
    EXPECT_FALSE(mediator->IsActive);
    Engine::GameObject* view = mediator->GetViewObject();
    EXPECT_EQ(mediator->FindView<CoreViewBehavior>(Lookup::Root), base);
    EXPECT_EQ(mediator->GetViewObject(), view) << "a second call makes no second view";
    // The root's own two children and the one view.
    EXPECT_EQ(ui->GetTransform()->GetChildCount(), 3);

    // The button sits on a child: the root alone does not have it.
    auto* button = mediator->FindView<UI::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetGameObject()->GetName(), "OKButton");
    EXPECT_EQ(mediator->FindView<UI::Button>(Lookup::Root), nullptr);
    // An inactive child is found by the full search only.
    button->GetGameObject()->SetActive(false);
    EXPECT_EQ(mediator->FindView<UI::Button>(Lookup::ActiveHierarchy), nullptr);
    // Without an argument the search is the full one, which includes inactive children.
    EXPECT_EQ(mediator->FindView<UI::Button>(), button);

    // Drawn over what was added after it.
    Engine::GameObject::Create("Later")->AddComponent<UI::RectTransform>()->SetParent(ui->GetTransform(), false);
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), 2);
    // Four children now hang under the root. Moving the view from index 2 to 3 makes it the last
    // sibling, which is drawn last and so on top.
    mediator->BringViewToFront();
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), 3);

    // Without a template there is no view to find, and nothing to bring forward.
    auto missing = Register("MissingMediator", "NoSuchView");
    EXPECT_EQ(missing->FindView<CoreViewBehavior>(), nullptr);
    EXPECT_EQ(missing->FindView<UI::Button>(Lookup::Root), nullptr);
    EXPECT_EQ(missing->GetViewObject(), nullptr);
    EXPECT_FALSE(missing->IsInstantiated);
    // Has no view to move and must simply return; the other view's index shows that the order of
    // the siblings was not touched.
    missing->BringViewToFront();
    EXPECT_EQ(view->GetTransform()->GetSiblingIndex(), 3);
}

TEST_F(CoreViewMediatorTest, TextForFallsBackWithoutTheKeyOrWithoutTheTexts)
{
    auto mediator = Register("TestViewMediator", "TestFadeView");
    struct Case {
        const char* key;
        // No value means that TextFor is called without a fallback, which differs from an empty
        // one: the first gives "NA", the second an empty text.
        std::optional<std::string> fallback;
        const char* withoutTexts;
        const char* withTexts;
    };
    const Case cases[] = {
        {"MESSAGE_BOX_OK", std::nullopt, "NA", "Fine"},
        {"MESSAGE_BOX_OK", "OK", "OK", "Fine"},
        {"NOT_THERE", std::nullopt, "NA", "NA"},
        {"NOT_THERE", "", "", ""},
        {"NOT_THERE", "Go to Settings", "Go to Settings", "Go to Settings"},
        // An empty key has no text, whatever the fallback, once there are texts.
        {"", "x", "x", ""},
    };
    const auto text = [&](const Case& aCase) {
        return aCase.fallback ? mediator->TextFor(aCase.key, *aCase.fallback) : mediator->TextFor(aCase.key);
    };
    // No texts are registered yet, so each row gives its fallback, or "NA" where it has none.
    for (const Case& c : cases) {
        EXPECT_EQ(text(c), c.withoutTexts) << c.key;
    }
    auto texts = std::make_shared<LocalizationProxy>();
    facade->RegisterProxy(texts);
    // The data names the text "APP_MESSAGE_BOX_OK", while the lookup asks for "MESSAGE_BOX_OK":
    // the prefix belongs to the data and not to the key that callers pass.
    texts->OnLocaleDataLoaded("en", FeedTypes::LOCALE, R"([{"name": "APP_MESSAGE_BOX_OK", "value": "Fine"}])");
    // Makes sure that the entry was taken in; otherwise the second pass would only test the
    // fallbacks again.
    ASSERT_EQ(texts->GetTextCount(), 1u);
    for (const Case& c : cases) {
        EXPECT_EQ(text(c), c.withTexts) << c.key;
    }
}

TEST_F(CoreViewMediatorTest, ARemovedMediatorNoLongerHearsFromItsView)
{
    MakeUiRoot();
    auto mediator = Register("TestViewMediator", "TestFadeView");
    mediator->ShowView(true);
    driver->StepSeconds(0.4);
    CoreViewBehavior* view = mediator->GetBaseView();
    // Tells after the hide whether the view still exists, before anything is read through it.
    Engine::Ref<CoreViewBehavior> viewRef(view);
    facade->RemoveMediator("TestViewMediator");
    // Hidden on the view itself, past the mediator. If the removal had left the callbacks in
    // place, the end of this fade would raise closes to 1.
    view->SetState(false);
    driver->StepSeconds(0.4);
    EXPECT_EQ(mediator->closes, 0);
    // Left to itself, a view without DestroyOnClose only deactivates.
    ASSERT_TRUE(viewRef);
    EXPECT_FALSE(viewRef->GetGameObject()->IsActiveSelf());
}

} // namespace
} // namespace ViewTest
