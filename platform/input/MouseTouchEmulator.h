#pragma once

#include "platform/input/InputEvent.h"

#include <vector>

namespace Input {

// Lets a mouse stand in for fingers: the left button drags one touch; with
// Control (or Command) held it drags two touches mirrored around the press
// point, a pinch; the wheel pinches around the cursor and lets go once the
// wheel has rested for a few frames.
class MouseTouchEmulator {
public:
    static constexpr int FIRST_FINGER = 0;
    static constexpr int SECOND_FINGER = 1;
    // Half the distance between the two emulated fingers when a pinch starts.
    static constexpr float PINCH_RADIUS = 100.0f;
    // Each wheel step scales the finger distance by this factor.
    static constexpr float WHEEL_STEP_SCALE = 1.1f;
    static constexpr int WHEEL_REST_FRAMES = 10;

    // Touch events for one mouse event; aPinchModifier tells whether the
    // pinch modifier is held.
    void Translate(const InputEvent& aEvent, bool aPinchModifier, std::vector<TouchEvent>& aTouches);
    // Once per frame, after the frame's events: ends a resting wheel pinch and
    // applies wheel steps that arrived while its fingers were going down.
    void EndFrame(std::vector<TouchEvent>& aTouches);

private:
    enum class Mode { Idle, Drag, PinchDrag, WheelPinch };

    void PinchTouches(TouchEvent::Kind aKind, glm::vec2 aCentre, glm::vec2 aHalf, std::vector<TouchEvent>& aTouches);

    Mode _mode = Mode::Idle;
    glm::vec2 _anchor{0.0f};
    glm::vec2 _wheelHalf{PINCH_RADIUS, 0.0f};
    glm::vec2 _mouse{0.0f};
    float _pendingWheel = 0.0f;
    int _wheelRest = 0;
    bool _wheelJustStarted = false;
};

} // namespace Input
