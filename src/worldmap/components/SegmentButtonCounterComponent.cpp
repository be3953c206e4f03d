/*
 * Shows a number badge that opens and closes as its count leaves and returns to 0.
 * UpdateConfigurationCount decides which way to go, Open and Close set _open at once and hand a
 * routine to Restart, which stops the previous one first, and that routine animates size and alpha
 * through Over. The object is inactive while the badge is fully closed: Awake switches it off,
 * Open on, and the end of Closing off again.
 */
#include "src/worldmap/components/SegmentButtonCounterComponent.h"

#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace WorldMapView {

namespace {

constexpr float kFlash = 0.01f;
constexpr float kStep = 0.2f;
constexpr float kSeed = 8.0f;

template <class T>
Engine::Ref<T> Part(Engine::Transform* aRoot, const char* aName)
{
    Engine::Transform* found = TransformFindRecursiveExtension::FindRecursive(aRoot, aName);
    return Engine::Ref<T>(found ? found->GetGameObject()->GetComponent<T>() : nullptr);
}

float Lerp(float aFrom, float aTo, float aT)
{
    return aFrom + (aTo - aFrom) * aT;
}

// Each frame's share of aSeconds, at the end of the frame, ending on 1.
template <class F>
Engine::Routine Over(float aSeconds, F aStep)
{
    // Waits before the first step, and the cap makes the last call exactly 1: for 0.2 s and frames
    // of 0.15 s the steps get 0.75 and 1. With aSeconds at 0, aStep is not called at all.
    float elapsed = 0.0f;
    while (elapsed < aSeconds) {
        co_await Engine::WaitForEndOfFrame{};
        elapsed += Engine::Time::GetDeltaTime();
        aStep(std::min(1.0f, elapsed / aSeconds));
    }
}

} // namespace

void SegmentButtonCounterComponent::Awake()
{
    Engine::Transform* root = GetTransform();
    background = Part<UI::RectTransform>(root, "Background");
    solidOutline = Part<UI::Image>(root, "Solid Outline");
    outerCorners = Part<UI::Image>(root, "Outer Corners");
    countLabel = Part<UI::Text>(root, "CountLabel");
    GetGameObject()->SetActive(false);
}

void SegmentButtonCounterComponent::UpdateConfigurationCount(int aCount)
{
    // _count starts at 0, so a first update to 0 leaves the label as it was.
    if (aCount == _count) {
        return;
    }
    _count = aCount;
    if (countLabel) {
        countLabel->SetText(std::to_string(aCount));
    }
    // The label is already up to date here, so only opening and closing are held back.
    if (!_shouldShowCounter) {
        return;
    }
    if (aCount > 0 && !_open) {
        Open(0.0f);
    } else if (aCount == 0 && _open) {
        Close(0.0f);
    }
}

void SegmentButtonCounterComponent::Open(float aDelay)
{
    _open = true;
    GetGameObject()->SetActive(true);
    Restart(Opening(aDelay));
}

void SegmentButtonCounterComponent::Close(float aDelay)
{
    _open = false;
    if (!GetGameObject()->IsActiveInHierarchy()) {
        // No fade is started under an inactive parent; the end state is set directly, so the badge
        // stays hidden when the parent returns.
        GetGameObject()->SetActive(false);
        return;
    }
    Restart(Closing(aDelay));
}

void SegmentButtonCounterComponent::Restart(Engine::Routine aRoutine)
{
    if (_routine.IsRunning()) {
        StopCoroutine(_routine);
    }
    _routine = StartCoroutine(std::move(aRoutine));
}

Engine::Routine SegmentButtonCounterComponent::Opening(float aDelay)
{
    if (aDelay > 0.0f) {
        co_await Engine::WaitForSeconds{aDelay};
    }
    SetBackgroundSize(0.0f);
    for (UI::Image* outline : {solidOutline.Get(), outerCorners.Get()}) {
        if (outline) {
            outline->SetColor(secondaryColour);
        }
    }
    // Read after the recolouring, so with an outline present this is secondaryColour's alpha.
    const float outlineFrom = solidOutline ? solidOutline->GetColor().a : 1.0f;
    const float labelFrom = countLabel ? countLabel->GetColor().a : 0.0f;
    // The lambdas refer to locals of this routine, which stay alive because it is suspended, not
    // finished, while Over runs.
    co_await Over(kFlash, [&](float aT) {
        SetOutlineAlpha(Lerp(outlineFrom, 0.0f, aT));
        SetLabelAlpha(Lerp(labelFrom, 1.0f, aT));
    });
    co_await Over(kStep, [&](float aT) { SetBackgroundSize(Lerp(0.0f, kSeed, aT)); });
    // Halfway through, the outline's alpha is 0.5 and the size is 8 + 32 * 0.5 = 24.
    co_await Over(kStep, [&](float aT) {
        SetOutlineAlpha(aT);
        SetBackgroundSize(Lerp(kSeed, UI_SIZE, aT));
    });
}

Engine::Routine SegmentButtonCounterComponent::Closing(float aDelay)
{
    if (aDelay > 0.0f) {
        co_await Engine::WaitForSeconds{aDelay};
    }
    // Taken from the live parts after the delay, so a badge caught opening at size 24 shrinks from
    // 24, not from 40.
    const float outlineFrom = solidOutline ? solidOutline->GetColor().a : 1.0f;
    const float labelFrom = countLabel ? countLabel->GetColor().a : 1.0f;
    const float sizeFrom = background ? background->GetSizeDelta().x : UI_SIZE;
    co_await Over(kStep, [&](float aT) {
        SetOutlineAlpha(Lerp(outlineFrom, 0.0f, aT));
        SetLabelAlpha(Lerp(labelFrom, 0.0f, aT));
        SetBackgroundSize(Lerp(sizeFrom, 0.0f, aT));
    });
    GetGameObject()->SetActive(false);
}

void SegmentButtonCounterComponent::SetBackgroundSize(float aSize)
{
    if (background) {
        background->SetSizeDelta({aSize, aSize});
    }
}

void SegmentButtonCounterComponent::SetOutlineAlpha(float aAlpha)
{
    for (UI::Image* outline : {solidOutline.Get(), outerCorners.Get()}) {
        if (outline) {
            // Changes alpha only, keeping the colour that Opening set.
            Render::Color colour = outline->GetColor();
            colour.a = aAlpha;
            outline->SetColor(colour);
        }
    }
}

void SegmentButtonCounterComponent::SetLabelAlpha(float aAlpha)
{
    if (countLabel) {
        Render::Color colour = countLabel->GetColor();
        colour.a = aAlpha;
        countLabel->SetColor(colour);
    }
}

} // namespace WorldMapView
