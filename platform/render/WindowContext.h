/*
 * Declares the windowed graphics context, which is built only through Create and owns both its SDL
 * window and its GL context.
 */
#pragma once

#include "platform/render/GraphicsContext.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Render {

// An SDL2 window with an OpenGL ES 3 context, for windowed runs.
class WindowContext : public GraphicsContext {
public:
    static std::unique_ptr<WindowContext> Create(const std::string& aTitle, int aWidth, int aHeight, int aSamples);
    ~WindowContext() override;

    bool MakeCurrent() override;
    void SwapBuffers() override;
    bool IsHeadless() const override { return false; }
    glm::ivec2 GetDrawableSize() const override;

    SDL_Window* GetWindow() const { return _window; }

private:
    WindowContext() = default;

    SDL_Window* _window = nullptr;
    // An SDL_GLContext, kept as void* so that this header needs no SDL include.
    void* _context = nullptr;
};

} // namespace Render
