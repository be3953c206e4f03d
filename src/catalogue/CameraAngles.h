#pragma once

// Preset ids of the review tool's camera-angle selector.
struct CameraAngles {
    static constexpr const char* ARTIST = "artist";
    static constexpr const char* TOP = "top";
    static constexpr const char* LEFT_SIDE = "leftside";
    static constexpr const char* RIGHT_SIDE = "rightside";
    static constexpr const char* LEFT3Q = "left3q";
    static constexpr const char* RIGHT3Q = "right3q";
};
