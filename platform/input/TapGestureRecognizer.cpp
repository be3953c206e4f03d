#include "platform/input/TapGestureRecognizer.h"

#include <glm/geometric.hpp>

namespace Input {

void TapGestureRecognizer::OnProcess(const std::vector<Touch>& aTouches)
{
    const int count = static_cast<int>(aTouches.size());
    if (!_tracking) {
        if (count == 1 && count <= GetMaximumNumberOfTouchesToTrack() && aTouches[0].phase == TouchPhase::Began) {
            _tracking = true;
            _finger = aTouches[0].fingerId;
            _startTime = GetTime();
            SetStartFocus(aTouches[0].position.x, aTouches[0].position.y);
            SetFocus(aTouches[0].position.x, aTouches[0].position.y);
            SetDelta(0.0f, 0.0f);
            if (SendBeginState) {
                SetState(GestureRecognizerState::Began);
            }
        }
        return;
    }
    const Touch* touch = FindTouch(aTouches, _finger);
    const glm::vec2 start(GetStartFocusX(), GetStartFocusY());
    if (!touch || count > GetMaximumNumberOfTouchesToTrack() || touch->phase == TouchPhase::Canceled ||
        glm::length(touch->position - start) > ThresholdUnits * GetPixelsPerUnit() ||
        GetTime() - _startTime > ThresholdSeconds) {
        _tracking = false;
        Fail();
        return;
    }
    SetDelta(touch->position.x - GetFocusX(), touch->position.y - GetFocusY());
    SetFocus(touch->position.x, touch->position.y);
    if (touch->phase == TouchPhase::Ended) {
        _tracking = false;
        SetState(GestureRecognizerState::Ended);
    }
}

} // namespace Input
