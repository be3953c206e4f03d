/*
 * Tracks the first two fingers that are down and turns changes in their distance and midpoint into
 * scale, delta and velocity. OnProcess works in order: end the gesture if the pair changed, start
 * tracking a new pair, then compare with the previous update. Multipliers are per update, so the
 * total scale is their product.
 */
#include "platform/input/ScaleGestureRecognizer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Input {

ScaleGestureRecognizer::ScaleGestureRecognizer()
{
    SetMinimumNumberOfTouchesToTrack(2);
    SetMaximumNumberOfTouchesToTrack(2);
}

void ScaleGestureRecognizer::OnReset()
{
    _tracking = false;
    _scaleMultiplier = 1.0f;
}

void ScaleGestureRecognizer::OnProcess(const std::vector<Touch>& aTouches)
{
    std::vector<const Touch*> down;
    for (const auto& touch : aTouches) {
        if (touch.IsDown()) {
            down.push_back(&touch);
        }
    }
    // The separate test for 2 protects down[0] and down[1] when the minimum is set lower.
    const bool enough = static_cast<int>(down.size()) >= GetMinimumNumberOfTouchesToTrack() && down.size() >= 2;
    const bool samePair = enough && _tracking && down[0]->fingerId == _first && down[1]->fingerId == _second;
    // Fingers are matched by id and order. A changed pair ends here and, if enough fingers are
    // still down, tracking restarts below in the same call.
    if (_tracking && !samePair) {
        _tracking = false;
        if (IsUnderWay()) {
            _scaleMultiplier = 1.0f;
            SetDelta(0.0f, 0.0f);
            SetState(GestureRecognizerState::Ended);
        }
    }
    if (!enough) {
        return;
    }
    const glm::vec2 a = down[0]->position;
    const glm::vec2 b = down[1]->position;
    const glm::vec2 focus = (a + b) * 0.5f;
    const float distance = glm::length(b - a);
    if (!_tracking) {
        _tracking = true;
        _first = down[0]->fingerId;
        _second = down[1]->fingerId;
        _startDistance = _previousDistance = distance;
        _lastTime = GetTime();
        _scaleMultiplier = 1.0f;
        SetStartFocus(focus.x, focus.y);
        SetFocus(focus.x, focus.y);
        SetDelta(0.0f, 0.0f);
        return;
    }
    if (distance == _previousDistance && focus.x == GetFocusX() && focus.y == GetFocusY()) {
        return;
    }
    const float dt = std::max(GetTime() - _lastTime, 1.0f / 1000.0f);
    _lastTime = GetTime();
    SetDelta(focus.x - GetFocusX(), focus.y - GetFocusY());
    SetVelocity(GetDeltaX() / dt, GetDeltaY() / dt);
    SetFocus(focus.x, focus.y);
    if (GetState() == GestureRecognizerState::Possible) {
        // At 100 pixels per unit the limit is 15: going from 200 to 216 begins the gesture with a
        // multiplier of 1 and stores 216 as the previous distance. A next step to 237.6 then gives
        // 1.1.
        if (std::fabs(distance - _startDistance) < ThresholdUnits * GetPixelsPerUnit() || distance == _startDistance) {
            return;
        }
        _scaleMultiplier = 1.0f;
        _previousDistance = distance;
        if (!SetState(GestureRecognizerState::Began)) {
            _tracking = false;
        }
        return;
    }
    // Fingers almost on top of each other would give a huge or undefined ratio, so 1 is used.
    _scaleMultiplier = _previousDistance > 0.5f ? distance / _previousDistance : 1.0f;
    _previousDistance = distance;
    SetState(GestureRecognizerState::Executing);
}

} // namespace Input
