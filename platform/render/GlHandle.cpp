/*
 * Ties an OpenGL object name to the device generation it was made under, so that a name from a
 * lost context is neither handed out nor deleted. Create and Adopt both store a name with the
 * current generation; Get compares that stamp with the device's and yields 0 on a mismatch. Reset
 * goes through Get, so the destructor and a move assignment follow the same test.
 */
#include "platform/render/GlHandle.h"

#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"

#include <utility>

namespace Render {

GlHandle::GlHandle(GlHandle&& aOther) noexcept
    : _kind(aOther._kind), _name(std::exchange(aOther._name, 0u)), _generation(std::exchange(aOther._generation, 0u))
{}

GlHandle& GlHandle::operator=(GlHandle&& aOther) noexcept
{
    // Without this test a self-move would have Reset delete the handle's own object.
    if (this != &aOther) {
        Reset();
        _kind = aOther._kind;
        _name = std::exchange(aOther._name, 0u);
        _generation = std::exchange(aOther._generation, 0u);
    }
    return *this;
}

unsigned GlHandle::Get() const
{
    if (_name == 0 || !GraphicsDevice::IsReady() || _generation != GraphicsDevice::GetGeneration())
        return 0;
    return _name;
}

unsigned GlHandle::Create()
{
    Reset();
    if (!GraphicsDevice::IsReady())
        return 0;
    GLuint name = 0;
    switch (_kind) {
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    // glCreateShader needs a shader type, which Kind does not hold, so shader names come in
    // through Adopt.
    case Kind::Shader:
        return 0;
    }
    Adopt(name);
    return _name;
}

void GlHandle::Adopt(unsigned aName)
{
    Reset();
    _name = aName;
    _generation = GraphicsDevice::GetGeneration();
}

void GlHandle::Reset()
{
    // Get has to run before _name is cleared; a stale name is then forgotten without any GL call.
    const GLuint name = Get();
    _name = 0;
    if (name == 0)
        return;
    switch (_kind) {
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    case Kind::Shader:
        glDeleteShader(name);
        break;
    }
}

} // namespace Render
