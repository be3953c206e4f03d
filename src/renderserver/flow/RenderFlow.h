#pragma once

#include "platform/engine/Ref.h"

#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderRequestVO.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Notifier.h"

#include <memory>
#include <string>

class CameraDataProxy;
class CameraTargetVO;
class RenderCapture;

namespace Engine {
class GameObject;
}

// One render request on its way to a JPEG. The queue makes it when it takes
// the request and lets it go when the request completes; it owns what the
// render's steps learn: its stage, the bike it waits for, the capture size
// and what exactly failed. It ends (stage ENDED) when the request channel
// takes its image or its error. Each step acts only in its own stage, and a
// late answer meant for an earlier request meets another object, or none.
class RenderFlow : public Mvc::Notifier, public std::enable_shared_from_this<RenderFlow> {
public:
    enum class Stage { NONE, LOADING_MODEL, SWITCHING_SCENE, CAPTURING, ENDED };

    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr int MAX_SIDE = 4096;

    int JpgQuality = 80;
    // The capture size, from the request's Format at the scene change.
    int Width;
    int Height;
    int Upscale = 1;

    RenderFlow(const std::string& aFacadeKey, std::shared_ptr<RenderRequestVO> aRequest,
               std::shared_ptr<RenderCapture> aCapture);

    const std::shared_ptr<RenderRequestVO>& GetRequest() const { return _request; }
    Stage GetStage() const { return _stage; }
    void SetStage(Stage aStage) { _stage = aStage; }
    bool HasEnded() const { return _stage == Stage::ENDED; }
    // ServerClockSeconds() when the queue took the request.
    double GetStartTime() const { return _startTime; }
    // What exactly failed (a part's name, say), for the requester; empty when nothing more is known.
    const std::string& GetErrorDetail() const { return _errorDetail; }

    // Step 1: resolves the bike and has the model loader assemble it.
    void Start();
    // Step 2: the assembled bike (null when none); switches to its segment's scene.
    void OnModelLoaded(Engine::GameObject* aBike);
    // The model loader could not load the bike.
    void OnModelLoadFailed();
    // Step 3: places the camera and captures at the end of the frame.
    void OnSceneChanged();

    // The error a render stuck in aStage ends with.
    static RenderError ErrorOfStage(Stage aStage);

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

private:
    static Engine::Routine Capture(std::weak_ptr<RenderFlow> aFlow, int aAntiAliasing);
    void Fail(RenderError aError, std::string aDetail = {});

    std::shared_ptr<RenderRequestVO> _request;
    std::shared_ptr<RenderCapture> _capture;
    Stage _stage = Stage::NONE;
    // The model code of the bike the render waits for from the model loader.
    std::string _expectedModelCode;
    // The assembled bike and the scene it is shown in (the key of the room
    // it reflects).
    Engine::Ref<Engine::GameObject> _bike;
    std::string _sceneKey;
    std::string _errorDetail;
    double _startTime = 0.0;
};
