#pragma once

#include "platform/input/GestureRecognizer.h"

namespace Input {

// A finger dragged across the screen: Began once it has moved
// ThresholdUnits from its start, Executing at every further movement, Ended
// at the lift (or when more fingers come down than it tracks).
class PanGestureRecognizer : public GestureRecognizer {
public:
    PanGestureRecognizer() = default;

    float ThresholdUnits = 0.2f;

protected:
    void OnProcess(const std::vector<Touch>& aTouches) override;
    void OnReset() override { _tracking = false; }

private:
    void Move(const Touch& aTouch);

    bool _tracking = false;
    int _finger = 0;
    float _lastTime = 0.0f;
};

} // namespace Input
