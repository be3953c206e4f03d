#pragma once

#include "platform/engine/Rect.h"

namespace Engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Facts of the output surface. The host (window, render server) or a test sets
// them; defaults are 1920 x 1080 at 96 dpi, landscape, safe area = screen.
class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    static float GetDpi();
    // In pixels, origin bottom-left. Follows the screen size until set.
    static Rect GetSafeArea();
    static ScreenOrientation GetOrientation();

    static void SetSize(int aWidth, int aHeight);
    static void SetDpi(float aDpi);
    static void SetSafeArea(const Rect& aArea);
    // Back to the whole screen.
    static void ResetSafeArea();
    static void SetOrientation(ScreenOrientation aOrientation);
};

} // namespace Engine
