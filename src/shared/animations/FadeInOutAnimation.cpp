/*
 * Fades a CanvasGroup on the same object after an optional delay. FadeIn and FadeOut only store
 * the parameters through Begin, and Update does the work frame by frame. A request made before
 * Start has found the group waits, because Update does not advance the timer without one.
 */
#include "src/shared/animations/FadeInOutAnimation.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

void FadeInOutAnimation::Start()
{
    _canvasGroup = Engine::Ref<UI::CanvasGroup>(GetComponent<UI::CanvasGroup>());
}

void FadeInOutAnimation::FadeIn(float aDelay)
{
    Begin(aDelay, 0.0f, 1.0f, _fadeInDuration);
}

void FadeInOutAnimation::FadeOut(float aDelay)
{
    Begin(aDelay, 1.0f, 0.0f, _fadeOutDuration);
}

// Replaces any fade in progress; the new one begins from aStart, not from the group's current
// alpha.
void FadeInOutAnimation::Begin(float aDelay, float aStart, float aTarget, float aDuration)
{
    _delay = aDelay;
    _timer = 0.0f;
    _startAlpha = aStart;
    _targetAlpha = aTarget;
    _duration = aDuration;
    _running = true;
}

void FadeInOutAnimation::Update()
{
    UI::CanvasGroup* group = _canvasGroup.Get();
    // A group already at the target is left as it is.
    if (!_running || !group || group->GetAlpha() == _targetAlpha) {
        return;
    }
    _timer += Engine::Time::GetDeltaTime();
    // The alpha is not touched during the delay, so the start value does not show early.
    if (_timer <= _delay) {
        return;
    }
    const float elapsed = _timer - _delay;
    if (elapsed < _duration) {
        // Halfway through a fade out this gives 1 + 0.5 * (0 - 1) = 0.5. A duration of 0 never
        // gets here, so there is no division by zero.
        group->SetAlpha(std::clamp(_startAlpha + elapsed / _duration * (_targetAlpha - _startAlpha), 0.0f, 1.0f));
        return;
    }
    group->SetAlpha(_targetAlpha);
    _running = false;
}

void FadeInOutAnimation::DescribeProperties(Engine::PropertyTable<FadeInOutAnimation> aTable)
{
    aTable.Field("_fadeInDuration", &FadeInOutAnimation::GetFadeInDuration, &FadeInOutAnimation::SetFadeInDuration)
        .Field("_fadeOutDuration", &FadeInOutAnimation::GetFadeOutDuration, &FadeInOutAnimation::SetFadeOutDuration)
        .InternalReference("_canvasGroup", &FadeInOutAnimation::_canvasGroup);
}
