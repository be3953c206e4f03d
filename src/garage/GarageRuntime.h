#pragma once

namespace Engine {
class Runtime;
}

// The garage's layer on top of the configurator's: the garage's, the off-
// screen studio's and the photo mode's component types, listed in the
// component registry when the runtime starts (and again after a reset). Adds
// the layers it stands on first; a second call changes nothing.
class GarageRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
