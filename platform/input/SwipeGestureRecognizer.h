#pragma once

#include "platform/input/GestureRecognizer.h"

namespace Input {

enum class SwipeGestureRecognizerDirection { Any, Left, Right, Up, Down };

// A quick stroke of one finger: Ended at the lift when the stroke was long
// and fast enough in an accepted direction, else Failed.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    SwipeGestureRecognizer() = default;

    SwipeGestureRecognizerDirection Direction = SwipeGestureRecognizerDirection::Any;
    float MinimumDistanceUnits = 1.0f;
    // Units per second.
    float MinimumSpeedUnits = 3.0f;

    // The main direction of the last recognised swipe.
    SwipeGestureRecognizerDirection GetEndDirection() const { return _endDirection; }

protected:
    void OnProcess(const std::vector<Touch>& aTouches) override;
    void OnReset() override { _tracking = false; }

private:
    bool _tracking = false;
    int _finger = 0;
    float _startTime = 0.0f;
    SwipeGestureRecognizerDirection _endDirection = SwipeGestureRecognizerDirection::Any;
};

} // namespace Input
