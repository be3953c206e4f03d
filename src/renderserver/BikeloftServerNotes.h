/*
 * Declares the render server's notes as typed constants, each joining a name to the payload type
 * that its sender and handler must agree on. An empty Mvc::Note<> stands for a note without a
 * payload. Requests travel as shared pointers, so the queue and the render flow can work on the
 * same RenderRequestVO.
 */
#pragma once

#include "platform/mvc/Note.h"
#include "src/core/notes/SegmentSceneNotes.h"
#include "src/renderserver/records/RenderError.h"
#include "src/renderserver/records/RenderStatus.h"

#include <memory>
#include <string>

// A forward declaration is enough for what the notes carry behind a shared_ptr; RenderError and
// RenderStatus travel by value, and their headers are included.
class AssetManagerRequestResult;
class RenderRequestVO;
class SwitchSceneVO;

namespace Mvc {
class Facade;
}

// The render server's own notifications: preloading, readiness, the request
// queue, the render flow and its errors and log lines. The segment-scene
// requests are the core's (SegmentSceneNotes), named here by reference.
class BikeloftServerNotes {
public:
    // The prefix is written out again in the strings below, so changing it here renames no note.
    static constexpr const char* NAME = "BikeloftServer.";

    // A reference to the core's note, not a copy: both sides use the same object and the same
    // string.
    static constexpr const auto& LOAD_SEGMENT_SCENE = SegmentSceneNotes::LOAD_SEGMENT_SCENE;
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> SCENE_BUNDLE_LOAD_RESULT{
        "BikeloftServer.SceneBundleLoadResult"};
    static constexpr const auto& SWITCH_SEGMENT_SCENE = SegmentSceneNotes::SWITCH_SEGMENT_SCENE;
    static constexpr const auto& LOAD_ALL_SEGMENT_SCENES = SegmentSceneNotes::LOAD_ALL_SEGMENT_SCENES;
    static constexpr Mvc::Note<> LOAD_ALL_MODELS{"BikeloftServer.LoadAllModels"};
    static constexpr Mvc::Note<std::string> SEGMENT_SCENE_LOADED{"BikeloftServer.SegmentSceneLoaded"};
    // Loaded and changed are separate events: the first is bound to the readiness command, the
    // second to the render flow.
    static constexpr Mvc::Note<std::string> SEGMENT_SCENE_CHANGED{"BikeloftServer.SegmentSceneChanged"};

    static constexpr Mvc::Note<RenderError> RENDER_ERROR{"BikeloftServer.RenderError"};
    // Nothing sends these yet; their command has no action of its own.
    static constexpr Mvc::Note<> RENDER_SERVER_ERROR{"BikeloftServer.RenderServerError"};
    static constexpr Mvc::Note<> LOG_SERVER_ERROR{"BikeloftServer.LogServerError"};
    static constexpr Mvc::Note<> LOG_INFO{"BikeloftServer.LogInfo"};
    static constexpr Mvc::Note<> LOG_DEBUG{"BikeloftServer.LogDebug"};
    static constexpr Mvc::Note<> LOG_WARNING{"BikeloftServer.LogWarning"};

    static constexpr Mvc::Note<std::shared_ptr<RenderRequestVO>> START_RENDER_REQUEST{
        "BikeloftServer.StartRenderRequest"};
    static constexpr Mvc::Note<std::shared_ptr<RenderRequestVO>> ADD_RENDER_REQUEST{"BikeloftServer.AddRenderRequest"};
    static constexpr Mvc::Note<bool> RENDER_SERVER_READY{"BikeloftServer.RenderServerReady"};
    static constexpr Mvc::Note<> CANCEL_CURRENT_RENDER_REQUEST{"BikeloftServer.CancelCurrentRenderRequest"};
    static constexpr Mvc::Note<std::shared_ptr<RenderRequestVO>> CANCEL_SPECIFIC_RENDER_REQUEST{
        "BikeloftServer.CancelSpecificRenderRequest"};
    static constexpr Mvc::Note<> CANCEL_ALL_RENDER_REQUESTS{"BikeloftServer.CancelAllRenderRequests"};
    static constexpr Mvc::Note<std::shared_ptr<RenderRequestVO>> RENDER_REQUEST_COMPLETE{
        "BikeloftServer.RenderRequestComplete"};
    // Sent by the queue; no command is bound to it.
    static constexpr Mvc::Note<RenderStatus> RENDER_STATUS_CHANGED{"BikeloftServer.RenderStatusChanged"};

    static void Register(Mvc::Facade& aFacade);
};
