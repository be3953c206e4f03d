#pragma once

namespace Engine {
class Runtime;
}

// The main menu's layer on top of the world map's: the audio container and the
// side menu's components, listed in the component registry when the runtime
// starts (and again after a reset). Adds the layers it stands on first; a
// second call changes nothing.
class MenuRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
