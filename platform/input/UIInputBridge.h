#pragma once

namespace Input {

// Hands the input of every frame to the UI event system (the mouse as
// pointer -1, touches by finger id, editing keys, text, the wheel) and lets
// the gesture recognisers ask which UI lies under a touch.
class UIInputBridge {
public:
    // Runs in the input phase after the input state is built.
    static void Install();
    static void Uninstall();
    static void RunFrame();
};

} // namespace Input
