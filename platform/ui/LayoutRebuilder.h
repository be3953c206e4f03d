#pragma once

namespace Engine {
class GameObject;
}

namespace UI {

class RectTransform;

// The layout pass over a tree: layout sizes bottom-up and rectangles top-down,
// horizontally first and then vertically. Canvases run it once a frame
// before drawing; code that needs the sizes at once can force it.
class LayoutRebuilder {
public:
    static void RebuildTree(Engine::GameObject* aRoot);
    static void ForceRebuildLayoutImmediate(RectTransform* aRect);
};

} // namespace UI
