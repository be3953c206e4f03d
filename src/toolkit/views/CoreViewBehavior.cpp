/*
 * Drives a view between shown and hidden. SetState records the target, then either sets the
 * animator's flag or starts the Fade coroutine, which moves the canvas group's alpha frame by
 * frame. The end of a hide reaches OnAnimationEnd from the fade or from a clip event; there the
 * owner's callback decides first, and the view's own closing applies only if the callback
 * declines.
 */
#include "src/toolkit/views/CoreViewBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/content/TemplateReferences.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIComponents.h"
#include "src/toolkit/views/BaseViewBehavior.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Hermite interpolation, as the engine's smooth step.
float SmoothStep(float aFrom, float aTo, float aT)
{
    const float t = std::clamp(aT, 0.0f, 1.0f);
    // Eases both ends: t = 0.25 gives s = -0.03125 + 0.1875 = 0.15625, so a fade from 1 to 0
    // stands at about 0.84 after a quarter of its time.
    const float s = -2.0f * t * t * t + 3.0f * t * t;
    return aTo * s + aFrom * (1.0f - s);
}

} // namespace

UI::Animator* CoreViewBehavior::GetAnimator() const
{
    return _Animator.Get();
}

UI::CanvasGroup* CoreViewBehavior::GetCanvasGroup() const
{
    return _CanvasGroup.Get();
}

void CoreViewBehavior::Awake()
{
    OnAwake();
}

void CoreViewBehavior::Start()
{
    // Runs a local copy, so the callback may clear OnViewStart while it is running.
    if (const auto started = OnViewStart) {
        started();
    }
    OnStart();
}

void CoreViewBehavior::Update()
{
    OnUpdate();
}

void CoreViewBehavior::Initialize()
{
    UI::Animator* animator = GetComponent<UI::Animator>();
    _Animator = Engine::Ref<UI::Animator>(animator);
    // The fade drives the alpha itself when UseAnimator is off, so the animator is removed.
    if (animator && !UseAnimator) {
        Engine::Destroy(animator);
    }
    UI::CanvasGroup* group = GetComponent<UI::CanvasGroup>();
    _CanvasGroup = Engine::Ref<UI::CanvasGroup>(group);
    if (group && !UseAnimator) {
        // SetState calls this before it changes _IsShowing, so a first show starts from alpha 0
        // and has something to fade.
        group->SetAlpha(_IsShowing ? 1.0f : 0.0f);
    }
}

void CoreViewBehavior::SetState(bool aShow)
{
    if (aShow == _IsShowing) {
        return;
    }
    // A view without a canvas group comes through here on every state change, as the reference
    // stays empty.
    if (!_CanvasGroup) {
        Initialize();
    }
    _IsShowing = aShow;
    // Activation comes before the IsActiveAndEnabled test below; an inactive object would fail it
    // and get no fade.
    if (aShow && GetGameObject()) {
        GetGameObject()->SetActive(true);
    }
    UI::Animator* animator = _Animator.Get();
    if (UseAnimator && animator && !animator->IsDestroying()) {
        animator->SetBool(SHOW_PARAMETER, aShow);
        // The animator path switches input at once in both directions, whereas a fade that shows
        // the view enables it only at the end.
        if (UI::CanvasGroup* group = _CanvasGroup.Get()) {
            group->SetInteractable(aShow);
            group->SetBlocksRaycasts(aShow);
        }
    } else if (IsActiveAndEnabled()) {
        // Stops a running fade, so two routines never write the alpha against each other.
        StopCoroutine(FADE_ROUTINE);
        StartCoroutine(FADE_ROUTINE, Fade(_FadeDuration));
    }
    if (OnStateUpdate) {
        OnStateUpdate(aShow);
    }
}

Engine::Routine CoreViewBehavior::Fade(float aDuration)
{
    UI::CanvasGroup* group = _CanvasGroup.Get();
    if (!group) {
        co_return;
    }
    const bool showing = _IsShowing;
    // Input goes off before a hide begins, so a view that is fading out takes no more clicks.
    if (!showing) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    // Starts from the present alpha: a show that interrupts a hide at 0.4 goes from 0.4 to 1
    // without a jump, over the full duration.
    const float start = group->GetAlpha();
    const float end = showing ? 1.0f : 0.0f;
    // A negative argument selects the configured duration; zero skips the loop and sets the final
    // alpha at once.
    const float duration = aDuration >= 0.0f ? aDuration : _FadeDuration;
    float time = 0.0f;
    while (time < duration) {
        group->SetAlpha(SmoothStep(start, end, time / duration));
        co_await Engine::WaitForNextFrame{};
        // The group may have been destroyed during the wait, so it is checked before each further
        // use.
        if (!_CanvasGroup) {
            co_return;
        }
        time += Engine::Time::GetDeltaTime();
    }
    group->SetAlpha(end);
    if (showing) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    } else {
        GetGameObject()->SetActive(false);
        // Only a hide reports its end from here; a fade that shows the view finishes without the
        // callback.
        OnAnimationEnd();
    }
}

void CoreViewBehavior::OnAnimationEnd()
{
    // A copy: the owner may drop its callbacks while handling the end.
    const auto completed = OnAnimationCompleted;
    // True means the owner has dealt with the end, and nothing below may touch the view. Without a
    // callback, or when it returns false, a hidden view is destroyed or deactivated according to
    // _DestroyOnClose.
    if (completed && completed(_IsShowing)) {
        return;
    }
    if (_IsShowing) {
        return;
    }
    if (_DestroyOnClose) {
        Engine::Destroy(GetGameObject());
    } else if (GetGameObject()) {
        GetGameObject()->SetActive(false);
    }
}

void CoreViewBehavior::OnAnimationEvent(const UI::AnimationEvent& aEvent)
{
    if (aEvent.function == "OnAnimationEnd") {
        OnAnimationEnd();
    }
}

void CoreViewBehavior::RegisterComponentTypes()
{
    // Each CoreViewMediator constructor calls this, so the flag keeps the types from being
    // registered again.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    UI::RegisterComponents();
    Engine::ComponentRegistry::Register<CoreViewBehavior>("CoreViewBehavior");
    Engine::ComponentRegistry::Register<BaseViewBehavior>("BaseViewBehavior");
}

void CoreViewBehavior::DescribeProperties(Engine::PropertyTable<CoreViewBehavior> aTable)
{
    aTable.Field("UseAnimator", &CoreViewBehavior::UseAnimator)
        .Field("_FadeDuration", &CoreViewBehavior::_FadeDuration)
        .Field("DestroyOnClose", &CoreViewBehavior::_DestroyOnClose)
        .Field("SegmentFolder", &CoreViewBehavior::SegmentFolder)
        .Reference("BackgroundImage", &CoreViewBehavior::BackgroundImage);
}
