/*
 * Start works out the hint's lifetime and Play waits it out, with isRunning telling Play whether
 * OnDisable came first.
 */
#include "src/shared/instore/TouchAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Waits.h"
#include "platform/ui/Animator.h"

void TouchAnimation::DescribeProperties(Engine::PropertyTable<TouchAnimation> aTable)
{
    aTable.Field("animationWidth", &TouchAnimation::animationWidth)
        .Field("animationHeight", &TouchAnimation::animationHeight)
        .Field("delay", &TouchAnimation::delay);
}

void TouchAnimation::Start()
{
    animationTime = 0.0f;
    // A clip of 2 s with the default delay of -0.5 gives 1.5 s, so the hint goes before the clip
    // ends. Without an animator the time is 0.
    if (const auto* animator = GetComponent<UI::Animator>())
        animationTime = animator->GetCurrentStateInfo().length + delay;
    isRunning = true;
    StartCoroutine(Play());
}

Engine::Routine TouchAnimation::Play()
{
    co_await Engine::WaitForSeconds{animationTime};
    if (!isRunning)
        co_return;
    // Cleared before the callback and the destruction, so the hint already counts as finished when
    // they run.
    isRunning = false;
    if (OnAnimationDestroyed)
        OnAnimationDestroyed();
    Engine::Destroy(GetGameObject());
}

void TouchAnimation::OnDisable()
{
    isRunning = false;
    // Destroying the object can itself disable the component; the test avoids a second request.
    if (!IsDestroying())
        Engine::Destroy(GetGameObject());
}
