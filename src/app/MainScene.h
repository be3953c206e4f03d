#pragma once

namespace Engine {
class GameObject;
}

namespace Bikeloft {

// The consumer app's main scene, built in code: the event system, the main
// camera with its orbit camera, the "UI" canvas scaled by screen density,
// the safe-area controller, the cache component and the input controller
// with the on-screen keyboard's launcher. The application behaviour is
// added by the caller. Returns "UI"; a second call adds nothing.
class MainScene {
public:
    static Engine::GameObject* Create();
};

} // namespace Bikeloft
