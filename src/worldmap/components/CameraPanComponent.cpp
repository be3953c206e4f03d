/*
 * Slides the view with a drag and brings it home afterwards. OnPanHandler only gathers movement;
 * Update, once per frame, turns it into idealPos, applies the limits and eases the transform
 * towards it. The glide home works through the same path: ResetCameraPosition sets idealPos to the
 * parent's position and waits while Update does the travelling. Code that places the view directly
 * must therefore set idealPos too, or the next Update moves it away again.
 */
#include "src/worldmap/components/CameraPanComponent.h"

#include "src/toolkit/camera/EaseTowards.h"
#include "src/toolkit/input/InputController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <sstream>

namespace WorldMapView {

namespace {

Delegate<Input::GestureRecognizer*> PanDelegate(CameraPanComponent* aTarget)
{
    return Delegate<Input::GestureRecognizer*>::Bind(aTarget, &CameraPanComponent::OnPanHandler);
}

bool OverOverlay(const Input::GestureRecognizer& aGesture)
{
    return UI::EventSystem::IsPointOverGameObject({aGesture.GetFocusX(), aGesture.GetFocusY()});
}

} // namespace

void CameraPanComponent::Awake()
{
    cachedTransform = Engine::Ref<Engine::GameObject>(GetGameObject());
    Engine::Transform* parent = GetTransform()->GetParent();
    // Without a parent there is no pan centre, and Update then skips the distance limit.
    panFrom = Engine::Ref<Engine::GameObject>(parent ? parent->GetGameObject() : nullptr);
}

void CameraPanComponent::OnEnable()
{
    // Only the first enabling takes the goal from the current position; later ones keep the goal
    // as it was.
    if (!_started) {
        _started = true;
        idealPos = lastIdealPos = GetTransform()->GetPosition();
    }
    InputController* controller = Engine::GameObject::FindObjectOfType<InputController>();
    if (!controller) {
        Engine::Log::Warning("No drag recognizer found on " + GetGameObject()->GetName() +
                             ". Disabling Camera Pan Component.");
        // _controller is still empty on this path, which OnDisable allows for.
        SetEnabled(false);
        return;
    }
    controller->OnPan.Add(PanDelegate(this));
    _controller = Engine::Ref<InputController>(controller);
}

void CameraPanComponent::OnDisable()
{
    if (InputController* controller = _controller.Get()) {
        controller->OnPan.Remove(PanDelegate(this));
    }
    _controller = {};
}

void CameraPanComponent::Reset()
{
    Engine::Transform* self = GetTransform();
    const float y = self->GetPosition().y;
    // A view at height 10 may move between 9.95 and 10.05. The band starts as 0 to 0, which would
    // hold the view at height 0, so it has to be set before panning makes sense.
    clampY = {y - 0.05f, y + 0.05f};
    if (Engine::Transform* parent = self->GetParent()) {
        idealPos = parent->GetPosition();
        panFrom = Engine::Ref<Engine::GameObject>(parent->GetGameObject());
    }
}

void CameraPanComponent::SetPanFrom(Engine::GameObject* aObject)
{
    panFrom = Engine::Ref<Engine::GameObject>(aObject);
}

void CameraPanComponent::ResetToPosition(float aX, float aY, float aZ)
{
    // Only the goal changes; Update travels there and still applies its limits.
    idealPos = {aX, aY, aZ};
}

glm::vec3 CameraPanComponent::ConstrainToMoveArea(const glm::vec3& aPoint) const
{
    return {aPoint.x, std::clamp(aPoint.y, clampY.x, clampY.y), aPoint.z};
}

void CameraPanComponent::OnPanHandler(Input::GestureRecognizer* aGesture)
{
    if (!aGesture) {
        return;
    }
    PanGesture = aGesture;
    const auto state = aGesture->GetState();
    if (state == Input::GestureRecognizerState::Began || state == Input::GestureRecognizerState::Executing) {
        // Added up because several reports can arrive between two frames; Update consumes the sum
        // and clears it.
        _pendingMove += glm::vec2(aGesture->GetDeltaX(), aGesture->GetDeltaY());
    }
    // The end of a drag passes even over an overlay, since otherwise the glide home would not
    // start.
    if (state != Input::GestureRecognizerState::Ended && OverOverlay(*aGesture)) {
        return;
    }
    if (state == Input::GestureRecognizerState::Ended) {
        _pendingMove = glm::vec2(0.0f);
        resetPositionRoutine = StartCoroutine(ResetCameraPosition());
        _glideStarted = true;
    } else if (state == Input::GestureRecognizerState::Began && _glideStarted) {
        // A new drag replaces the glide. The glide may have been cut off while the colliders were
        // disabled, so they are enabled again here.
        StopCoroutine(resetPositionRoutine);
        SetRigCollidersEnabled(true);
    }
}

void CameraPanComponent::Update()
{
    Engine::Transform* self = GetTransform();
    if (PanGesture && canPan) {
        const glm::vec2 move = _pendingMove;
        if (move != glm::vec2(0.0f)) {
            // The view moves against the finger: with sensitivity 0.1, a movement of (10, 0) and
            // right along x, step is (1, 0, 0) and idealPos.x drops by 1. Listeners receive step,
            // not the negated change.
            const glm::vec3 step = sensitivity * (move.x * self->GetRight() + move.y * self->GetUp());
            idealPos -= step;
            OnPan.Invoke(this, step);
        }
    }
    // Cleared even when panning is disabled, so movement made meanwhile does not cause a jump
    // later.
    _pendingMove = glm::vec2(0.0f);
    idealPos.y = std::clamp(idealPos.y, clampY.x, clampY.y);
    if (panFrom) {
        const glm::vec3 centre = panFrom->GetTransform()->GetPosition();
        const glm::vec2 away(idealPos.x - centre.x, idealPos.z - centre.z);
        if (glm::length(away) > maxDistance) {
            // A goal beyond the limit is dropped whole, not moved to the edge. With a limit of 25,
            // going from 24.5 to 25.5 leaves it at 24.5.
            idealPos = lastIdealPos;
        }
    }
    glm::vec3 position = self->GetPosition();
    if (smoothSpeed > 0.0f) {
        // A frame of 0.02 s at speed 10 gives a factor of 0.2; the clamp keeps a long frame from
        // giving more than 1.
        position = EaseTowards(position, idealPos, std::clamp(Engine::Time::GetDeltaTime() * smoothSpeed, 0.0f, 1.0f));
    } else {
        position = idealPos;
    }
    self->SetPosition(position);
    // Stored after the limits, as the fallback for the next frame.
    lastIdealPos = idealPos;
    lastPosition = position;
}

Engine::Routine CameraPanComponent::ResetCameraPosition()
{
    co_await Engine::WaitForSeconds{resetDelay};
    // With the colliders off, a blocker on the way home does not trigger OnCollisionEnter, which
    // would replace the goal.
    SetRigCollidersEnabled(false);
    if (Engine::Transform* parent = GetTransform()->GetParent()) {
        idealPos = parent->GetPosition();
    }
    // Nothing moves here: the loop waits for Update to bring the view within 0.1 of the goal.
    while (glm::distance(GetTransform()->GetPosition(), idealPos) > 0.1f) {
        co_await Engine::WaitForEndOfFrame{};
    }
    SetRigCollidersEnabled(true);
}

void CameraPanComponent::SetRigCollidersEnabled(bool aEnabled)
{
    Engine::Transform* parent = GetTransform()->GetParent();
    Engine::GameObject* rig = parent ? parent->GetGameObject() : GetGameObject();
    for (Physics::BoxCollider* collider : rig->GetComponentsInChildren<Physics::BoxCollider>(true)) {
        collider->SetEnabled(aEnabled);
    }
}

void CameraPanComponent::OnCollisionEnter(const Physics::Collision& aCollision)
{
    // The collider is tested first because the name check dereferences it, and the contact list
    // must not be empty for front() below.
    if (!aCollision.collider || aCollision.collider->GetGameObject()->GetName() != CAMERA_BLOCKER ||
        aCollision.contacts.empty()) {
        return;
    }
    colliding = true;
    Engine::Transform* self = GetTransform();
    const glm::vec3 contact = aCollision.contacts.front().point;
    const glm::vec3 towards = contact - self->GetPosition();
    glm::vec3 normal(0.0f);
    Physics::RaycastHit hit;
    // The length test keeps a zero vector away from normalize. If the ray hits nothing, normal
    // stays zero and the view is put on the contact point itself.
    if (glm::length(towards) > 0.0f && Physics::Raycast({self->GetPosition(), glm::normalize(towards)}, hit)) {
        std::ostringstream line;
        line << "Point of contact: (" << hit.point.x << ", " << hit.point.y << ", " << hit.point.z << ")";
        Engine::Log::Info(line.str());
        normal = hit.normal;
    }
    self->SetPosition(contact + normal);
    // The goal moves along with the view; otherwise Update would ease it back into the blocker.
    idealPos = contact + normal;
}

void CameraPanComponent::OnCollisionExit(const Physics::Collision& aCollision)
{
    // A blocker removed while touched ends its contact without a name.
    if (!aCollision.collider || aCollision.collider->GetGameObject()->GetName() == CAMERA_BLOCKER) {
        colliding = false;
    }
}

glm::vec3 CameraPanComponent::GetPanOffset() const
{
    return panFrom ? GetTransform()->GetPosition() - panFrom->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

} // namespace WorldMapView
