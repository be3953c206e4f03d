#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UISystem.h"

namespace Testing {

// The UI drawn by a fresh renderer, for fixtures on the headless device:
// installed after the fixture's own set-up, released before its tear-down.
inline void InstallUiDrawing()
{
    Render::Renderer::Reset();
    Render::Renderer::Install();
    UI::UISystem::Install();
}

inline void ReleaseUiDrawing()
{
    UI::UIRenderer::ReleaseResources();
    Render::Renderer::Reset();
}

} // namespace Testing
