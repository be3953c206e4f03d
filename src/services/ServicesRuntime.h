#pragma once

namespace Engine {
class Runtime;
}

// The core's layers plus the services' process-wide state: the single
// WebApiProxy, the dealer-locator root and the request threads, which a
// reset waits for.
class ServicesRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
