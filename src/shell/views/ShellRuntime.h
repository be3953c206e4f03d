#pragma once

namespace Engine {
class Runtime;
}

// The consumer shell's layer on top of the web app's: the shell's view
// components (campaign hook, onboarding, migration notice, first-login
// welcome), listed in the component registry when the runtime starts (and
// again after a reset). Adds the layers it stands on first; a second call
// changes nothing.
class ShellRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
