#pragma once

#include "platform/mvc/Note.h"

namespace Input {
class GestureRecognizer;
}

// The city's gestures, sent by the world-map player with the recogniser that
// fired; nothing in the world map listens to them.
class GestureNote {
public:
    static constexpr Mvc::Note<Input::GestureRecognizer*> ON_PAN{"onPan"};
    static constexpr Mvc::Note<Input::GestureRecognizer*> ON_SCALE{"onScale"};
    static constexpr Mvc::Note<Input::GestureRecognizer*> ON_SWIPE{"onSwipe"};
    // Sent for taps: the table has no tap name.
    static constexpr Mvc::Note<Input::GestureRecognizer*> ON_PINCH{"onPinch"};
};
