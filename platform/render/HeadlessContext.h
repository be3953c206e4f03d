#pragma once

#include "platform/render/GraphicsContext.h"

#include <memory>

namespace Render {

// EGL context that needs no display server: Mesa's surfaceless platform, or
// an EGL device with a tiny pbuffer when surfaceless is not offered.
class HeadlessContext : public GraphicsContext {
public:
    static std::unique_ptr<HeadlessContext> Create();
    ~HeadlessContext() override;

    bool MakeCurrent() override;
    void SwapBuffers() override {}
    bool IsHeadless() const override { return true; }
    glm::ivec2 GetDrawableSize() const override { return {0, 0}; }

private:
    HeadlessContext() = default;
    bool Initialize();
    bool InitializePlatform();
    bool InitializeDisplay(void* aDisplay);

    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
};

} // namespace Render
