#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collision.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

class InputController;
namespace Input {
class GestureRecognizer;
}

namespace WorldMapView {

// On the rig's "Pan Container": one finger slides the view within
// maxDistance (horizontally) of the rig's root, its height held within 0.05
// of the height at the last reset; after the finger lifts the view glides
// back. Touching a "Camera Blocker" puts it one unit off the blocker.
class CameraPanComponent : public Engine::ComponentT<CameraPanComponent>, public Physics::CollisionListener {
public:
    static constexpr const char* CAMERA_BLOCKER = "Camera Blocker";

    Engine::Ref<Engine::GameObject> cachedTransform;
    float sensitivity = 0.1f;
    float smoothSpeed = 10.0f;
    float resetDelay = 1.0f;
    float maxDistance = 25.0f;
    bool canPan = true;
    glm::vec3 idealPos{0.0f};
    glm::vec3 lastIdealPos{0.0f};
    // The movement applied (sender, movement).
    Engine::Event<CameraPanComponent*, glm::vec3> OnPan;
    glm::vec2 clampX{0.0f};
    glm::vec2 clampY{0.0f};
    glm::vec2 clampZ{0.0f};
    Engine::Ref<Engine::GameObject> panFrom;
    Engine::Coroutine resetPositionRoutine;
    glm::vec3 lastPosition{0.0f};
    bool colliding = false;
    Input::GestureRecognizer* PanGesture = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void EnablePanning() { canPan = true; }
    void DisablePanning() { canPan = false; }
    void Reset();
    void SetPanFrom(Engine::GameObject* aObject);
    void ResetToPosition(float aX, float aY, float aZ);
    glm::vec3 ConstrainToMoveArea(const glm::vec3& aPoint) const;

    void OnPanHandler(Input::GestureRecognizer* aGesture);
    Engine::Routine ResetCameraPosition();

    void OnCollisionEnter(const Physics::Collision& aCollision) override;
    void OnCollisionExit(const Physics::Collision& aCollision) override;

    // The view's offset from the pan centre.
    glm::vec3 GetPanOffset() const;

private:
    void SetRigCollidersEnabled(bool aEnabled);

    bool _started = false;
    Engine::Ref<InputController> _controller;
    bool _glideStarted = false;
    // Movement reported since the last frame: a finger that rests adds none.
    glm::vec2 _pendingMove{0.0f};
};

} // namespace WorldMapView
