#pragma once

#include "platform/input/GestureRecognizer.h"

namespace Input {

// Two fingers moving apart or together (a pinch). The focus is the middle
// of the two; ScaleMultiplier is the finger distance over the distance at
// the previous update (1 when the gesture begins and ends).
class ScaleGestureRecognizer : public GestureRecognizer {
public:
    ScaleGestureRecognizer();

    // How far the finger distance must change before the gesture begins.
    float ThresholdUnits = 0.15f;

    float GetScaleMultiplier() const { return _scaleMultiplier; }

protected:
    void OnProcess(const std::vector<Touch>& aTouches) override;
    void OnReset() override;

private:
    bool _tracking = false;
    int _first = 0;
    int _second = 0;
    float _startDistance = 0.0f;
    float _previousDistance = 0.0f;
    float _lastTime = 0.0f;
    float _scaleMultiplier = 1.0f;
};

} // namespace Input
