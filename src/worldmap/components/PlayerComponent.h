#pragma once

#include "platform/engine/ComponentT.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace WorldMapView {

// The world map's "Player": remembers the pose it started with, so that
// each city load and each segment scene puts it back.
class PlayerComponent : public Engine::ComponentT<PlayerComponent> {
public:
    glm::vec3 startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Start() override;

    void Reset();
    void MoveTo(const glm::vec3& aPosition, const glm::quat& aRotation);
    // Game time stops while the app is hidden.
    void OnApplicationShown(bool aShown);
};

} // namespace WorldMapView
