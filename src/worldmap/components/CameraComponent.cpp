/*
 * Flies the camera rig from place to place and keeps its camera aimed. Start finds the parts,
 * creates the look target and subscribes to pinches, so it has to run before the aiming in
 * LateUpdate can work. MoveTo runs DoMoveTo as a coroutine that writes the rig's pose step by
 * step, while LateUpdate moves the look target towards a point between targetZoomOut and
 * targetZoomIn. That point depends on zoomPercent, which pinches change and which MoveTo and
 * SetTargets put back to 0.
 */
#include "src/worldmap/components/CameraComponent.h"

#include "src/worldmap/components/CameraPanComponent.h"

#include "src/toolkit/camera/EaseTowards.h"
#include "src/toolkit/input/InputController.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/Object.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "platform/render/Camera.h"
#include "platform/render/TiltShiftEffect.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace WorldMapView {

namespace {

float Clamp01(float aValue)
{
    return std::clamp(aValue, 0.0f, 1.0f);
}

// Angular interpolation the shorter way round, in degrees.
float LerpAngle(float aFrom, float aTo, float aT)
{
    // From 350 to 0 degrees the difference is -350, which becomes +10 below, so half way gives 355
    // instead of 175.
    float delta = std::fmod(aTo - aFrom, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return aFrom + delta * Clamp01(aT);
}

glm::quat Nlerp(const glm::quat& aFrom, const glm::quat& aTo, float aT)
{
    // A quaternion and its negative stand for the same rotation. Flipping the sign when the dot
    // product is negative makes the blend take the shorter arc, and normalizing restores the unit
    // length that a linear blend loses.
    const glm::quat to = glm::dot(aFrom, aTo) < 0.0f ? -aTo : aTo;
    return glm::normalize(aFrom * (1.0f - aT) + to * aT);
}

Delegate<Input::GestureRecognizer*> ScaleDelegate(CameraComponent* aTarget)
{
    // Start and OnDestroy both build their delegate here, so the removal names the same target and
    // method as the registration.
    return Delegate<Input::GestureRecognizer*>::Bind(aTarget, &CameraComponent::OnScaleHandler);
}

} // namespace

CameraComponent::~CameraComponent() = default;

float CameraComponent::Ease(float aElapsed, float aDuration)
{
    // A flight without duration counts as finished, which also avoids a division by zero.
    if (aDuration <= 0.0f) {
        return 1.0f;
    }
    // u runs from 0 to 2 over the flight, with the halves joined at 1. For a duration of 1,
    // elapsed 0.25 gives u = 0.5 and 0.03125, and elapsed 0.75 gives v = -0.5 and 0.96875. Past
    // the duration the curve sinks again, so it must not be relied on for the end position.
    const float u = (aElapsed / aDuration) / 0.5f;
    if (u < 1.0f) {
        return u * u * u * u / 2.0f;
    }
    const float v = u - 2.0f;
    return 1.0f - v * v * v * v / 2.0f;
}

void CameraComponent::FindParts()
{
    // Only empty references are looked up, so parts that were assigned beforehand are kept.
    if (!tiltShift) {
        tiltShift = Engine::Ref<Render::TiltShiftEffect>(GetComponentInChildren<Render::TiltShiftEffect>(true));
    }
    if (!mainCamera) {
        if (Engine::Transform* camera =
                TransformFindRecursiveExtension::FindRecursive(GetTransform(), MAIN_CAMERA_NAME)) {
            mainCamera = Engine::Ref<Render::Camera>(camera->GetGameObject()->GetComponent<Render::Camera>());
        }
    }
}

void CameraComponent::Start()
{
    // Has to come first: switching off the tilt shift and setting the field of view act only on
    // parts already found.
    FindParts();
    TiltShiftOff();
    if (mainCamera) {
        mainCamera->SetFieldOfView(orgFOV);
    }
    // This component owns the look target and destroys it in OnDestroy.
    target = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create(LOOK_TARGET_NAME));
    if (InputController* controller = Engine::GameObject::FindObjectOfType<InputController>()) {
        controller->OnScale.Add(ScaleDelegate(this));
        _controller = Engine::Ref<InputController>(controller);
    }
}

