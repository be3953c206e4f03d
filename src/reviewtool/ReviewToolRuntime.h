#pragma once

namespace Engine {
class Runtime;
}

// The review tool's layer on top of the core's: the state of one review-tool
// process (current state, bindings list, manifest retries).
class ReviewToolRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
