#pragma once

#include "platform/input/InputSource.h"

#include <glm/vec2.hpp>

#include <deque>
#include <string>
#include <vector>

namespace Input {

// Input for tests: events written frame by frame ahead of time. Calls add
// to the frame under the cursor; NextFrame moves the cursor on, and the
// stroke helpers leave it on the frame after their last event. Each poll
// hands over one frame.
class ScriptedInput : public InputSource {
public:
    ScriptedInput& Press(int aFinger, glm::vec2 aPosition);
    ScriptedInput& Move(int aFinger, glm::vec2 aPosition);
    ScriptedInput& Release(int aFinger, glm::vec2 aPosition);
    ScriptedInput& Cancel(int aFinger, glm::vec2 aPosition);
    ScriptedInput& KeyDown(KeyCode aKey);
    ScriptedInput& KeyUp(KeyCode aKey);
    // Down in this frame, up in the next.
    ScriptedInput& KeyPress(KeyCode aKey);
    ScriptedInput& Type(const std::string& aText);
    ScriptedInput& MouseMove(glm::vec2 aPosition);
    ScriptedInput& MouseButton(int aButton, bool aDown, glm::vec2 aPosition);
    ScriptedInput& MouseWheel(float aDelta);
    ScriptedInput& Event(const InputEvent& aEvent);

    ScriptedInput& NextFrame(int aFrames = 1);

    // Press in this frame, lift in the next.
    ScriptedInput& Tap(int aFinger, glm::vec2 aPosition);
    // Press, aSteps equal moves in the following frames, lift in the frame
    // after the last move.
    ScriptedInput& Drag(int aFinger, glm::vec2 aFrom, glm::vec2 aTo, int aSteps);
    // Two fingers side by side around aCentre, aFromDistance apart, moving
    // in aSteps frames to aToDistance, then lifted.
    ScriptedInput& Pinch(int aFirstFinger, int aSecondFinger, glm::vec2 aCentre, float aFromDistance, float aToDistance,
                         int aSteps);

    // Frames written and not yet polled.
    int GetPendingFrames() const { return static_cast<int>(_frames.size()); }
    bool IsDone() const { return _frames.empty(); }

    void Poll(std::vector<InputEvent>& aEvents) override;

private:
    std::vector<InputEvent>& Current();

    std::deque<std::vector<InputEvent>> _frames;
    std::size_t _cursor = 0;
};

} // namespace Input