void CameraComponent::OnDestroy()
{
    // The controller outlives the rig in tests; a dangling listener would be
    // called after the rig is gone.
    if (InputController* controller = _controller.Get()) {
        controller->OnScale.Remove(ScaleDelegate(this));
    }
    if (target) {
        Engine::Destroy(target.Get());
    }
}

void CameraComponent::MoveTo(Engine::GameObject* aTarget)
{
    zoomPercent = 0.0f;
    if (_flight.IsRunning()) {
        StopCoroutine(_flight);
    }
    // A null target serves as a cancel: the running flight has been stopped, the rig stays where
    // it is and OnMoveToComplete is not raised.
    if (!aTarget) {
        return;
    }
    _flight = StartCoroutine(DoMoveTo(Engine::Ref<Engine::GameObject>(aTarget), transitionTime));
}

// Blends from the poses captured at the start to the target's pose, one physics step at a time,
// then sets the final pose exactly. With a duration of 0 or less the loop is skipped and the rig
// jumps there at once. The target is held in a Ref because it can disappear while the coroutine
// waits.
Engine::Routine CameraComponent::DoMoveTo(Engine::Ref<Engine::GameObject> aTarget, float aDuration)
{
    Engine::Transform* rig = GetTransform();
    FindParts();
    const glm::vec3 startPosition = rig->GetPosition();
    const glm::quat startRotation = rig->GetRotation();
    Engine::Transform* camera = mainCamera ? mainCamera->GetTransform() : nullptr;
    const glm::vec3 cameraPosition = camera ? camera->GetLocalPosition() : glm::vec3(0.0f);
    const glm::vec3 cameraAngles = camera ? camera->GetLocalEulerAngles() : glm::vec3(0.0f);
    const float startFieldOfView = mainCamera ? mainCamera->GetFieldOfView() : orgFOV;
    const float targetScaleZ = aTarget ? aTarget->GetTransform()->GetLocalScale().z : 0.0f;
    // The target's local z scale doubles as a field of view when it is above 5; an ordinary scale
    // of 1 leaves the lens alone. Starting at 27 with a z scale of 40, the half-way value is 33.5.
    const bool animateFieldOfView = targetScaleZ > 5.0f;
    CameraPanComponent* pan = GetComponentInChildren<CameraPanComponent>(true);
    Engine::Ref<CameraPanComponent> panRef(pan);

    float elapsed = 0.0f;
    while (elapsed < aDuration) {
        // A target lost during the wait ends the flight where it is, without the completion event.
        if (!aTarget) {
            co_return;
        }
        elapsed += Engine::Time::GetFixedDeltaTime();
        const float e = Ease(elapsed, aDuration);
        const float clamped = Clamp01(e);
        // Read again at each step, so the flight follows a target that moves.
        Engine::Transform* goal = aTarget->GetTransform();
        rig->SetPosition(startPosition + (goal->GetPosition() - startPosition) * clamped);
        rig->SetRotation(Nlerp(startRotation, goal->GetRotation(), clamped));
        if (camera && mainCamera) {
            // The camera's own offset and tilt shrink to zero during the flight, so in the end the
            // rig's pose alone decides the view.
            camera->SetLocalPosition(cameraPosition * (1.0f - clamped));
            camera->SetLocalEulerAngles({LerpAngle(cameraAngles.x, 0.0f, e), LerpAngle(cameraAngles.y, 0.0f, e),
                                         LerpAngle(cameraAngles.z, 0.0f, e)});
            if (animateFieldOfView) {
                mainCamera->SetFieldOfView(startFieldOfView + (targetScaleZ - startFieldOfView) * clamped);
            }
        }
        // The rig has just moved, so the pan component's goal and height band are stale. Without
        // this call its Update would pull the view back towards the old place.
        if (panRef) {
            panRef->Reset();
        }
        co_await Engine::WaitForFixedUpdate{};
    }
    if (!aTarget) {
        co_return;
    }
    Engine::Transform* goal = aTarget->GetTransform();
    // The last step can overshoot the duration and leave the ease just short of 1, so the exact
    // pose is set here.
    rig->SetPositionAndRotation(goal->GetPosition(), goal->GetRotation());
    // LateUpdate writes these stored values back to the rig while updateTargets is set, so they
    // must match where the flight ended.
    targetCamPos = goal->GetPosition();
    targetCamRot = goal->GetEulerAngles();
    if (camera && mainCamera) {
        camera->SetLocalPosition(glm::vec3(0.0f));
        camera->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    // Raised last, so listeners find the rig already at its goal.
    OnMoveToComplete.Invoke();
}

void CameraComponent::SetTargets(Engine::GameObject* aLookTarget, Engine::GameObject* aZoomTarget, bool aImmediate)
{
    // Without aImmediate the look target stays where it is and LateUpdate eases it over. Before
    // Start there is no look target to move.
    if (aLookTarget && aImmediate && target) {
        target->GetTransform()->SetPosition(aLookTarget->GetTransform()->GetPosition());
    }
    targetZoomOut = Engine::Ref<Engine::GameObject>(aLookTarget);
    targetZoomIn = Engine::Ref<Engine::GameObject>(aZoomTarget);
    zoomPercent = 0.0f;
    if (aLookTarget) {
        targetLookPos = aLookTarget->GetTransform()->GetPosition();
        targetLookRot = aLookTarget->GetTransform()->GetEulerAngles();
    }
}

void CameraComponent::LateUpdate()
{
    if (reInitCameras) {
        // Cleared before the event, so a listener that sets the flag again gets another round in
        // the next update.
        reInitCameras = false;
        OnReInit.Invoke();
    }
    Engine::Transform* camera = mainCamera ? mainCamera->GetTransform() : nullptr;
    // In this mode the stored positions and angles drive the objects, and both the zoom and the
    // eased look target are bypassed.
    if (updateTargets) {
        if (targetZoomOut) {
            targetZoomOut->GetTransform()->SetPosition(targetLookPos);
            targetZoomOut->GetTransform()->SetEulerAngles(targetLookRot);
        }
        GetTransform()->SetPosition(targetCamPos);
        GetTransform()->SetEulerAngles(targetCamRot);
        if (camera) {
            camera->LookAt(targetLookPos);
        }
        return;
    }
    if (!targetZoomOut || !targetZoomIn || !target) {
        return;
    }
    const glm::vec3 from = targetZoomOut->GetTransform()->GetPosition();
    // A zoomPercent of 0 looks at the zoomed-out point, 1 at the zoomed-in point, and 0.25 a
    // quarter of the way between them.
    const glm::vec3 desired = from + (targetZoomIn->GetTransform()->GetPosition() - from) * Clamp01(zoomPercent);
    Engine::Transform* look = target->GetTransform();
    look->SetPosition(EaseTowards(look->GetPosition(), desired, Clamp01(targetLerpSpeed)));
    if (lookAt && camera) {
        camera->LookAt(look->GetPosition(), Engine::Axis::Up);
    }
}

void CameraComponent::TiltShiftOn()
{
    if (tiltShift) {
        tiltShift->SetEnabled(true);
    }
}

void CameraComponent::TiltShiftOff()
{
    if (tiltShift) {
        tiltShift->SetEnabled(false);
    }
}

void CameraComponent::SetPosition(float aX, float aY, float aZ)
{
    GetTransform()->SetPosition({aX, aY, aZ});
}

void CameraComponent::SetRotation(float aX, float aY, float aZ, float aW)
{
    // The glm constructor takes w first, unlike this method's parameter order.
    GetTransform()->SetRotation(glm::quat(aW, aX, aY, aZ));
}

void CameraComponent::OnScaleHandler(Input::GestureRecognizer* aGesture)
{
    // The cast also yields null for a null gesture, so one test covers both cases.
    auto* scale = dynamic_cast<Input::ScaleGestureRecognizer*>(aGesture);
    if (!scale) {
        return;
    }
    switch (scale->GetState()) {
    case Input::GestureRecognizerState::Began:
        startScaleMultiplier = scale->GetScaleMultiplier();
        break;
    case Input::GestureRecognizerState::Executing:
        // The change is measured against the multiplier stored at Began, which stays fixed during
        // the pinch. With 1.0 stored, a report of 1.1 raises zoomPercent from 0.2 to 0.3; the
        // clamp keeps it between 0 and 1.
        zoomPercent = Clamp01(zoomPercent - (startScaleMultiplier - scale->GetScaleMultiplier()));
        break;
    default:
        break;
    }
}

} // namespace WorldMapView
