/*
 * Fills a two-line title and fades it in and out over half a second. Awake looks up the lines,
 * makes sure there is a canvas group and leaves the object inactive; SetText fills the lines, and
 * Show and Hide start Fade coroutines that drive the group's alpha. Hide only brings the alpha
 * down to 0, so the object itself stays active.
 */
#include "src/worldmap/components/TitleUIComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace WorldMapView {

namespace {

UI::Text* TextOf(Engine::Transform* aRoot, const char* aName)
{
    Engine::Transform* found = aRoot->Find(aName);
    return found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
}

void Apply(UI::Text* aText, const std::string& aValue, const Render::Color& aColour,
           const std::shared_ptr<UI::Font>& aFont, int aSize)
{
    if (!aText) {
        return;
    }
    aText->SetText(aValue);
    aText->SetColor(aColour);
    // Without a font the text keeps the one it has, while colour and size are still replaced.
    if (aFont) {
        aText->SetFont(aFont);
    }
    aText->SetFontSize(aSize);
}

} // namespace

void TitleUIComponent::Awake()
{
    line1 = Engine::Ref<UI::Text>(TextOf(GetTransform(), "Line 1"));
    line2 = Engine::Ref<UI::Text>(TextOf(GetTransform(), "Line 2"));
    UI::CanvasGroup* group = GetComponent<UI::CanvasGroup>();
    canvasGroup = Engine::Ref<UI::CanvasGroup>(group ? group : GetGameObject()->AddComponent<UI::CanvasGroup>());
    GetGameObject()->SetActive(false);
}

void TitleUIComponent::SetText(const std::string& aText1, const Render::Color& aColour1, int,
                               const std::shared_ptr<UI::Font>& aFont1, int aSize1, const std::string& aText2,
                               const Render::Color& aColour2, int, const std::shared_ptr<UI::Font>& aFont2, int aSize2)
{
    Apply(line1.Get(), aText1, aColour1, aFont1, aSize1);
    Apply(line2.Get(), aText2, aColour2, aFont2, aSize2);
    if (line2) {
        line2->GetGameObject()->SetActive(!aText2.empty());
    }
    // The lines' backing (where the overlay has one) shows under a title only.
    if (Engine::Transform* backing = GetTransform()->Find("Backing")) {
        backing->GetGameObject()->SetActive(!aText1.empty() || !aText2.empty());
    }
}

void TitleUIComponent::Show()
{
    GetGameObject()->SetActive(true);
    // Fade starts from the alpha it finds, so it must be 0 before the coroutine runs.
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    StartCoroutine(Fade(1.0f, 0.5f));
}

void TitleUIComponent::Hide()
{
    if (GetGameObject()->IsActiveInHierarchy()) {
        StartCoroutine(Fade(0.0f, 0.5f));
    }
}

Engine::Routine TitleUIComponent::Fade(float aToAlpha, float aTime)
{
    // The start alpha is read once; with a step of 0.02 a 0.5 s fade from 0 to 1 writes 0, 0.04,
    // 0.08 and so on.
    const float from = GetAlpha();
    float elapsed = 0.0f;
    while (elapsed < aTime) {
        if (canvasGroup) {
            canvasGroup->SetAlpha(from + (aToAlpha - from) * (elapsed / aTime));
        }
        elapsed += Engine::Time::GetFixedDeltaTime();
        co_await Engine::WaitForEndOfFrame{};
    }
    // The loop ends before it writes the target itself, so the exact end value is set here, also
    // when aTime is 0.
    if (canvasGroup) {
        canvasGroup->SetAlpha(aToAlpha);
    }
}

float TitleUIComponent::GetAlpha() const
{
    return canvasGroup ? canvasGroup->GetAlpha() : 0.0f;
}

} // namespace WorldMapView
