/*
 * Searches depth first: a node's own Find runs before its children are visited, so a deep match
 * under an earlier child wins over a shallower one under a later child.
 */
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/engine/Transform.h"

Engine::Transform* TransformFindRecursiveExtension::FindRecursive(const Engine::Transform* aParent,
                                                                  const std::string& aName)
{
    if (!aParent) {
        return nullptr;
    }
    if (Engine::Transform* direct = aParent->Find(aName)) {
        return direct;
    }
    for (int i = 0; i < aParent->GetChildCount(); ++i) {
        if (Engine::Transform* found = FindRecursive(aParent->GetChild(i), aName)) {
            return found;
        }
    }
    return nullptr;
}
