#pragma once

#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInput.h"

#include <memory>

namespace Input {

// The one source of a run that has both a window and a script: each frame
// hands over the window's events (when there is a window) and then the
// script's, so scripted taps, keys and text take the same way as the mouse.
class CombinedInputSource : public InputSource {
public:
    explicit CombinedInputSource(std::unique_ptr<InputSource> aWindow = nullptr);

    ScriptedInput& Script() { return _script; }
    bool HasWindow() const { return _window != nullptr; }

    void Poll(std::vector<InputEvent>& aEvents) override;

private:
    std::unique_ptr<InputSource> _window;
    ScriptedInput _script;
};

} // namespace Input
