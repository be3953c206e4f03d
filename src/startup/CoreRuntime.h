#pragma once

namespace Engine {
class Runtime;
}

// The shared core's layers of process-wide state on top of the platform's:
// the logger and the core's own statics (content root, input controller,
// screen density, memory state, cached scene assets, number format, culture,
// share sheet); and hands the core's command tables to ApplicationFacade. Every
// application and test adds them once; a second call changes nothing.
class CoreRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
