#pragma once

namespace Engine {
class Runtime;
}

// Range browsing's layer on top of the dealer forms' and the garage's: its
// view components, listed in the component registry when the runtime starts
// (and again after a reset). Adds the layers it stands on first; a second call
// changes nothing.
class BrowsingRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
