#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <optional>
#include <string>

class RenderRequestVO;

namespace Engine {
class GameObject;
}

// Hands the render flow's notifications to the current request's RenderFlow
// (the queue's), which turns the request into a JPEG: resolves and loads the
// configured bike, switches to its segment's preloaded scene, places the
// orbit camera and captures the main camera off-screen at the end of the
// frame. The command itself keeps nothing.
class RenderRequestFlowCommand : public Mvc::SimpleCommand {
public:
    // The handlers of the notes this command is mapped to.
    void HandleStartRenderRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void HandleModelLoadedForScreenshot(Engine::GameObject* aBike);
    void OnModelLoadedForScreenshot(const std::optional<Engine::Ref<Engine::GameObject>>& aBike)
    {
        HandleModelLoadedForScreenshot(aBike ? aBike->Get() : nullptr);
    }
    void HandleModelLoadFailed();
    void HandleSceneChanged();
};
