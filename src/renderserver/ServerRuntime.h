#pragma once

namespace Engine {
class Runtime;
}

// The render server's layers on top of the core's: the start-up flags of one
// server process and the capture targets, released before the device goes.
class ServerRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
