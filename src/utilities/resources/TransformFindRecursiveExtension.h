#pragma once

#include <string>

namespace Engine {
class Transform;
}

// Finds a scene object by name at any depth below a parent.
class TransformFindRecursiveExtension {
public:
    // The direct look-up first (a child of that name, or a path "A/B"); then
    // each child's subtree in child order. Null when nothing matches.
    static Engine::Transform* FindRecursive(const Engine::Transform* aParent, const std::string& aName);
};
