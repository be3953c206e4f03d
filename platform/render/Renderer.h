#pragma once

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
}

namespace Render {

class Camera;
class Material;
class Texture2D;

// The frame renderer. Installed as the player's render hook, it draws every
// enabled camera by depth (into its target texture or the screen), then the
// overlays (the UI canvases) onto the screen, then presents the window.
// With SetKeepScenePicture the cameras' picture of the screen is kept: while nothing they draw from
// changes (ScenePicture's record) a frame shows the kept picture and draws
// only the overlays. While the scene changes from frame to frame it is drawn
// at a lower resolution chosen to hold a frame time, edge-smoothed and
// enlarged; the first frame it rests is drawn whole at full resolution. A
// frame that is read (a capture, a read of the screen) is drawn whole.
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
    // The next frame's screen, read once it is drawn and before it is
    // presented (a window's back buffer is undefined after the swap). The
    // callback gets null when the screen could not be read; a second request
    // before that frame replaces the first.
    static void CaptureNextFrame(std::function<void(std::shared_ptr<Texture2D>)> aDone);
    static bool IsCapturePending();
    // Draws one camera now (Camera::Render).
    static bool RenderCamera(Camera& aCamera);
    static Camera* GetCurrentCamera();

    // Compiles now the programs (shader variant and keywords) that the
    // renderers below aRoot, inactive ones too, would draw with as they are,
    // so the first frame that shows them does not stall. Returns how many
    // materials had no program (logged by the shader).
    static int PrepareShaders(const Engine::GameObject& aRoot);
    // The same for every root object of every loaded scene.
    static int PrepareLoadedScenes();
    static bool PrepareShader(Material& aMaterial);

    // Frames drawn, cameras drawn and draw calls of the last frame.
    static int GetFrameCount();
    static int GetLastDrawCallCount();
    // Frames that showed the kept 3D picture: nothing in the scene had
    // changed, so no camera was drawn and the overlays composed over it.
    static int GetKeptSceneFrameCount();
    // Frames through the kept 3D picture, as above; off by default and after
    // Reset (every frame then draws every camera onto the screen), turned on
    // by Engine::WindowHost in a window.
    static void SetKeepScenePicture(bool aKeep);
    static bool IsKeepingScenePicture();
    // The share of the screen's width and height the last frame drew its 3D
    // picture at: below 1 while the scene is in motion, 1 otherwise.
    static float GetLastSceneScale();
    // How often the main light's shadow map and the contact map were drawn:
    // again only when their casters (meshes, matrices), the light or the
    // quality changed, not when only the camera moves.
    static int GetShadowMapDrawCount();
    // Where the last frame drawn spent its milliseconds: recording the scene
    // (ScenePicture), the cameras (into the kept or the smaller picture),
    // that picture onto the screen (shown, or smoothed and enlarged), the
    // overlays and presenting. The driver
    // draws on its own threads, so a stage's own time shows only when each
    // stage is waited for: with BIKELOFT_FRAME_STAGES=finish in the
    // environment every stage ends with glFinish (for benchmarks).
    struct FrameStages {
        double record = 0.0;
        double cameras = 0.0;
        double compose = 0.0;
        double overlays = 0.0;
        double present = 0.0;
    };
    static FrameStages GetLastFrameStages();

    // For tests: uninstalls, drops overlays and puts render settings, quality,
    // global shader values, culling inversion and temporaries back.
    static void Reset();
};

} // namespace Render
