/*
 * Follows a single finger by id from frame to frame and reports it through the base class's focus,
 * delta, velocity and state. OnProcess picks the finger, decides when tracking ends and passes
 * positions to Move. Move holds back until the threshold is passed, so a lift before that ends
 * tracking without an Ended state.
 */
#include "platform/input/PanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace Input {

void PanGestureRecognizer::OnProcess(const std::vector<Touch>& aTouches)
{
    const int down = DownCount(aTouches);
    if (!_tracking) {
        if (static_cast<int>(aTouches.size()) == 1 && down == 1 && down >= GetMinimumNumberOfTouchesToTrack()) {
            _tracking = true;
            _finger = aTouches[0].fingerId;
            _lastTime = GetTime();
            SetStartFocus(aTouches[0].startPosition.x, aTouches[0].startPosition.y);
            // The focus starts at the finger's previous position, so movement already made in this
            // frame counts in the Move below.
            const glm::vec2 last = aTouches[0].position - aTouches[0].deltaPosition;
            SetFocus(last.x, last.y);
            Move(aTouches[0]);
        } else if (down > GetMaximumNumberOfTouchesToTrack()) {
            HoldUntilLift();
        }
        return;
    }
    const Touch* touch = FindTouch(aTouches, _finger);
    // A lost finger, a cancel or too many fingers ends a pan that has begun; with a maximum of 1,
    // a second finger is enough.
    if (!touch || down > GetMaximumNumberOfTouchesToTrack() || touch->phase == TouchPhase::Canceled) {
        _tracking = false;
        if (IsUnderWay()) {
            SetState(GestureRecognizerState::Ended);
        }
        HoldUntilLift();
        return;
    }
    if (touch->phase == TouchPhase::Ended) {
        _tracking = false;
        const bool underWay = IsUnderWay();
        SetDelta(touch->position.x - GetFocusX(), touch->position.y - GetFocusY());
        SetFocus(touch->position.x, touch->position.y);
        if (underWay) {
            SetState(GestureRecognizerState::Ended);
        }
        return;
    }
    Move(*touch);
}

void PanGestureRecognizer::Move(const Touch& aTouch)
{
    const float dx = aTouch.position.x - GetFocusX();
    const float dy = aTouch.position.y - GetFocusY();
    if (dx == 0.0f && dy == 0.0f) {
        return;
    }
    // The floor of 1 ms keeps the divisions below finite when no time has passed.
    const float dt = std::max(GetTime() - _lastTime, 1.0f / 1000.0f);
    _lastTime = GetTime();
    if (GetState() == GestureRecognizerState::Possible) {
        const float moved = std::hypot(aTouch.position.x - GetStartFocusX(), aTouch.position.y - GetStartFocusY());
        // The focus stays put below the threshold, so the first delta covers the whole way. At 100
        // pixels per unit the limit is 20: two steps of 12 in one direction begin the pan on the
        // second, with a delta of 24.
        if (moved < ThresholdUnits * GetPixelsPerUnit() || moved == 0.0f) {
            return;
        }
        SetDelta(dx, dy);
        SetVelocity(dx / dt, dy / dt);
        SetFocus(aTouch.position.x, aTouch.position.y);
        if (!SetState(GestureRecognizerState::Began)) {
            _tracking = false;
        }
        return;
    }
    SetDelta(dx, dy);
    SetVelocity(dx / dt, dy / dt);
    SetFocus(aTouch.position.x, aTouch.position.y);
    SetState(GestureRecognizerState::Executing);
}

} // namespace Input
