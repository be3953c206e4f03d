/*
 * Drains OpenGL's pending errors, with GlCheck logging each one under the caller's label and
 * GlClearErrors discarding them, so that a later check does not report errors left from before.
 */
#include "platform/render/GlCheck.h"

#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"

#include <string>

namespace Render {

namespace {

// A lost context can report errors forever; stop after this many.
constexpr int kMaxDrained = 32;

const char* ErrorName(GLenum aError)
{
    switch (aError) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "GL error";
    }
}

} // namespace

bool GlCheck(const char* aWhere)
{
    // Without a ready device there is no context to ask, so true can also mean that nothing was
    // checked.
    if (!GraphicsDevice::IsReady())
        return true;
    bool clean = true;
    // glGetError hands out one recorded error per call, so it is repeated until none is left or
    // the limit is reached.
    for (int i = 0; i < kMaxDrained; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        clean = false;
        LogError(std::string("Render: ") + ErrorName(error) + " in " + (aWhere ? aWhere : "?"));
    }
    return clean;
}

void GlClearErrors()
{
    if (!GraphicsDevice::IsReady())
        return;
    for (int i = 0; i < kMaxDrained && glGetError() != GL_NO_ERROR; ++i) {
    }
}

} // namespace Render
