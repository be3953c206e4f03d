#pragma once

// The city's gestures, sent by the world-map player with the recogniser that
// fired; nothing in the world map listens to them.
class GestureNote {
public:
    static constexpr const char* ON_PAN = "onPan";
    static constexpr const char* ON_SCALE = "onScale";
    static constexpr const char* ON_SWIPE = "onSwipe";
    static constexpr const char* ON_PINCH = "onPinch";
};
