/*
 * Turns a frame's raw events into state that can be queried until the next BeginFrame. BeginFrame
 * drops what held only for the last frame, then takes the events in order: keys, text and mouse
 * change the state at once, while touches, real and emulated, are collected in one list and
 * applied at the end by ApplyTouch. Everything lives in one static State without locking, so calls
 * belong on one thread. Pointers to touches must not be kept past the next BeginFrame or Reset.
 */
#include "platform/input/InputState.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace Input {

namespace {

struct State {
    std::vector<Touch> touches;
    // Releases held back because their touch began in the same frame; the next BeginFrame applies
    // them first.
    std::vector<TouchEvent> deferred;
    std::unordered_set<int> held;
    std::unordered_set<int> down;
    std::unordered_set<int> up;
    std::string text;
    std::u32string characters;
    glm::vec2 mouse{0.0f};
    bool buttons[3] = {false, false, false};
    bool buttonsDown[3] = {false, false, false};
    bool buttonsUp[3] = {false, false, false};
    float scroll = 0.0f;
    bool emulate = true;
    MouseTouchEmulator emulator;
};

State& S()
{
    static State state;
    return state;
}

Touch* FindTouch(int aFingerId)
{
    for (auto& touch : S().touches) {
        // A finger that lifted and pressed again in one frame has two entries; skipping the lifted
        // one directs later events to the new touch.
        if (touch.fingerId == aFingerId && touch.IsDown()) {
            return &touch;
        }
    }
    return nullptr;
}

void ApplyTouch(const TouchEvent& aEvent)
{
    State& s = S();
    Touch* touch = FindTouch(aEvent.fingerId);
    switch (aEvent.kind) {
    case TouchEvent::Kind::Press:
        if (touch) {
            return; // the finger is already down
        }
        s.touches.push_back(Touch{aEvent.fingerId,
                                  aEvent.position,
                                  {0.0f, 0.0f},
                                  aEvent.position,
                                  TouchPhase::Began,
                                  aEvent.fromMouse,
                                  aEvent.fromWheel});
        return;
    case TouchEvent::Kind::Move:
        if (touch) {
            touch->position = aEvent.position;
            // Began outlasts a move in the same frame, so code watching for the start does not
            // miss it; the position is still updated.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
        }
        return;
    case TouchEvent::Kind::Release:
    case TouchEvent::Kind::Cancel:
        if (!touch) {
            return;
        }
        // Ending the touch now would overwrite Began, and the start of a quick tap would go
        // unseen. With press and release both in frame 1, frame 1 shows Began and frame 2 Ended.
        if (touch->phase == TouchPhase::Began) {
            s.deferred.push_back(aEvent);
            return;
        }
        touch->position = aEvent.position;
        touch->phase = aEvent.kind == TouchEvent::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        return;
    }
}

bool PinchModifier()
{
    const auto& held = S().held;
    for (KeyCode key : {KeyCode::LeftControl, KeyCode::RightControl, KeyCode::LeftCommand, KeyCode::RightCommand}) {
        if (held.count(static_cast<int>(key))) {
            return true;
        }
    }
    return false;
}

} // namespace

const std::vector<Touch>& InputState::GetTouches()
{
    return S().touches;
}

// Includes touches that ended this frame, so it can be 1 with no finger down.
int InputState::GetTouchCount()
{
    return static_cast<int>(S().touches.size());
}

const Touch* InputState::GetTouch(int aIndex)
{
    const auto& touches = S().touches;
    return aIndex >= 0 && aIndex < static_cast<int>(touches.size()) ? &touches[static_cast<std::size_t>(aIndex)]
                                                                    : nullptr;
}

bool InputState::GetKey(KeyCode aKey)
{
    return S().held.count(static_cast<int>(aKey)) > 0;
}

bool InputState::GetKeyDown(KeyCode aKey)
{
    return S().down.count(static_cast<int>(aKey)) > 0;
}

bool InputState::GetKeyUp(KeyCode aKey)
{
    return S().up.count(static_cast<int>(aKey)) > 0;
}

bool InputState::IsAnyKeyDown()
{
    return !S().down.empty();
}

const std::string& InputState::GetInputString()
{
    return S().text;
}

const std::u32string& InputState::GetInputCharacters()
{
    return S().characters;
}

