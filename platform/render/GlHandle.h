#pragma once

#include <cstdint>

namespace Render {

// Owns one GL object name. The name is only deleted (and only handed out)
// while the context that made it is alive, so resources may outlive the
// device without touching a dead context.
class GlHandle {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, VertexArray, Program, Shader };

    explicit GlHandle(Kind aKind) : _kind(aKind) {}
    ~GlHandle() { Reset(); }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& aOther) noexcept;
    GlHandle& operator=(GlHandle&& aOther) noexcept;

    // The name, or 0 when there is none or its context has gone.
    unsigned Get() const;
    bool IsLive() const { return Get() != 0; }
    // Makes a fresh name (deleting any previous one); 0 without a device.
    unsigned Create();
    // Takes over a name made elsewhere (programs and shaders).
    void Adopt(unsigned aName);
    void Reset();

private:
    Kind _kind;
    unsigned _name = 0;
    std::uint64_t _generation = 0;
};

} // namespace Render
