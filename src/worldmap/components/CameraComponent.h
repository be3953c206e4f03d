#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <glm/vec3.hpp>

class InputController;
namespace Input {
class GestureRecognizer;
}
namespace Render {
class Camera;
class TiltShiftEffect;
} // namespace Render

namespace WorldMapView {

// On the world-map rig's root: flies the rig to a camera position with a
// quartic ease (on the physics clock), steers the rig's camera towards the
// look target after every other update, and lets a pinch move the look
// target between the area's zoomed-out and zoomed-in points.
class CameraComponent : public Engine::ComponentT<CameraComponent> {
public:
    static constexpr const char* MAIN_CAMERA_NAME = "World Map Main Camera";
    static constexpr const char* LOOK_TARGET_NAME = "Look Target";

    Engine::Event<> OnMoveToComplete;
    Engine::Event<> OnReInit;

    Engine::Ref<Render::TiltShiftEffect> tiltShift;
    Engine::Ref<Render::Camera> mainCamera;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::GameObject> targetZoomOut;
    Engine::Ref<Engine::GameObject> targetZoomIn;
    glm::vec3 targetLookPos{0.0f};
    glm::vec3 targetLookRot{0.0f};
    glm::vec3 targetCamPos{0.0f};
    glm::vec3 targetCamRot{0.0f};
    bool updateTargets = false;
    float zoomPercent = 0.0f;
    float startScaleMultiplier = 0.0f;
    bool lookAt = true;
    float targetLerpSpeed = 0.2f;
    float transitionTime = 1.0f;
    float orgFOV = 27.0f;
    bool reInitCameras = false;

    ~CameraComponent() override;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // A new flight replaces the running one and starts where the rig is.
    void MoveTo(Engine::GameObject* aTarget);
    Engine::Routine DoMoveTo(Engine::Ref<Engine::GameObject> aTarget, float aDuration);
    bool IsMoving() const { return _flight.IsRunning(); }

    // aImmediate: the look target jumps to aLookTarget at once.
    void SetTargets(Engine::GameObject* aLookTarget, Engine::GameObject* aZoomTarget, bool aImmediate);
    void TiltShiftOn();
    void TiltShiftOff();
    void SetPosition(float aX, float aY, float aZ);
    void SetRotation(float aX, float aY, float aZ, float aW);

    void OnScaleHandler(Input::GestureRecognizer* aGesture);

    // The quartic ease-in-out of a flight of aDuration at aElapsed seconds.
    static float Ease(float aElapsed, float aDuration);

private:
    // The rig's parts once it first ran; safe to call again.
    void FindParts();

    Engine::Coroutine _flight;
    Engine::Ref<InputController> _controller;
};

} // namespace WorldMapView
