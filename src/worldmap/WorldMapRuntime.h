#pragma once

namespace Engine {
class Runtime;
}

// The world map's layer on top of the configurator's: its camera rig and
// overlay components, listed in the component registry when the runtime starts
// (and again after a reset). Adds the layers it stands on first; a second call
// changes nothing.
class WorldMapRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
