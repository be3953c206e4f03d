#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"

namespace Engine {
class GameObject;
}

namespace UI {

// Alpha, interactivity and raycast blocking for a whole subtree. Nested
// groups multiply their alphas and combine their flags, up to a group that
// ignores its parents.
class CanvasGroup : public Engine::ComponentT<CanvasGroup, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<CanvasGroup> aTable);
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float aAlpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool aInteractable) { _interactable = aInteractable; }
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool aBlocks) { _blocksRaycasts = aBlocks; }
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool aIgnore) { _ignoreParentGroups = aIgnore; }

    // The combined values of the groups over an object (itself included).
    static float GetEffectiveAlpha(const Engine::GameObject* aObject);
    static bool IsInteractableAt(const Engine::GameObject* aObject);
    static bool BlocksRaycastsAt(const Engine::GameObject* aObject);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace UI
