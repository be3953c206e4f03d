/*
 * Stores the pose found at Start for Reset to restore; MoveTo changes only the live transform.
 */
#include "src/worldmap/components/PlayerComponent.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace WorldMapView {

void PlayerComponent::Start()
{
    startPosition = GetTransform()->GetPosition();
    startRotation = GetTransform()->GetRotation();
}

// Before Start has run this would move the object to the header's defaults, the origin without
// rotation.
void PlayerComponent::Reset()
{
    GetTransform()->SetPositionAndRotation(startPosition, startRotation);
}

void PlayerComponent::MoveTo(const glm::vec3& aPosition, const glm::quat& aRotation)
{
    GetTransform()->SetPositionAndRotation(aPosition, aRotation);
}

void PlayerComponent::OnApplicationShown(bool aShown)
{
    Engine::Time::SetTimeScale(aShown ? 1.0f : 0.0f);
}

} // namespace WorldMapView
