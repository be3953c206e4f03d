#pragma once

namespace UI {

// Plugs the UI into the player loop: registers the component types, feeds
// the frame's input to the event system (input phase), places and lays out
// the canvases (before rendering) and draws them as the renderer's overlay.
// It also answers the gesture system's hit test, so a touch that begins on
// UI that denies pass-through reaches no recogniser: the input layer owns
// that hook and knows nothing of the UI.
class UISystem {
public:
    // Again after Engine::Player::Reset or Render::Renderer::Reset.
    static void Install();
    static void Uninstall();
    static bool IsInstalled();

    // Whether the frame's touches, mouse and keys reach the event system
    // (on by default; tests that inject pointers themselves turn it off).
    static void SetInputEnabled(bool aEnabled);
    static bool IsInputEnabled();
    // One input step: what the input layer holds for this frame.
    static void ProcessInput();
};

} // namespace UI
