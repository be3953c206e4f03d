#pragma once

// The world map's components (camera rig and overlay) in the engine's
// component registry; compiled into bikeloft_core with the other listings.
class WorldMapComponentTypes {
public:
    static void Register();
};
