/*
 * Drives one button from two sides: calls such as Show, Hide and OnClick start routines that play
 * animator states, and the animator's end events come back through OnAnimationEnd, which records
 * the pose reached in animState. CheckNeedsExpanding compares that pose with configAmount and
 * plays the missing expand or collapse. The flag open tells what was last asked for, once any show
 * delay has passed, while animState changes only when a clip ends. Separate coroutine handles for
 * opening, closing and scaling let a newer request stop an older one.
 */
#include "src/worldmap/components/SegmentButtonComponent.h"

#include "src/worldmap/components/SegmentColourAccess.h"

#include "src/core/ApplicationFacade.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace WorldMapView {

namespace {

constexpr float kScaleStep = 0.05f;
constexpr float kScaleWait = 0.025f;

Engine::GameObject* Descendant(Engine::Transform* aRoot, const char* aName)
{
    Engine::Transform* found = TransformFindRecursiveExtension::FindRecursive(aRoot, aName);
    return found ? found->GetGameObject() : nullptr;
}

template <class T>
Engine::Ref<T> Part(Engine::Transform* aRoot, const char* aName)
{
    Engine::GameObject* found = Descendant(aRoot, aName);
    return Engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

bool IsZero(const Render::Color& aColour)
{
    return aColour.r == 0.0f && aColour.g == 0.0f && aColour.b == 0.0f && aColour.a == 0.0f;
}

} // namespace

void SegmentButtonComponent::Awake()
{
    rectTransform = dynamic_cast<UI::RectTransform*>(GetTransform());
    if (auto* button = GetComponent<UI::Button>()) {
        button->GetOnClick().AddListener([this] { OnClick(); });
    }
    worldTarget = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(GetGameObject()->GetName() + "_Target"));
    animator = Engine::Ref<UI::Animator>(GetComponent<UI::Animator>());
    canvasGroup = Engine::Ref<UI::CanvasGroup>(GetComponent<UI::CanvasGroup>());
    Engine::Transform* root = GetTransform();
    segmentLabel = Part<UI::Text>(root, "Text");
    counterLabel = Part<UI::Text>(root, "CounterLabel");
    counterShape = Part<UI::Image>(root, "CounterShape");
    markerShape = Engine::Ref<Engine::GameObject>(Descendant(root, "SegmentMarker"));
    // Needs canvasGroup, so it comes after the lookups.
    SetVisible(false);
}

// Runs late so that camera movement made in this frame's Update calls is already in the
// projection.
void SegmentButtonComponent::LateUpdate()
{
    Render::Camera* camera = Render::Camera::GetMain();
    if (!rectTransform || !worldTarget || !camera) {
        return;
    }
    rectTransform->SetPosition(camera->WorldToScreenPoint(worldTarget->GetTransform()->GetPosition()));
}

void SegmentButtonComponent::SetVisible(bool aVisible)
{
    if (!canvasGroup) {
        return;
    }
    // Alpha alone would leave an invisible button that still takes clicks.
    canvasGroup->SetInteractable(aVisible);
    canvasGroup->SetBlocksRaycasts(aVisible);
    canvasGroup->SetAlpha(aVisible ? 1.0f : 0.0f);
}

void SegmentButtonComponent::Replace(Engine::Coroutine& aRoutine, Engine::Routine aNew)
{
    if (aRoutine.IsRunning()) {
        StopCoroutine(aRoutine);
    }
    aRoutine = StartCoroutine(std::move(aNew));
}

void SegmentButtonComponent::Show(float aDelay)
{
    // open is set only after the delay, so a second Show during the wait passes this test and
    // restarts the wait with its own delay.
    if (!GetGameObject() || open) {
        return;
    }
    GetGameObject()->SetActive(true);
    showDelay = aDelay;
    // A Close still in its delay has already cleared open; stopping it here keeps its hide clip
    // from playing over the new show.
    StopCoroutine(closeRoutine);
    StopCoroutine(scaleRoutine);
    Replace(openRoutine, Open());
    selected = false;
}

Engine::Routine SegmentButtonComponent::Open()
{
    if (showDelay > 0.0f) {
        co_await Engine::WaitForSeconds{showDelay};
    }
    open = true;
    SetVisible(true);
    Play(configAmount != 0 ? "ShowExpand" : "Show");
    if (counterShape) {
        counterShape->SetColor(GetMainColor());
    }
}

void SegmentButtonComponent::Hide(float aDelay)
{
    if (!GetGameObject()) {
        return;
    }
    StopCoroutine(openRoutine);
    StopCoroutine(scaleRoutine);
    // OnClick has set selected and started its own Close, which another one from here would
    // double.
    if (!selected && open && GetGameObject()->IsActiveInHierarchy()) {
        closeRoutine = StartCoroutine(Close(aDelay));
    }
}

Engine::Routine SegmentButtonComponent::Close(float aDelay)
{
    // Cleared before the wait, so IsVisible is already false and Show can take the button back
    // during the delay.
    open = false;
    if (aDelay > 0.0f) {
        co_await Engine::WaitForSeconds{aDelay};
    }
    // A button with a count whose expand clip has not ended yet still leaves by the plain "Hide".
    Play(configAmount != 0 && animState == "expanded" ? "HideExpand" : "Hide");
}

void SegmentButtonComponent::SetLabel(const std::string& aText)
{
    if (segmentLabel && segmentLabel->GetText() != aText) {
        segmentLabel->SetText(aText);
    }
}

std::string SegmentButtonComponent::GetLabel() const
{
    return segmentLabel ? segmentLabel->GetText() : std::string();
}

