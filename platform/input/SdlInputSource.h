#pragma once

#include "platform/input/InputSource.h"

namespace Input {

// Events of the SDL2 window of windowed runs. It is the one event pump
// there: besides input it passes a window close to Application::Quit and
// size changes to Screen. Positions are turned into screen pixels with the
// origin at the bottom left.
class SdlInputSource : public InputSource {
public:
    void Poll(std::vector<InputEvent>& aEvents) override;

    // Our key for an SDL key code; None for keys we do not name.
    static KeyCode TranslateKey(int aSdlKey);
};

} // namespace Input
