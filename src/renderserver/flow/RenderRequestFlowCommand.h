#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/SimpleCommand.h"

#include <memory>
#include <optional>
#include <string>

class CameraDataProxy;
class CameraTargetVO;
class RenderRequestVO;

namespace Engine {
class GameObject;
}

// Hands the render flow's notifications to the current request's RenderFlow
// (the queue's), which turns the request into a JPEG: resolves and loads the
// configured bike, switches to its segment's preloaded scene, places the
// orbit camera and captures the main camera off-screen at the end of the
// frame. The command itself keeps nothing; it also reads the request's texts.
class RenderRequestFlowCommand : public Mvc::SimpleCommand {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MAX_SIDE = 4096;

    // The handlers of the notes this command is mapped to.
    void HandleStartRenderRequest(const std::shared_ptr<RenderRequestVO>& aRequest);
    void HandleModelLoadedForScreenshot(Engine::GameObject* aBike);
    void OnModelLoadedForScreenshot(const std::optional<Engine::Ref<Engine::GameObject>>& aBike)
    {
        HandleModelLoadedForScreenshot(aBike ? aBike->Get() : nullptr);
    }
    void HandleModelLoadFailed();
    void HandleSceneChanged();

    // Three numbers joined by "x" fix the angle on a copy of the default
    // target; anything else is a preset id; no preset or no text gives the
    // default target. Null when there is none (or no camera proxy).
    static std::shared_ptr<CameraTargetVO> GetCameraTargetOfCameraRequest(const CameraDataProxy* aCameras,
                                                                          const std::string& aCamera);
    // Width and height of a Format text; each side outside 1 to 4096 falls
    // back to its default, and a text that does not parse gives both defaults.
    static void ReadFormat(const std::string& aFormat, int& aWidth, int& aHeight);
    // "2024-XR9" -> 2024 and "XR9"; a bare code -> 0 and the code.
    static void ReadBikeId(const std::string& aBikeId, int& aYear, std::string& aCode);
};
