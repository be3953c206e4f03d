#pragma once

// The world map's components (camera rig and overlay) in the engine's
// component registry; its runtime layer (WorldMapRuntime) calls it.
class WorldMapComponentTypes {
public:
    static void Register();
};
