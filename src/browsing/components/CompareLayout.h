#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
}

// The row layout both comparison lists share: rows hang from the top of
// their list, stretched across it.
class CompareLayout {
public:
    // Pivot (0, 1), anchors (0, 1) to (1, 1), no size offset, scale 1, at aPosition.
    static void PlaceTopRow(Engine::GameObject* aObject, glm::vec2 aPosition);
    // Hidden at once and destroyed at the end of the frame, so a list filled
    // again within the frame never shows the old rows beside the new.
    static void DestroyRow(Engine::GameObject* aObject);
};
