/*
 * Checks how a view behaves by itself, with no mediator owning it: the settings its template
 * carries, its fade, and what hiding does to the object. Each test registers the component types
 * and then instantiates templates; the later ones switch the state with SetState and let time pass
 * through the driver. Their waits of 0.4 s are a little longer than the 0.35 s fade of the test
 * view, so that fade is over when they end.
 */
#include "ViewFixture.h"
#include "src/startup/ComponentTypes.h"

#include "platform/engine/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "src/toolkit/views/BaseViewBehavior.h"

namespace ViewTest {
namespace {

class CoreViewBehaviorTest : public ViewFixture {
protected:
    // Gives a copy of the template, or null when nothing is found at the path. The tests change
    // and destroy the copy, not the loaded original.
    Engine::GameObject* InstantiateTemplate(const std::string& aPath)
    {
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(aPath);
        return original ? Engine::Instantiate(original) : nullptr;
    }
};

TEST_F(CoreViewBehaviorTest, TemplatesCarryTheViewSettings)
{
    ComponentTypes::RegisterAll();
    Engine::GameObject* view = InstantiateTemplate("Prefabs/Views/TestFadeView");
    ASSERT_NE(view, nullptr) << (errors.empty() ? "" : errors.front());
    auto* behaviour = view->GetComponent<CoreViewBehavior>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_NE(dynamic_cast<BaseViewBehavior*>(behaviour), nullptr);
    EXPECT_FALSE(behaviour->UseAnimator);
    EXPECT_FLOAT_EQ(behaviour->GetFadeDuration(), 0.35f);
    // The reference points into the copy, not the template.
    ASSERT_TRUE(behaviour->BackgroundImage);
    EXPECT_EQ(behaviour->BackgroundImage->GetGameObject(), view);

    Engine::GameObject* overlay = InstantiateTemplate("Prefabs/Components/TestOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetComponent<CoreViewBehavior>()->GetDestroyOnClose());
}

TEST_F(CoreViewBehaviorTest, WithoutAnOwnerAHiddenViewIsDestroyedOrDeactivated)
{
    ComponentTypes::RegisterAll();
    Engine::GameObject* overlay = InstantiateTemplate("Prefabs/Components/TestOverlay");
    Engine::GameObject* view = InstantiateTemplate("Prefabs/Views/TestFadeView");
    ASSERT_TRUE(overlay && view);
    // The Ref turns false once the object is destroyed, when the raw pointer can no longer be
    // asked.
    Engine::Ref<Engine::GameObject> overlayRef(overlay);
    auto* overlayView = overlay->GetComponent<CoreViewBehavior>();
    auto* plainView = view->GetComponent<CoreViewBehavior>();
    overlayView->SetState(true);
    plainView->SetState(true);
    driver->StepSeconds(0.4);
    overlayView->SetState(false);
    plainView->SetState(false);
    driver->StepSeconds(0.4);
    // The same hide has two results: the overlay's template sets DestroyOnClose, so it is gone,
    // while the other view is only deactivated and its raw pointer stays valid.
    EXPECT_FALSE(overlayRef);
    EXPECT_TRUE(view->IsAlive());
    EXPECT_FALSE(view->IsActiveSelf());
}

TEST_F(CoreViewBehaviorTest, AnAnimatorIsDroppedWhenTheViewFades)
{
    ComponentTypes::RegisterAll();
    Engine::GameObject* view = InstantiateTemplate("Prefabs/Views/TestAnimatedView");
    ASSERT_NE(view, nullptr);
    auto* behaviour = view->GetComponent<CoreViewBehavior>();
    // Set before the show, so that the view fades through its canvas group although its template
    // brings an animator.
    behaviour->UseAnimator = false;
    behaviour->SetState(true);
    driver->StepFrames(1);
    EXPECT_EQ(view->GetComponent<UI::Animator>(), nullptr);
    driver->StepSeconds(0.4);
    EXPECT_FLOAT_EQ(view->GetComponent<UI::CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(CoreViewBehaviorTest, AnInactiveViewNeitherFadesNorChangesWhenHidden)
{
    ComponentTypes::RegisterAll();
    Engine::GameObject* view = InstantiateTemplate("Prefabs/Views/TestFadeView");
    ASSERT_NE(view, nullptr);
    auto* behaviour = view->GetComponent<CoreViewBehavior>();
    std::vector<bool> updates;
    behaviour->OnStateUpdate = [&](bool aShow) { updates.push_back(aShow); };
    behaviour->SetState(true);
    driver->StepSeconds(0.4);
    view->SetActive(false);
    // On an inactive object the hide changes the state and reports it but starts no fade, so alpha
    // stays at the 1 that the finished show left.
    behaviour->SetState(false);
    EXPECT_FALSE(behaviour->IsShowing());
    EXPECT_FLOAT_EQ(view->GetComponent<UI::CanvasGroup>()->GetAlpha(), 1.0f);
    EXPECT_EQ(updates, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace ViewTest
