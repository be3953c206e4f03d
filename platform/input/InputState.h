#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/MouseTouchEmulator.h"
#include "platform/input/Touch.h"

#include <glm/vec2.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace Input {

// What the input looks like during the current frame: touches with their
// phases, the mouse, the keys that went down, are held or went up, and the
// text typed. Built once per frame from the source's events.
class InputState {
public:
    static const std::vector<Touch>& GetTouches();
    static int GetTouchCount();
    // Null when aIndex is out of range.
    static const Touch* GetTouch(int aIndex);

    // Held now (went down and not up).
    static bool GetKey(KeyCode aKey);
    static bool GetKeyDown(KeyCode aKey);
    static bool GetKeyUp(KeyCode aKey);
    static bool IsAnyKeyDown();

    // Text typed this frame (UTF-8) and as code points.
    static const std::string& GetInputString();
    static const std::u32string& GetInputCharacters();

    static glm::vec2 GetMousePosition();
    static bool GetMouseButton(int aButton);
    static bool GetMouseButtonDown(int aButton);
    static bool GetMouseButtonUp(int aButton);
    static float GetMouseScrollDelta();

    // Mouse events also drive emulated touches (on by default).
    static void SetMouseEmulatesTouch(bool aOn);
    static bool GetMouseEmulatesTouch();

    // Starts a new frame from these events: ended touches go, phases and
    // deltas are renewed, the per-frame key and text lists start empty. A
    // release of a touch that began in the same frame shows in the next one.
    static void BeginFrame(const std::vector<InputEvent>& aEvents);

    // Back to no input at all (tests, host restarts).
    static void Reset();
};

} // namespace Input
