#pragma once

namespace Engine {
class Runtime;
}

// The configurator's layer on top of the shell's: its view components, listed
// in the component registry when the runtime starts (and again after a reset).
// Adds the layers it stands on first; a second call changes nothing.
class ConfiguratorRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
