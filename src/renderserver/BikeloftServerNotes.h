#pragma once

namespace Mvc {
class Facade;
}

// The render server's own notifications: preloading, readiness, the request
// queue, the render flow and its errors and log lines.
class BikeloftServerNotes {
public:
    static constexpr const char* NAME = "BikeloftServer.";

    static constexpr const char* LOAD_SEGMENT_SCENE = "BikeloftServer.LoadSegmentScene";
    static constexpr const char* SCENE_BUNDLE_LOAD_RESULT = "BikeloftServer.SceneBundleLoadResult";
    static constexpr const char* SWITCH_SEGMENT_SCENE = "BikeloftServer.SwitchSegmentScene";
    static constexpr const char* LOAD_ALL_SEGMENT_SCENES = "BikeloftServer.LoadAllSegmentScenes";
    static constexpr const char* LOAD_ALL_MODELS = "BikeloftServer.LoadAllModels";
    static constexpr const char* SEGMENT_SCENE_LOADED = "BikeloftServer.SegmentSceneLoaded";
    static constexpr const char* SEGMENT_SCENE_CHANGED = "BikeloftServer.SegmentSceneChanged";

    static constexpr const char* RENDER_ERROR = "BikeloftServer.RenderError";
    static constexpr const char* RENDER_SERVER_ERROR = "BikeloftServer.RenderServerError";
    static constexpr const char* LOG_SERVER_ERROR = "BikeloftServer.LogServerError";
    static constexpr const char* LOG_INFO = "BikeloftServer.LogInfo";
    static constexpr const char* LOG_DEBUG = "BikeloftServer.LogDebug";
    static constexpr const char* LOG_WARNING = "BikeloftServer.LogWarning";

    static constexpr const char* START_RENDER_REQUEST = "BikeloftServer.StartRenderRequest";
    static constexpr const char* ADD_RENDER_REQUEST = "BikeloftServer.AddRenderRequest";
    static constexpr const char* RENDER_SERVER_READY = "BikeloftServer.RenderServerReady";
    static constexpr const char* CANCEL_CURRENT_RENDER_REQUEST = "BikeloftServer.CancelCurrentRenderRequest";
    static constexpr const char* CANCEL_SPECIFIC_RENDER_REQUEST = "BikeloftServer.CancelSpecificRenderRequest";
    static constexpr const char* CANCEL_ALL_RENDER_REQUESTS = "BikeloftServer.CancelAllRenderRequests";
    static constexpr const char* RENDER_REQUEST_COMPLETE = "BikeloftServer.RenderRequestComplete";
    // Sent by the queue; no command is bound to it.
    static constexpr const char* RENDER_STATUS_CHANGED = "BikeloftServer.RenderStatusChanged";

    static void Register(Mvc::Facade& aFacade);
};
