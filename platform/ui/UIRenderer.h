#pragma once

#include <memory>

namespace Render {
class RenderTexture;
}

namespace UI {

// Draws the root canvases, in order, over what the cameras drew: every
// visible graphic's mesh in screen pixels, textured, tinted by its colours
// and its canvas groups' alpha, clipped to its masks. Consecutive graphics
// with the same texture and clip go in one draw.
class UIRenderer {
public:
    // Onto the bound target, a viewport the size of the screen.
    static void DrawCanvases();
    // Into a render texture (layout first); false without a device.
    static bool RenderTo(Render::RenderTexture& aTarget);
    // Frees the GL objects (before the device goes).
    static void ReleaseResources();
    static int GetLastDrawCallCount();
};

} // namespace UI
