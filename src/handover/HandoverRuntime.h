#pragma once

namespace Engine {
class Runtime;
}

// The handover's layer on top of the dealer forms': the popups' view
// components, listed in the component registry when the runtime starts (and
// again after a reset). Adds the layers it stands on first; a second call
// changes nothing.
class HandoverRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
