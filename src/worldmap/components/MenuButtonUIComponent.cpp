/*
 * Fills and empties a ring image and switches its object on and off with it. Open and Close both
 * run AnimateFill, with 1 and 0 as the target, and the run to 0 is what finally deactivates the
 * object. A click goes through Close, adds a short flash of the background beside the emptying
 * ring, and then tells the listeners without waiting for either animation.
 */
#include "src/worldmap/components/MenuButtonUIComponent.h"

#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace WorldMapView {

namespace {

UI::Image* ImageOf(Engine::Transform* aRoot, const char* aName)
{
    Engine::Transform* found = TransformFindRecursiveExtension::FindRecursive(aRoot, aName);
    return found ? found->GetGameObject()->GetComponent<UI::Image>() : nullptr;
}

} // namespace

void MenuButtonUIComponent::Awake()
{
    button = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    image = Engine::Ref<UI::Image>(ImageOf(GetTransform(), "Image"));
    background = Engine::Ref<UI::Image>(ImageOf(GetTransform(), "Background"));
    if (button) {
        button->GetOnClick().AddListener([this] { OnClick(); });
    }
    if (image) {
        image->SetFillAmount(0.0f);
    }
}

void MenuButtonUIComponent::Open()
{
    // A flash cut off by StopAllCoroutines below would otherwise leave the background partly
    // visible.
    if (background) {
        background->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    // Active before the routine starts, since an earlier AnimateFill(0) leaves the object switched
    // off.
    GetGameObject()->SetActive(true);
    if (image) {
        image->SetFillClockwise(true);
        image->SetFillOrigin(0);
    }
    StopAllCoroutines();
    StartCoroutine(AnimateFill(1.0f, 0.2f));
}

void MenuButtonUIComponent::Close()
{
    if (!GetGameObject()->IsActiveInHierarchy()) {
        return;
    }
    if (image) {
        image->SetFillClockwise(false);
        image->SetFillOrigin(2);
    }
    StopAllCoroutines();
    StartCoroutine(AnimateFill(0.0f, 0.2f));
}

void MenuButtonUIComponent::OnClick()
{
    if (background) {
        background->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    Close();
    // After Close, which stops the button's routines: the flash runs beside the fill.
    if (background && GetGameObject()->IsActiveInHierarchy()) {
        StartCoroutine(FadeBackground(0.1f));
    }
    OnMenuButtonClick.Invoke();
}

// Counts unscaled time, unlike AnimateFill, so a time scale of 0 does not hold the flash up.
Engine::Routine MenuButtonUIComponent::FadeBackground(float aTime)
{
    float elapsed = 0.0f;
    while (elapsed < aTime && background) {
        background->SetColor({1.0f, 1.0f, 1.0f, 1.0f - elapsed / aTime});
        elapsed += Engine::Time::GetUnscaledDeltaTime();
        co_await Engine::WaitForNextFrame{};
    }
    if (background) {
        background->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
}

Engine::Routine MenuButtonUIComponent::AnimateFill(float aTarget, float aTime)
{
    const float start = image ? image->GetFillAmount() : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < aTime) {
        if (image) {
            image->SetFillAmount(start + (aTarget - start) * (elapsed / aTime));
        }
        elapsed += Engine::Time::GetDeltaTime();
        co_await Engine::WaitForEndOfFrame{};
    }
    if (image) {
        image->SetFillAmount(aTarget);
    }
    // The exact comparison works because Close passes the literal 0.
    if (aTarget == 0.0f) {
        GetGameObject()->SetActive(false);
    }
}

} // namespace WorldMapView
