#pragma once

#include "platform/input/InputSource.h"

#include <memory>

namespace Input {

// Plugs input into the player loop: in the input phase of every frame it
// takes the source's events, builds the frame's InputState, advances the
// sensors and runs the gesture recognisers.
class InputSystem {
public:
    // Replaces the source (null: no events) and (re)registers the hook, so
    // it works again after Player::Reset.
    static void Install(std::unique_ptr<InputSource> aSource);
    // Removes the hook and the source and clears the input state.
    static void Uninstall();
    static InputSource* GetSource();

    // One input phase; the hook calls it, tests may too.
    static void RunFrame();
};

} // namespace Input
