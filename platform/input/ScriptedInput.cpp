/*
 * Stores events in a deque of frames, written through a cursor and drained from the front by Poll.
 * The front is the next frame to be polled and _cursor is an index counted from it, so Poll moves
 * the cursor back as it removes a frame. The stroke helpers are built from the single-event calls
 * and NextFrame, and frames are created on demand.
 */
#include "platform/input/ScriptedInput.h"

namespace Input {

std::vector<InputEvent>& ScriptedInput::Current()
{
    // Empty frames fill any gap up to the cursor, and each costs one poll.
    while (_frames.size() <= _cursor) {
        _frames.emplace_back();
    }
    return _frames[_cursor];
}

ScriptedInput& ScriptedInput::Event(const InputEvent& aEvent)
{
    Current().push_back(aEvent);
    return *this;
}

ScriptedInput& ScriptedInput::Press(int aFinger, glm::vec2 aPosition)
{
    return Event(TouchEvent{TouchEvent::Kind::Press, aFinger, aPosition});
}

ScriptedInput& ScriptedInput::Move(int aFinger, glm::vec2 aPosition)
{
    return Event(TouchEvent{TouchEvent::Kind::Move, aFinger, aPosition});
}

ScriptedInput& ScriptedInput::Release(int aFinger, glm::vec2 aPosition)
{
    return Event(TouchEvent{TouchEvent::Kind::Release, aFinger, aPosition});
}

ScriptedInput& ScriptedInput::Cancel(int aFinger, glm::vec2 aPosition)
{
    return Event(TouchEvent{TouchEvent::Kind::Cancel, aFinger, aPosition});
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode aKey)
{
    return Event(KeyEvent{aKey, true});
}

ScriptedInput& ScriptedInput::KeyUp(KeyCode aKey)
{
    return Event(KeyEvent{aKey, false});
}

ScriptedInput& ScriptedInput::KeyPress(KeyCode aKey)
{
    KeyDown(aKey);
    ++_cursor;
    KeyUp(aKey);
    // Going back lets more events join the down frame: two KeyPress calls in a row put both keys
    // down together.
    --_cursor;
    return *this;
}

ScriptedInput& ScriptedInput::Type(const std::string& aText)
{
    return Event(TextEvent{aText});
}

ScriptedInput& ScriptedInput::MouseMove(glm::vec2 aPosition)
{
    return Event(MouseMoveEvent{aPosition});
}

ScriptedInput& ScriptedInput::MouseButton(int aButton, bool aDown, glm::vec2 aPosition)
{
    return Event(MouseButtonEvent{aButton, aDown, aPosition});
}

ScriptedInput& ScriptedInput::MouseWheel(float aDelta)
{
    return Event(MouseWheelEvent{aDelta});
}

ScriptedInput& ScriptedInput::NextFrame(int aFrames)
{
    // Zero or negative counts leave the cursor alone. Calling Current makes the frame exist, so
    // trailing waits count as pending: on an empty script, NextFrame(3) leaves 4 frames.
    _cursor += static_cast<std::size_t>(aFrames > 0 ? aFrames : 0);
    Current();
    return *this;
}

ScriptedInput& ScriptedInput::Tap(int aFinger, glm::vec2 aPosition)
{
    Press(aFinger, aPosition).NextFrame();
    return Release(aFinger, aPosition).NextFrame();
}

ScriptedInput& ScriptedInput::Drag(int aFinger, glm::vec2 aFrom, glm::vec2 aTo, int aSteps)
{
    Press(aFinger, aFrom).NextFrame();
    for (int i = 1; i <= aSteps; ++i) {
        // From x 0 to 100 in 4 steps this gives 25, 50, 75 and 100. With aSteps 0 the loop and its
        // division are skipped, and the finger lifts at aTo without a move.
        Move(aFinger, aFrom + (aTo - aFrom) * (static_cast<float>(i) / static_cast<float>(aSteps))).NextFrame();
    }
    return Release(aFinger, aTo).NextFrame();
}

ScriptedInput& ScriptedInput::Pinch(int aFirstFinger, int aSecondFinger, glm::vec2 aCentre, float aFromDistance,
                                    float aToDistance, int aSteps)
{
    const auto place = [&](float aDistance, bool aPress) {
        const glm::vec2 half(aDistance * 0.5f, 0.0f);
        if (aPress) {
            Press(aFirstFinger, aCentre - half).Press(aSecondFinger, aCentre + half);
        } else {
            Move(aFirstFinger, aCentre - half).Move(aSecondFinger, aCentre + half);
        }
    };
    place(aFromDistance, true);
    NextFrame();
    for (int i = 1; i <= aSteps; ++i) {
        // From 100 to 200 in 2 steps the distances are 150 and 200, so each finger sits 75 and
        // then 100 from the centre.
        place(aFromDistance + (aToDistance - aFromDistance) * (static_cast<float>(i) / static_cast<float>(aSteps)),
              false);
        NextFrame();
    }
    const glm::vec2 half(aToDistance * 0.5f, 0.0f);
    Release(aFirstFinger, aCentre - half).Release(aSecondFinger, aCentre + half);
    return NextFrame();
}

void ScriptedInput::Poll(std::vector<InputEvent>& aEvents)
{
    if (_frames.empty()) {
        return;
    }
    for (auto& event : _frames.front()) {
        aEvents.push_back(std::move(event));
    }
    _frames.pop_front();
    // At 0 the cursor already points to the frame polled next; going lower would wrap the unsigned
    // index.
    if (_cursor > 0) {
        --_cursor;
    }
}

} // namespace Input
