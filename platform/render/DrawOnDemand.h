#pragma once

namespace Render {

// Headless drawing on demand. Nobody looks at a headless screen, so while
// this is on the renderer's hook skips every frame that nothing reads: the
// screen is then stale, and the first read of it (Renderer::CaptureNextFrame,
// Texture2D::ReadPixels of the screen, anything that binds the screen for
// reading) draws it then, from the scene as it is. Captures of a camera into
// its own target texture are drawn when asked, as always. Windows draw every
// frame whatever this says. Off by default and after Renderer::Reset.
class DrawOnDemand {
public:
    static void SetEnabled(bool aEnabled);
    static bool IsEnabled();
    // Frames the hook skipped since the last Renderer::Reset.
    static int GetSkippedFrameCount();
    // Whether the screen waits for a skipped frame to be drawn.
    static bool IsScreenStale();
    // Draws the skipped frame now when the screen is stale (the screen's
    // readers call it).
    static void DrawIfStale();
};

} // namespace Render
