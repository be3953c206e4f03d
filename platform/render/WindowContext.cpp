/*
 * Opens an SDL2 window with an OpenGL ES 3.0 context and hands it out through Create, which logs
 * the reason and returns null when a step fails. The order is fixed: video subsystem, GL
 * attributes, window, context, then making it current. A half-built object is cleaned up by its
 * destructor.
 */
#include "platform/render/WindowContext.h"

#include "platform/render/DriverModules.h"
#include "platform/render/RenderLog.h"

#include <SDL2/SDL.h>

namespace Render {

std::unique_ptr<WindowContext> WindowContext::Create(const std::string& aTitle, int aWidth, int aHeight, int aSamples)
{
    // Taken before SDL touches video, so what window and context creation load counts as new for
    // KeepLoadedSince below.
    const std::set<std::string> before = DriverModules::Loaded();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("Render: SDL video could not start: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // 0 or 1 sample turns multisampling off; 4 asks for one multisample buffer with 4 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, aSamples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, aSamples > 1 ? aSamples : 0);

    // Owned from here on, so the early returns below also destroy a window that exists already.
    std::unique_ptr<WindowContext> context(new WindowContext());
    context->_window = SDL_CreateWindow(aTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, aWidth, aHeight,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!context->_window) {
        LogError(std::string("Render: window could not be created: ") + SDL_GetError());
        return nullptr;
    }
    context->_context = SDL_GL_CreateContext(context->_window);
    DriverModules::KeepLoadedSince(before);
    if (!context->_context) {
        LogError(std::string("Render: GL ES 3 context could not be created: ") + SDL_GetError());
        return nullptr;
    }
    if (!context->MakeCurrent())
        return nullptr;
    return context;
}

WindowContext::~WindowContext()
{
    // The context goes before the window it was made for.
    if (_context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window)
        SDL_DestroyWindow(_window);
}

bool WindowContext::MakeCurrent()
{
    if (SDL_GL_MakeCurrent(_window, static_cast<SDL_GLContext>(_context)) != 0) {
        LogError(std::string("Render: SDL_GL_MakeCurrent failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

void WindowContext::SwapBuffers()
{
    SDL_GL_SwapWindow(_window);
}

glm::ivec2 WindowContext::GetDrawableSize() const
{
    int width = 0;
    int height = 0;
    // Pixels, not window units: with high DPI allowed, a 1280x720 window can report 2560x1440.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

} // namespace Render
