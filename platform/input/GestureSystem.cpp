/*
 * Routes each frame's touches to the registered recognisers, leaving out fingers that began on a
 * denying element. Process runs the hit test only when a touch begins and remembers the verdict by
 * finger id, so dragging off the element does not change it. Recognisers call back into the system
 * while they run, for BeganOverUI and the list of rivals, so the finger sets must be filled before
 * they are processed.
 */
#include "platform/input/GestureSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace Input {

GestureSystem& GestureSystem::Instance()
{
    static GestureSystem system;
    return system;
}

void GestureSystem::AddGesture(GestureRecognizer* aGesture)
{
    if (aGesture && std::find(_gestures.begin(), _gestures.end(), aGesture) == _gestures.end()) {
        _gestures.push_back(aGesture);
    }
}

void GestureSystem::RemoveGesture(GestureRecognizer* aGesture)
{
    std::erase(_gestures, aGesture);
}

bool GestureSystem::IsPassThroughDenied(glm::vec2 aPoint) const
{
    if (!_hitTest || _denying.empty()) {
        return false;
    }
    return Denies(_hitTest(aPoint));
}

bool GestureSystem::Denies(const std::vector<Engine::GameObject*>& aHits) const
{
    if (_denying.empty() || aHits.empty() || !aHits.front()) {
        return false;
    }
    // Only the front-most hit counts, along with its ancestors: a denying component on a panel
    // also covers a button nested in it, while one on an element behind is ignored.
    for (const Engine::GameObject* object = aHits.front(); object; object = object->GetParentObject()) {
        for (int i = 0; i < object->GetComponentCount(); ++i) {
            const Engine::Component* component = object->GetComponentAt(i);
            for (const auto& [type, denies] : _denying) {
                if (denies(component)) {
                    return true;
                }
            }
        }
    }
    return false;
}

float GestureSystem::GetPixelsPerUnit() const
{
    if (_pixelsPerUnit > 0.0f) {
        return _pixelsPerUnit;
    }
    const float dpi = Engine::Screen::GetDpi();
    // A zero, negative, infinite or NaN density falls back to 96.
    return std::isfinite(dpi) && dpi > 0.0f ? dpi : 96.0f;
}

void GestureSystem::Process(const std::vector<Touch>& aTouches, float aTime)
{
    std::vector<Touch> passed;
    passed.reserve(aTouches.size());
    for (const auto& touch : aTouches) {
        if (touch.phase == TouchPhase::Began) {
            _overUiFingers.erase(touch.fingerId);
            if (_hitTest) {
                const auto hits = _hitTest(touch.position);
                if (!hits.empty() && hits.front()) {
                    _overUiFingers.insert(touch.fingerId);
                }
                if (Denies(hits)) {
                    _blockedFingers.insert(touch.fingerId);
                }
            }
        }
        if (_blockedFingers.count(touch.fingerId)) {
            // The lifting touch is dropped as well, so recognisers do not see the end of a touch
            // whose beginning was withheld.
            if (!touch.IsDown()) {
                _blockedFingers.erase(touch.fingerId);
            }
            continue;
        }
        passed.push_back(touch);
    }
    const float pixels = GetPixelsPerUnit();
    // A recogniser may remove itself or others from a callback: walk a copy.
    const auto gestures = _gestures;
    for (GestureRecognizer* gesture : gestures) {
        // Skips a recogniser removed by an earlier callback; one added during the walk gets its
        // first touches next frame.
        if (std::find(_gestures.begin(), _gestures.end(), gesture) != _gestures.end()) {
            gesture->Process(passed, aTime, pixels, this);
        }
    }
    // Cleared only after the recognisers ran, since they still ask BeganOverUI in the frame a
    // finger lifts.
    for (const auto& touch : aTouches) {
        if (!touch.IsDown()) {
            _overUiFingers.erase(touch.fingerId);
        }
    }
}

void GestureSystem::ResetGestures()
{
    // A copy: a recogniser's reset must not change the list being walked.
    const std::vector<GestureRecognizer*> gestures = _gestures;
    for (GestureRecognizer* gesture : gestures) {
        gesture->Reset();
    }
}

void GestureSystem::Reset()
{
    _gestures.clear();
    _denying.clear();
    _hitTest = nullptr;
    _blockedFingers.clear();
    _overUiFingers.clear();
    _pixelsPerUnit = 0.0f;
}

} // namespace Input
