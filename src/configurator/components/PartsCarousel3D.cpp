/*
 * Lines up existing 3D objects under this component's own transform and slides that parent so that
 * the selected part comes to the front spot. A pan moves the parent directly and, on release,
 * picks a neighbour and a target; LateUpdate then eases towards _targetPosition. The same step
 * works out the alpha and screen anchor for UI that belongs to the selected part. Populate has to
 * come first, because the rest positions build on the start position it records.
 */
#include "src/configurator/components/PartsCarousel3D.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

void PartsCarousel3D::DescribeProperties(Engine::PropertyTable<PartsCarousel3D> aTable)
{
    aTable.Field("spacing", &PartsCarousel3D::spacing)
        .Field("orientation", &PartsCarousel3D::orientation)
        .Field("speed", &PartsCarousel3D::speed)
        .Field("swipeSensitivity", &PartsCarousel3D::swipeSensitivity)
        .Field("selectionSensitivity", &PartsCarousel3D::selectionSensitivity)
        .Field("uiAlphaSensitivity", &PartsCarousel3D::uiAlphaSensitivity)
        .Field("swipeAreaMin", &PartsCarousel3D::swipeAreaMin)
        .Field("swipeAreaMax", &PartsCarousel3D::swipeAreaMax)
        .Field("centerOffsetForUI", &PartsCarousel3D::centerOffsetForUI);
}

// Depth first, the object's own renderer before those of its children; null if the whole branch
// has none.
Render::MeshRenderer* PartsCarousel3D::FindRenderer(Engine::GameObject* aObject)
{
    if (!aObject) {
        return nullptr;
    }
    if (auto* own = aObject->GetComponent<Render::MeshRenderer>()) {
        return own;
    }
    Engine::Transform* transform = aObject->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        if (Render::MeshRenderer* found = FindRenderer(transform->GetChild(i)->GetGameObject())) {
            return found;
        }
    }
    return nullptr;
}

// The parent moves against the row. With spacing 2 and a direction of +x, index 3 puts it 6 units
// to the -x side of its start, which cancels the +6 that UpdatePosition gave part 3.
glm::vec3 PartsCarousel3D::RestPosition(int aIndex) const
{
    return _initialPosition - _dir * spacing * static_cast<float>(aIndex);
}

void PartsCarousel3D::Populate(const std::vector<Engine::GameObject*>& aParts, int aSelected)
{
    _parts.clear();
    Engine::Transform* self = GetTransform();
    for (Engine::GameObject* object : aParts) {
        if (!object) {
            continue;
        }
        auto entry = std::make_shared<BIKE_PART_3D>();
        entry->bikePart = Engine::Ref<Engine::GameObject>(object);
        // Read before the object is moved under this parent, as UpdatePosition works from the
        // original world position.
        entry->initPos = object->GetTransform()->GetPosition();
        entry->renderer = Engine::Ref<Render::MeshRenderer>(FindRenderer(object));
        object->GetTransform()->SetParent(self, true);
        _parts.push_back(entry);
    }
    _initialPosition = self->GetPosition();
    _selected = aSelected == -1 ? 0 : aSelected;
    // Forced, since the settings may equal the cached ones although the parts are new. The target
    // is set afterwards because RestPosition needs the _dir worked out here; a target left from
    // before would make LateUpdate slide the row away.
    UpdatePosition(true);
    _targetPosition = RestPosition(_selected);
}

void PartsCarousel3D::UpdatePosition(bool aForce)
{
    // Runs every frame, so the layout is redone only when one of these settings differs from its
    // cached copy.
    if (!aForce && orientation == _orientation && spacing == _spacing && centerOffsetForUI == _centerOffsetForUI) {
        return;
    }
    _orientation = orientation;
    _spacing = spacing;
    _centerOffsetForUI = centerOffsetForUI;
    const float radians = orientation * 3.14159265358979f / 180.0f;
    // An orientation of 0 degrees lays the row along +x, 90 degrees along -z.
    _dir = glm::vec3(std::cos(radians), 0.0f, -std::sin(radians));
    Engine::Transform* self = GetTransform();
    const glm::vec3 here = self->GetPosition();
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const auto& entry = static_cast<const BIKE_PART_3D&>(*_parts[i]);
        if (Engine::GameObject* object = entry.bikePart.Get()) {
            object->GetTransform()->SetLocalPosition(entry.initPos - here + _dir * spacing * static_cast<float>(i));
        }
    }
    self->SetPosition(RestPosition(_selected));
    const float width = static_cast<float>(Engine::Screen::GetWidth());
    const float height = static_cast<float>(Engine::Screen::GetHeight());
    // Turns screen fractions into pixels as x, y, width, height: 0.1 to 0.9 on a width of 1000
    // gives x 100 and width 800.
    _swipeArea = {swipeAreaMin.x * width, swipeAreaMin.y * height, (swipeAreaMax.x - swipeAreaMin.x) * width,
                  (swipeAreaMax.y - swipeAreaMin.y) * height};
}

// Stops at the first part but still reports the selection, so listeners have to accept the same
// index twice. AdvanceRight does likewise at the last part.
void PartsCarousel3D::AdvanceLeft()
{
    if (_selected > 0) {
        --_selected;
    }
    OnSelectionChanged.Invoke(_selected);
}

