#pragma once

#include <functional>

namespace Render {

class Camera;

// The frame renderer. Installed as the player's render hook, it draws every
// enabled camera by depth (into its target texture or the screen), then the
// overlays (the UI canvases) onto the screen, then presents the window.
class Renderer {
public:
    // Registers the render hook; again after Engine::Player::Reset().
    static void Install();
    static void Uninstall();
    static bool IsInstalled();

    // Drawn onto the screen after the cameras, by ascending order; the screen
    // is bound with its viewport when an overlay runs. Returns an id.
    static int AddOverlay(std::function<void()> aDraw, int aOrder = 0);
    static bool RemoveOverlay(int aId);

    // One frame as the hook draws it.
    static void RenderFrame();
    // Draws one camera now (Camera::Render).
    static bool RenderCamera(Camera& aCamera);
    static Camera* GetCurrentCamera();

    // Frames drawn, cameras drawn and draw calls of the last frame.
    static int GetFrameCount();
    static int GetLastDrawCallCount();

    // For tests: uninstalls, drops overlays and puts render settings, quality,
    // global shader values, culling inversion and temporaries back.
    static void Reset();
};

} // namespace Render
