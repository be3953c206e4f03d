#pragma once

#include "platform/input/GestureSystem.h"
#include "platform/input/InputState.h"
#include "platform/input/ScriptedInput.h"

#include <string>
#include <vector>

// Feeds a script frame by frame into the input state and the gesture system
// at 60 frames a second, and records what the recognisers report.
class InputTestDriver {
public:
    Input::ScriptedInput script;
    Input::GestureSystem gestures;
    float time = 0.0f;

    InputTestDriver()
    {
        Input::InputState::Reset();
        gestures.SetPixelsPerUnit(96.0f);
    }
    ~InputTestDriver() { Input::InputState::Reset(); }

    void Step()
    {
        std::vector<Input::InputEvent> events;
        script.Poll(events);
        Input::InputState::BeginFrame(events);
        gestures.Process(Input::InputState::GetTouches(), time);
        time += 1.0f / 60.0f;
    }
    void RunScript()
    {
        while (!script.IsDone()) {
            Step();
        }
    }
};
