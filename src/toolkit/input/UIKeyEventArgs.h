#pragma once

#include "src/toolkit/input/UsableEventArgs.h"

#include "platform/input/KeyCode.h"

// A key of the observed set, or a typed character (its code in Key).
class UIKeyEventArgs : public UsableEventArgs {
public:
    explicit UIKeyEventArgs(Input::KeyCode aKey) : Key(aKey) {}

    Input::KeyCode Key;
};
