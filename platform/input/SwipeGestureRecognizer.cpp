#include "platform/input/SwipeGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace Input {

void SwipeGestureRecognizer::OnProcess(const std::vector<Touch>& aTouches)
{
    const int count = static_cast<int>(aTouches.size());
    if (!_tracking) {
        if (count == 1 && aTouches[0].phase == TouchPhase::Began) {
            _tracking = true;
            _finger = aTouches[0].fingerId;
            _startTime = GetTime();
            SetStartFocus(aTouches[0].position.x, aTouches[0].position.y);
            SetFocus(aTouches[0].position.x, aTouches[0].position.y);
        }
        return;
    }
    const Touch* touch = FindTouch(aTouches, _finger);
    if (!touch || count > GetMaximumNumberOfTouchesToTrack() || touch->phase == TouchPhase::Canceled) {
        _tracking = false;
        Fail();
        return;
    }
    SetDelta(touch->position.x - GetFocusX(), touch->position.y - GetFocusY());
    SetFocus(touch->position.x, touch->position.y);
    if (touch->phase != TouchPhase::Ended) {
        return;
    }
    _tracking = false;
    const float dx = GetDistanceX();
    const float dy = GetDistanceY();
    const float distance = std::hypot(dx, dy);
    const float duration = std::max(GetTime() - _startTime, 1.0f / 1000.0f);
    const auto main =
        std::fabs(dx) >= std::fabs(dy)
            ? (dx >= 0.0f ? SwipeGestureRecognizerDirection::Right : SwipeGestureRecognizerDirection::Left)
            : (dy >= 0.0f ? SwipeGestureRecognizerDirection::Up : SwipeGestureRecognizerDirection::Down);
    const bool direction = Direction == SwipeGestureRecognizerDirection::Any || Direction == main;
    if (!direction || distance < MinimumDistanceUnits * GetPixelsPerUnit() ||
        distance / duration < MinimumSpeedUnits * GetPixelsPerUnit()) {
        Fail();
        return;
    }
    _endDirection = main;
    SetVelocity(dx / duration, dy / duration);
    SetState(GestureRecognizerState::Ended);
}

} // namespace Input
