#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace Render {

// An OpenGL ES 3 context with somewhere to present: either nothing (headless,
// everything is drawn into framebuffer objects) or a window.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual bool MakeCurrent() = 0;
    virtual void SwapBuffers() = 0;
    virtual bool IsHeadless() const = 0;
    // Size of the window's drawable; (0, 0) when there is no window.
    virtual glm::ivec2 GetDrawableSize() const = 0;
};

} // namespace Render
