#pragma once

namespace Engine {
class Runtime;
}

// The dealer forms' layer on top of the configurator's: their view components,
// listed in the component registry when the runtime starts (and again after a
// reset). Adds the layers it stands on first; a second call changes nothing.
class DealerRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