glm::vec2 InputState::GetMousePosition()
{
    return S().mouse;
}

bool InputState::GetMouseButton(int aButton)
{
    return aButton >= 0 && aButton < 3 && S().buttons[aButton];
}

bool InputState::GetMouseButtonDown(int aButton)
{
    return aButton >= 0 && aButton < 3 && S().buttonsDown[aButton];
}

bool InputState::GetMouseButtonUp(int aButton)
{
    return aButton >= 0 && aButton < 3 && S().buttonsUp[aButton];
}

float InputState::GetMouseScrollDelta()
{
    return S().scroll;
}

void InputState::SetMouseEmulatesTouch(bool aOn)
{
    S().emulate = aOn;
}

bool InputState::GetMouseEmulatesTouch()
{
    return S().emulate;
}

void InputState::BeginFrame(const std::vector<InputEvent>& aEvents)
{
    State& s = S();
    // Ended touches have been visible for one frame and go now. The survivors keep their order and
    // new touches are appended, so previous[i] belongs to touches[i] for the rest of this call.
    std::erase_if(s.touches, [](const Touch& aTouch) { return !aTouch.IsDown(); });
    std::vector<glm::vec2> previous;
    previous.reserve(s.touches.size());
    for (auto& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        previous.push_back(touch.position);
    }
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.characters.clear();
    s.scroll = 0.0f;
    for (int i = 0; i < 3; ++i) {
        s.buttonsDown[i] = false;
        s.buttonsUp[i] = false;
    }

    std::vector<TouchEvent> touchEvents;
    // Deferred releases go ahead of new events: a finger pressed again this frame must first end
    // its old touch, or ApplyTouch would ignore the press as already down.
    touchEvents.swap(s.deferred);
    for (const auto& event : aEvents) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) {
            touchEvents.push_back(*touch);
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            const int code = static_cast<int>(key->key);
            if (key->down) {
                // A repeated down event for a held key does not count as a new press. A press and
                // release within one frame leave the key in both down and up, but not in held.
                if (!s.held.count(code)) {
                    s.down.insert(code);
                }
                s.held.insert(code);
            } else if (s.held.count(code)) {
                s.held.erase(code);
                s.up.insert(code);
            }
        } else if (const auto* text = std::get_if<TextEvent>(&event)) {
            s.text += text->text;
            s.characters += ::Text::Utf8::DecodeLossy(text->text);
        } else {
            if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
                s.mouse = move->position;
            } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
                s.mouse = button->position;
                if (button->button >= 0 && button->button < 3) {
                    s.buttons[button->button] = button->down;
                    (button->down ? s.buttonsDown : s.buttonsUp)[button->button] = true;
                }
            } else if (const auto* wheel = std::get_if<MouseWheelEvent>(&event)) {
                s.scroll += wheel->delta;
            }
            if (s.emulate) {
                // PinchModifier sees the keys as they stand at this event, so a Control press
                // earlier in the same list already counts.
                s.emulator.Translate(event, PinchModifier(), touchEvents);
            }
        }
    }
    if (s.emulate) {
        s.emulator.EndFrame(touchEvents);
    }

    for (const auto& event : touchEvents) {
        ApplyTouch(event);
    }
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        Touch& touch = s.touches[i];
        // Measured from the frame's start, so several moves add up: x going from 100 to 103 to 107
        // gives 7. A touch begun this frame lies past the end of previous and gets zero.
        touch.deltaPosition = i < previous.size() ? touch.position - previous[i] : glm::vec2(0.0f);
        // Moves that return to where the frame started count as no movement.
        if (touch.phase == TouchPhase::Moved && touch.deltaPosition == glm::vec2(0.0f)) {
            touch.phase = TouchPhase::Stationary;
        }
    }
}

void InputState::Reset()
{
    State& s = S();
    s.touches.clear();
    s.deferred.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.characters.clear();
    s.mouse = glm::vec2(0.0f);
    for (int i = 0; i < 3; ++i) {
        s.buttons[i] = s.buttonsDown[i] = s.buttonsUp[i] = false;
    }
    s.scroll = 0.0f;
    // Emulation comes back on even if SetMouseEmulatesTouch had turned it off.
    s.emulate = true;
    s.emulator = MouseTouchEmulator();
}

} // namespace Input
