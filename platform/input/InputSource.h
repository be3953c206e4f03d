#pragma once

#include "platform/input/InputEvent.h"

#include <vector>

namespace Input {

// Where the events of a frame come from: the window system or a test script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& aEvents) = 0;
};

} // namespace Input
