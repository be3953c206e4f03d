#pragma once

#include "platform/engine/Rect.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace UI {

class Canvas;
class Graphic;

// One graphic as drawn: in drawing order, with what its parents impose.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Canvas* rootCanvas = nullptr;
    float alpha = 1.0f;         // product of the canvas groups above
    bool blocksRaycasts = true; // all groups above let rays through
    bool visible = true;        // false for a mask graphic that is not shown
    bool clipped = false;
    Engine::Rect clipRect; // screen pixels, when clipped
    int depth = 0;         // drawing index within the canvas
};

// Walks a root canvas's tree in drawing order (parents before children,
// children in sibling order), skipping inactive objects and disabled graphics.
class CanvasTraversal {
public:
    static void Visit(Canvas& aRoot, const std::function<void(const CanvasItem&)>& aVisit);
    // Screen-space bounding box of an object's rectangle.
    static Engine::Rect ScreenRectOf(const Engine::GameObject& aObject);
};

} // namespace UI
