#pragma once

#include "src/renderserver/RenderServerSettings.h"

class BikeloftServerBehaviour;

namespace Render {
class Camera;
}

// The render server's main scene: the main camera with the orbit camera in
// direct mode (a new target applies at once, so the capture at the end of
// the frame sees it) and the application object with the server behaviour.
class ServerMainScene {
public:
    static constexpr const char* CAMERA_NAME = "Main Camera";
    static constexpr const char* APPLICATION_NAME = "BikeloftServer";

    // The component types scene and template documents name.
    static void RegisterComponents();
    static Render::Camera* CreateMainCamera();
    struct Options {
        RenderServerSettings Settings;
        bool ForceFallbackFeeds = false;
        bool DebugLogs = true;
        bool WriteLogsToFile = true;
    };

    // The behaviour starts on the next frame.
    static BikeloftServerBehaviour* Create(const Options& aOptions);
};