void PartsCarousel3D::AdvanceRight()
{
    if (_selected < GetPartCount() - 1) {
        ++_selected;
    }
    OnSelectionChanged.Invoke(_selected);
}

void PartsCarousel3D::OnPanHandler(Input::GestureRecognizer* aGesture)
{
    if (!aGesture) {
        return;
    }
    const bool inRange = _selected >= 0 && _selected < GetPartCount();
    switch (aGesture->GetState()) {
    case Input::GestureRecognizerState::Began:
        // A pan cancels a pending tap.
        _hasTouched = false;
        _startSwipePosition = {aGesture->GetStartFocusX(), aGesture->GetStartFocusY()};
        _startPosition = GetTransform()->GetPosition();
        break;
    case Input::GestureRecognizerState::Executing: {
        _currentSwipePosition = {aGesture->GetFocusX(), aGesture->GetFocusY()};
        _diffSwipePosition = _currentSwipePosition - _startSwipePosition;
        const int halfWidth = std::max(1, Engine::Screen::GetWidth() / 2);
        // Measured against half the screen width: on 1000 pixels, a drag of 250 with sensitivity 1
        // and spacing 2 gives an offset of 1 unit. The minimum of 1 above keeps the divisor from
        // being 0.
        _offset = _diffSwipePosition.x / static_cast<float>(halfWidth) * swipeSensitivity * spacing;
        if (inRange) {
            // The row follows the finger without easing.
            _targetPosition = _startPosition + _dir * _offset;
            GetTransform()->SetPosition(_targetPosition);
        }
        break;
    }
    case Input::GestureRecognizerState::Ended:
        if (!inRange) {
            break;
        }
        // Too short a drag goes back to where it began. With selectionSensitivity 0.3 and spacing
        // 2, anything under 0.6 units counts as too short.
        if (std::fabs(_offset) < selectionSensitivity * spacing) {
            _targetPosition = _startPosition;
            break;
        }
        // Dragging to the right brings in the part with the lower index. One pan moves by one part
        // at most, however long it is.
        if (_offset > 0.0f) {
            AdvanceLeft();
        } else {
            AdvanceRight();
        }
        _targetPosition = RestPosition(_selected);
        break;
    default:
        break;
    }
}

// Gives a fraction of the camera's pixel size, not pixels. Without a valid selection, renderer or
// camera the middle of the screen stands in.
glm::vec2 PartsCarousel3D::GetPositionForUI() const
{
    const glm::vec2 centre(0.5f, 0.5f);
    if (_selected < 0 || _selected >= GetPartCount()) {
        return centre;
    }
    const auto& entry = static_cast<const BIKE_PART_3D&>(*_parts[static_cast<std::size_t>(_selected)]);
    const Render::MeshRenderer* renderer = entry.renderer.Get();
    const Render::Camera* camera = Render::Camera::GetMain();
    if (!renderer || !camera) {
        return centre;
    }
    const glm::vec3 world =
        renderer->GetBounds().center + _centerOffsetForUI + (GetTransform()->GetPosition() - RestPosition(_selected));
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x / static_cast<float>(std::max(1, camera->GetPixelWidth())),
            screen.y / static_cast<float>(std::max(1, camera->GetPixelHeight()))};
}

void PartsCarousel3D::LateUpdate()
{
    UpdatePosition(false);
    Engine::Transform* self = GetTransform();
    const glm::vec3 position = self->GetPosition();
    // Covers the same share of the remaining way each frame; the clamp keeps a speed above 1 from
    // overshooting. During a pan, target and position are set alike, so nothing is left to ease.
    self->SetPosition(position + (_targetPosition - position) * std::clamp(speed, 0.0f, 1.0f));
    if (OnUINeedsUpdate.GetListenerCount() > 0) {
        const float distance = glm::distance(self->GetPosition(), RestPosition(_selected));
        const float sensitivity = uiAlphaSensitivity * spacing;
        // With uiAlphaSensitivity 0.5 and spacing 2 the fade spans 1 unit, so a distance of 0.25
        // gives 0.75. A span of 0 would divide by zero and counts as fully visible instead.
        const float alpha = sensitivity > 0.0f ? std::clamp(1.0f - distance / sensitivity, 0.0f, 1.0f) : 1.0f;
        if (alpha != _oldUIAlpha) {
            _oldUIAlpha = alpha;
            OnUINeedsUpdate.Invoke(alpha);
        }
    }
    // While the UI is faded out entirely its anchor is not updated; the move is reported once the
    // alpha rises again.
    if (OnUINeedsRelocation.GetListenerCount() > 0 && _oldUIAlpha > 0.0f) {
        const glm::vec2 anchor = GetPositionForUI();
        const glm::vec2 moved = anchor - _oldScreenPos;
        // Squared lengths are compared to save a root. _oldScreenPos changes only when a move is
        // reported, so slow drift adds up until it passes the threshold.
        if (glm::dot(moved, moved) >= 1e-5f * 1e-5f) {
            _oldScreenPos = anchor;
            OnUINeedsRelocation.Invoke(anchor);
        }
    }
}
