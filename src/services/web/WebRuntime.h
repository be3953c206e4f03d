#pragma once

namespace Engine {
class Runtime;
}

// The embedded web app's layer on top of the services': its component type
// (the web view), listed in the component registry when the runtime starts
// (and again after a reset). Adds the layers it stands on first; a second call
// changes nothing.
class WebRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
