#pragma once

namespace Engine {
class GameObject;
}

namespace ReviewTool {

// The review tool's main scene: the root canvas "UI" (scaled from a
// 1920x1080 reference, matching width and height evenly) that every view
// mediator places its view under, the event system, the input controller,
// and the main camera with the orbit camera that follows its input.
class ReviewToolScene {
public:
    static constexpr float REFERENCE_WIDTH = 1920.0f;
    static constexpr float REFERENCE_HEIGHT = 1080.0f;
    static constexpr const char* MAIN_CAMERA = "Main Camera";

    // Creates what is not there yet and returns the canvas's object.
    static Engine::GameObject* Create();
};

} // namespace ReviewTool
