/*
 * Turns mouse events into touch events, with one mode active at a time. Translate takes the events
 * in order and starts or ends drags; a wheel pinch also needs EndFrame once per frame, which
 * scales it and finally releases it. A new gesture starts only from Idle, so a press or a wheel
 * step can't cut in while another gesture has its fingers down.
 */
#include "platform/input/MouseTouchEmulator.h"

#include <cmath>

namespace Input {

// Puts the fingers at centre minus half and centre plus half, which keeps them mirrored around the
// centre.
void MouseTouchEmulator::PinchTouches(TouchEvent::Kind aKind, glm::vec2 aCentre, glm::vec2 aHalf,
                                      std::vector<TouchEvent>& aTouches)
{
    const bool wheel = _mode == Mode::WheelPinch;
    aTouches.push_back(TouchEvent{aKind, FIRST_FINGER, aCentre - aHalf, true, wheel});
    aTouches.push_back(TouchEvent{aKind, SECOND_FINGER, aCentre + aHalf, true, wheel});
}

void MouseTouchEmulator::Translate(const InputEvent& aEvent, bool aPinchModifier, std::vector<TouchEvent>& aTouches)
{
    if (const auto* move = std::get_if<MouseMoveEvent>(&aEvent)) {
        _mouse = move->position;
        if (_mode == Mode::Drag) {
            aTouches.push_back(TouchEvent{TouchEvent::Kind::Move, FIRST_FINGER, _mouse, true});
        } else if (_mode == Mode::PinchDrag) {
            // The second finger stays PINCH_RADIUS to the right of the cursor. Moving the mouse 20
            // to the right makes the half 120, so the finger distance goes from 200 to 240.
            PinchTouches(TouchEvent::Kind::Move, _anchor, glm::vec2(PINCH_RADIUS, 0.0f) + (_mouse - _anchor), aTouches);
        }
        return;
    }
    if (const auto* button = std::get_if<MouseButtonEvent>(&aEvent)) {
        if (button->button != 0) {
            return;
        }
        _mouse = button->position;
        if (button->down && _mode == Mode::Idle) {
            _anchor = _mouse;
            if (aPinchModifier) {
                _mode = Mode::PinchDrag;
                PinchTouches(TouchEvent::Kind::Press, _anchor, {PINCH_RADIUS, 0.0f}, aTouches);
            } else {
                _mode = Mode::Drag;
                aTouches.push_back(TouchEvent{TouchEvent::Kind::Press, FIRST_FINGER, _mouse, true});
            }
        } else if (!button->down && _mode == Mode::Drag) {
            _mode = Mode::Idle;
            aTouches.push_back(TouchEvent{TouchEvent::Kind::Release, FIRST_FINGER, _mouse, true});
        } else if (!button->down && _mode == Mode::PinchDrag) {
            _mode = Mode::Idle;
            PinchTouches(TouchEvent::Kind::Release, _anchor, glm::vec2(PINCH_RADIUS, 0.0f) + (_mouse - _anchor),
                         aTouches);
        }
        return;
    }
    if (const auto* wheel = std::get_if<MouseWheelEvent>(&aEvent)) {
        if (wheel->delta == 0.0f || (_mode != Mode::Idle && _mode != Mode::WheelPinch)) {
            return;
        }
        if (_mode == Mode::Idle) {
            _mode = Mode::WheelPinch;
            _anchor = _mouse;
            _wheelHalf = {PINCH_RADIUS, 0.0f};
            _wheelJustStarted = true;
            PinchTouches(TouchEvent::Kind::Press, _anchor, _wheelHalf, aTouches);
        }
        // Steps add up until EndFrame applies them, and each one restarts the rest count.
        _pendingWheel += wheel->delta;
        _wheelRest = 0;
    }
}

void MouseTouchEmulator::EndFrame(std::vector<TouchEvent>& aTouches)
{
    if (_mode != Mode::WheelPinch) {
        return;
    }
    if (_wheelJustStarted) {
        // Fingers that went down this frame move from the next one on.
        _wheelJustStarted = false;
        return;
    }
    if (_pendingWheel != 0.0f) {
        // The power makes steps multiply: a pending 2 scales by 1.21, taking a half of 100 to 121,
        // and -1 divides by 1.1.
        _wheelHalf *= std::pow(WHEEL_STEP_SCALE, _pendingWheel);
        _pendingWheel = 0.0f;
        PinchTouches(TouchEvent::Kind::Move, _anchor, _wheelHalf, aTouches);
        return;
    }
    // The count reaches 10 on the tenth frame without pending steps, and the fingers lift where
    // the last scaling left them.
    if (++_wheelRest >= WHEEL_REST_FRAMES) {
        _mode = Mode::Idle;
        _wheelRest = 0;
        PinchTouches(TouchEvent::Kind::Release, _anchor, _wheelHalf, aTouches);
    }
}

} // namespace Input
