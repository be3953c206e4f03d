#pragma once

#include "platform/engine/Rect.h"

// Screen density and the UI scale factor, against the reference tablet of the
// design: 2048 x 1536 pixels at 264 dpi (5.818182 inches high), with 640
// pixels as the smallest supported screen height.
class DPIUtility {
public:
    static constexpr float DESIGN_DPI = 264.0f;
    static constexpr float DESIGN_WIDTH = 2048.0f;
    static constexpr float DESIGN_HEIGHT = 1536.0f;
    static constexpr float DESIGN_MIN_HEIGHT = 640.0f;

    enum class SCALING {
        NOSCALE = 0,
        SCALE_FIT = 1,
        SCALE_FIT_ONLY_SMALLER = 2,
        SCALE_FILL = 3,
        SCALE_FILL_ONLY_LARGER = 4
    };

    // The density read on first use (DESIGN_DPI when the screen reports 0),
    // kept for the rest of the process.
    static float Dpi();
    // Recomputed on each read from Dpi() and the screen height, one decimal.
    static float UIScale();
    // Screens more than 5 inches high.
    static bool IsBigScreenForBikeNameEdit();

    static Engine::Rect GetScaledRect(const Engine::Rect& aRect);
    static float CalculateScaleFor(float aObjectWidth, float aObjectHeight, float aTargetWidth, float aTargetHeight,
                                   SCALING aScaleStyle);

    // Forgets the cached density (tests).
    static void Reset();

private:
    static float _Dpi;
};
