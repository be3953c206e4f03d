#pragma once

#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvc/SimpleCommand.h"
#include "platform/render/ImageFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CameraTargetVO;
class RenderRequestProxy;

namespace Engine {
class GameObject;
}

namespace Render {
class Camera;
class RenderTexture;
class Texture2D;
} // namespace Render

// Turns the current render request into a JPEG: resolves and loads the
// configured bike, switches to its segment's preloaded scene, places the
// orbit camera and captures the main camera off-screen at the end of the
// frame. Each failing step ends the request with its render error.
class RenderRequestFlowCommand : public Mvc::SimpleCommand {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MAX_SIDE = 4096;

    int JpgQuality = 80;
    int Width = DEFAULT_WIDTH;
    int Height = DEFAULT_HEIGHT;
    int Upscale = 1;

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
    // default target. Null when there is none.
    std::shared_ptr<CameraTargetVO> GetCameraTargetOfCameraRequest(const std::string& aCamera) const;
    // Width and height of a Format text; each side outside 1 to 4096 falls
    // back to its default, and a text that does not parse gives both defaults.
    static void ReadFormat(const std::string& aFormat, int& aWidth, int& aHeight);
    // "2024-XR9" -> 2024 and "XR9"; a bare code -> 0 and the code.
    static void ReadBikeId(const std::string& aBikeId, int& aYear, std::string& aCode);

    // The hand-over points to the request channel.
    void HandleScreenshotPixels(Render::ImageData aPixels, int aQuality);
    void SendRenderError(RenderError aError);

    // The reused target and image; released with the renderer (tests).
    static void ReleaseCaptureTargets();
    static const std::shared_ptr<Render::RenderTexture>& GetCaptureTarget() { return AARenderTexture; }

private:
    static Engine::Routine Capture(std::string aFacadeKey, std::shared_ptr<RenderRequestVO> aRequest, int aWidth,
                                   int aHeight, int aAntiAliasing, int aQuality);
    RenderRequestProxy* GetRequestProxy() const;

    static inline Engine::Ref<Render::Camera> MainCam;
    static inline std::shared_ptr<Render::RenderTexture> AARenderTexture;
    static inline std::shared_ptr<Render::Texture2D> Screenshot;
};