void SegmentButtonComponent::UpdateConfigurationCount(int aCount, bool aWhiteLabel)
{
    configAmount = aCount;
    if (counterLabel) {
        counterLabel->SetText(std::to_string(aCount));
        counterLabel->SetColor(aWhiteLabel ? Render::Color(1, 1, 1, 1) : Render::Color(0, 0, 0, 1));
    }
    CheckNeedsExpanding();
}

Render::Color SegmentButtonComponent::LookUpColour(int aIndex) const
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    const auto proxy = facade ? facade->RetrieveProxy(SegmentColourAccess::PROXY_NAME) : nullptr;
    const auto* colours = dynamic_cast<const SegmentColourAccess*>(proxy.get());
    return colours ? colours->GetSegmentColour(GetGameObject()->GetName(), aIndex) : Render::Color(0, 0, 0, 0);
}

Render::Color SegmentButtonComponent::GetMainColor()
{
    // All zero means not fetched yet: while LookUpColour finds no proxy the result stays zero and
    // the next call tries again.
    if (IsZero(mainColour)) {
        mainColour = LookUpColour(0);
    }
    return mainColour;
}

Render::Color SegmentButtonComponent::GetSecondaryColor()
{
    if (IsZero(secondaryColour)) {
        secondaryColour = LookUpColour(1);
    }
    return secondaryColour;
}

void SegmentButtonComponent::CheckNeedsExpanding()
{
    if (!open || !animator) {
        return;
    }
    std::string state;
    // In the pose "shown", a count going from 0 to 3 plays "ExpandOnly"; in "expanded", 3 back to
    // 0 plays "CollapseOnly". Other changes, such as 3 to 4 while expanded, need no clip.
    if (animState == "shown" && configAmount > 0) {
        state = "ExpandOnly";
    } else if (animState == "expanded" && configAmount == 0) {
        state = "CollapseOnly";
    }
    if (!state.empty() && GetGameObject()->IsActiveInHierarchy()) {
        // Shares scaleRoutine with the marker's Scale and PulseScale, so whichever starts last
        // ends the other.
        Replace(scaleRoutine, Expand(state, showDelay));
    }
}

// aState is taken by value because the caller's local string is gone by the time the delay ends.
Engine::Routine SegmentButtonComponent::Expand(std::string aState, float aDelay)
{
    if (aDelay > 0.0f) {
        co_await Engine::WaitForSeconds{aDelay};
    }
    Play(aState);
}

void SegmentButtonComponent::OnAnimationEnd(const std::string& aTag)
{
    if (!animator) {
        return;
    }
    animState = aTag;
    if (aTag == "init") {
        SetVisible(open);
    } else if (aTag == "shown" || aTag == "expanded") {
        // The count may have changed while the clip ran.
        CheckNeedsExpanding();
    } else if (aTag == "collapsed") {
        // A collapsed button counts as "shown", the one pose from which CheckNeedsExpanding can
        // expand it again.
        animState = "shown";
    }
    OnAnimationCompleted.Invoke(open);
}

void SegmentButtonComponent::OnAnimationEvent(const UI::AnimationEvent& aEvent)
{
    if (aEvent.function == "OnAnimationEnd") {
        OnAnimationEnd(aEvent.stringParameter);
    }
}

void SegmentButtonComponent::Play(const std::string& aState)
{
    _played = aState;
    if (animator) {
        animator->Play(aState);
    }
}

void SegmentButtonComponent::OnClick()
{
    StopAllCoroutines();
    // Set before the listeners run, so a Hide called from one of them does not start another
    // Close.
    selected = true;
    scaleRoutine = StartCoroutine(PulseScale());
    closeRoutine = StartCoroutine(Close(0.1f));
    OnButtonClick.Invoke(this);
}

void SegmentButtonComponent::OnPointerDown(UI::PointerEventData&)
{
    if (GetGameObject()->IsActiveInHierarchy()) {
        Replace(scaleRoutine, Scale(true));
    }
}

void SegmentButtonComponent::OnPointerUp(UI::PointerEventData&)
{
    if (GetGameObject()->IsActiveInHierarchy()) {
        Replace(scaleRoutine, Scale(false));
    }
}

Engine::Routine SegmentButtonComponent::Scale(bool aUp)
{
    if (!markerShape) {
        co_return;
    }
    Engine::Transform* marker = markerShape->GetTransform();
    // Continues from the marker's present size, so a release during the press animation turns
    // round without a jump.
    float scale = marker->GetLocalScale().x;
    while (aUp ? scale < 1.1f : scale > 1.0f) {
        scale += aUp ? kScaleStep : -kScaleStep;
        marker->SetLocalScale(glm::vec3(scale));
        co_await Engine::WaitForSeconds{kScaleWait};
    }
}

Engine::Routine SegmentButtonComponent::PulseScale()
{
    if (!markerShape) {
        co_await Engine::WaitForNextFrame{};
        co_return;
    }
    Engine::Transform* marker = markerShape->GetTransform();
    float scale = marker->GetLocalScale().x;
    // From 1.0 this takes about four steps of 0.05 with 0.025 s after each, some 0.1 s up and the
    // same back down. Both loops stop at the first value on or past their limit.
    while (scale < 1.2f) {
        scale += kScaleStep;
        marker->SetLocalScale(glm::vec3(scale));
        co_await Engine::WaitForSeconds{kScaleWait};
    }
    while (scale > 1.0f) {
        scale -= kScaleStep;
        marker->SetLocalScale(glm::vec3(scale));
        co_await Engine::WaitForSeconds{kScaleWait};
    }
}

} // namespace WorldMapView
