#pragma once

#include "platform/input/GestureRecognizer.h"

namespace Input {

// One finger down and up again quickly, without moving far: Ended at the
// lift, and Began at the touch when SendBeginState is on.
class TapGestureRecognizer : public GestureRecognizer {
public:
    TapGestureRecognizer() = default;

    bool SendBeginState = false;
    // Longest press that still counts as a tap.
    float ThresholdSeconds = 0.5f;
    // Farthest a finger may move, in units.
    float ThresholdUnits = 0.35f;

protected:
    void OnProcess(const std::vector<Touch>& aTouches) override;
    void OnReset() override { _tracking = false; }

private:
    bool _tracking = false;
    int _finger = 0;
    float _startTime = 0.0f;
};

} // namespace Input
