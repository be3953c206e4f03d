#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace Render {

class GraphicsContext;
class RenderTexture;

// The process's one GL context and its default render target ("the screen").
// Headless runs draw the screen into an off-screen target sized like
// Engine::Screen; windowed runs draw into the window.
class GraphicsDevice {
public:
    // Largest side of any texture or render target the renderer accepts.
    static constexpr int kMaxTextureSize = 4096;

    static bool InitHeadless();
    static bool InitWindow(const std::string& aTitle, int aWidth, int aHeight);
    static void Shutdown();

    static bool IsReady();
    static bool IsHeadless();
    // Bumped by every initialisation; GL names made under another generation
    // belong to a context that is gone and must not be deleted.
    static std::uint64_t GetGeneration();

    // Logs aWhat and returns false when no context is ready.
    static bool Require(const char* aWhat);

    static SDL_Window* GetWindow();
    static std::string GetRendererName();
    static int GetMaxSamples();

    // Frames presented whose commands the driver may still be drawing.
    static constexpr int kMaxFramesInFlight = 2;

    // Presents the window (headless runs have nothing to present) and ends
    // the frame: it then waits until at most kMaxFramesInFlight frames are
    // left unfinished, so the process never runs ahead of the driver.
    static void Present();
    // Frames presented and not yet known to be finished (tests).
    static int GetFramesInFlight();

    // The screen: its pixel size, and binding it as the draw target.
    static glm::ivec2 GetScreenSize();
    static bool BindScreen();
    static bool BindScreenForReading();
    // The headless screen target (null when windowed).
    static RenderTexture* GetScreenTexture();
    // While set, BindScreen binds aTarget in the screen's place (the renderer
    // draws the screen's cameras into its kept picture so); null: the screen.
    // The screen's size stays the screen's.
    static void SetScreenDrawTarget(std::shared_ptr<RenderTexture> aTarget);
    static const std::shared_ptr<RenderTexture>& GetScreenDrawTarget();

    // Checks a requested texture size and logs when it is out of range.
    static bool IsValidSize(int aWidth, int aHeight, const char* aWhat);

private:
    static bool Finish(std::unique_ptr<GraphicsContext> aContext);
};

} // namespace Render
