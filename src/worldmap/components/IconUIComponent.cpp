/*
 * Flies an icon to a placeholder in the scene while scaling it down, and reads the canvas scale
 * for the icon's use. MoveToInfoPosition starts two independent coroutines of equal length, one
 * for position and one for scale, and both take their progress from Factor.
 */
#include "src/worldmap/components/IconUIComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

#include <algorithm>

namespace WorldMapView {

void IconUIComponent::Start()
{
    ReadScale();
}

void IconUIComponent::ReadScale()
{
    if (Engine::GameObject* canvas = Engine::GameObject::Find("Screen Space UI Canvas")) {
        scale = canvas->GetTransform()->GetLocalScale().x;
    }
}

void IconUIComponent::Show(int)
{
    GetGameObject()->SetActive(true);
}

void IconUIComponent::Hide()
{
    GetGameObject()->SetActive(false);
}

void IconUIComponent::SetPosition(Engine::GameObject*)
{
    // Zero means that no canvas scale has been read yet, for example because the canvas was not
    // found in Start, so the lookup is tried again.
    if (scale == 0.0f) {
        ReadScale();
    }
}

void IconUIComponent::MoveToInfoPosition()
{
    Engine::GameObject* placeholder = Engine::GameObject::Find(PLACEHOLDER_PATH);
    if (!placeholder) {
        return;
    }
    StartCoroutine(DoMoveTo(placeholder->GetTransform()->GetPosition(), FLIGHT_TIME, nullptr));
    StartCoroutine(DoScale(ICON_SCALE, FLIGHT_TIME, 0.0f));
}

double IconUIComponent::EaseInOut(double aTime, double aStart, double aChange, double aDuration)
{
    // Time is counted in half durations, so 1 is the midpoint. With a change of 1 over 1 second,
    // 0.25 s gives t = 0.5 and a result of 0.03125, and 0.75 s gives 0.96875.
    double t = aTime / (aDuration / 2.0);
    if (t < 1.0) {
        return aChange / 2.0 * t * t * t * t + aStart;
    }
    t -= 2.0;
    return -aChange / 2.0 * (t * t * t * t - 2.0) + aStart;
}

float IconUIComponent::Factor(float aElapsed, float aTime)
{
    const double eased = EaseInOut(static_cast<double>(aElapsed) / aTime, 0.0, 1.0, aTime);
    return static_cast<float>(std::clamp(eased, 0.0, 1.0));
}

Engine::Routine IconUIComponent::DoMoveTo(glm::vec3 aTarget, float aTime, Callback aCallback)
{
    Engine::Transform* transform = GetTransform();
    const glm::vec3 origin = transform->GetPosition();
    float elapsed = 0.0f;
    while (elapsed < aTime) {
        elapsed += Engine::Time::GetFixedDeltaTime();
        transform->SetPosition(origin + (aTarget - origin) * Factor(elapsed, aTime));
        co_await Engine::WaitForFixedUpdate{};
    }
    // The last step can overshoot aTime, where the curve has already turned down from 1, so the
    // exact target is set here.
    transform->SetPosition(aTarget);
    if (aCallback) {
        co_await Engine::WaitForSeconds{CALLBACK_WAIT};
        aCallback();
    }
}

Engine::Routine IconUIComponent::DoScale(float aScale, float aTime, float aDelay)
{
    if (aDelay > 0.0f) {
        co_await Engine::WaitForSeconds{aDelay};
    }
    Engine::Transform* transform = GetTransform();
    const glm::vec3 origin = transform->GetLocalScale();
    const glm::vec3 goal(aScale);
    float elapsed = 0.0f;
    while (elapsed < aTime) {
        elapsed += Engine::Time::GetFixedDeltaTime();
        transform->SetLocalScale(origin + (goal - origin) * Factor(elapsed, aTime));
        co_await Engine::WaitForFixedUpdate{};
    }
    transform->SetLocalScale(goal);
}

} // namespace WorldMapView
