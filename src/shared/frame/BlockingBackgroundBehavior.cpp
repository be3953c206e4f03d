/*
 * Shows or hides the home picture, at once or when a countdown run by OnUpdate ends. There is one
 * timer and one target state, so a new delayed request replaces a pending one.
 */
#include "src/shared/frame/BlockingBackgroundBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"

void BlockingBackgroundBehavior::OnUpdate()
{
    if (WaitTimer <= 0.0f) {
        return;
    }
    WaitTimer -= Engine::Time::GetDeltaTime();
    if (WaitTimer > 0.0f) {
        return;
    }
    // Back to exactly 0 so the state is applied once: 0.01 seconds left minus a 0.016 frame would
    // otherwise leave -0.006.
    WaitTimer = 0.0f;
    EnableHomeBackground(NewState);
}

void BlockingBackgroundBehavior::EnableHomeBackground(bool aEnable)
{
    if (Engine::GameObject* home = HomeBackground.Get()) {
        home->SetActive(aEnable);
    }
}

void BlockingBackgroundBehavior::DelayedEnableHomeBackground(bool aEnable, float aDelay)
{
    // Without a picture no countdown is started.
    if (!HomeBackground) {
        return;
    }
    NewState = aEnable;
    WaitTimer = aDelay;
}

void BlockingBackgroundBehavior::DescribeProperties(Engine::PropertyTable<BlockingBackgroundBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("HomeBackground", &BlockingBackgroundBehavior::HomeBackground)
        .Field("WaitTimer", &BlockingBackgroundBehavior::WaitTimer)
        .Field("NewState", &BlockingBackgroundBehavior::NewState);
}
