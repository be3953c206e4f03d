/*
 * Combines the canvas groups above an object into one alpha and two flags. The three queries share
 * VisitGroups, which walks from the object towards the root and hands each enabled group to a
 * callback that can end the walk. Nothing is cached, so a changed group or parent takes effect at
 * the next query.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace UI {

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class TVisit>
void VisitGroups(const Engine::GameObject* aObject, TVisit&& aVisit)
{
    // A null object visits no group, leaving the queries at their starting values of 1 and true.
    for (const Engine::Transform* t = aObject ? aObject->GetTransform() : nullptr; t; t = t->GetParent()) {
        for (CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            // The visit comes first, so a group that ignores its parents still counts itself.
            if (!aVisit(*group) || group->GetIgnoreParentGroups()) {
                return;
            }
        }
    }
}

} // namespace

void CanvasGroup::SetAlpha(float aAlpha)
{
    _alpha = std::clamp(aAlpha, 0.0f, 1.0f);
}

float CanvasGroup::GetEffectiveAlpha(const Engine::GameObject* aObject)
{
    float alpha = 1.0f;
    VisitGroups(aObject, [&](const CanvasGroup& g) {
        // Half alpha inside a half-alpha parent gives 0.25.
        alpha *= g.GetAlpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractableAt(const Engine::GameObject* aObject)
{
    bool interactable = true;
    VisitGroups(aObject, [&](const CanvasGroup& g) {
        // The first group that is not interactable settles the answer and stops the walk.
        interactable = g.IsInteractable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Engine::GameObject* aObject)
{
    bool blocks = true;
    VisitGroups(aObject, [&](const CanvasGroup& g) {
        blocks = g.GetBlocksRaycasts();
        return blocks;
    });
    return blocks;
}

void CanvasGroup::DescribeProperties(Engine::PropertyTable<CanvasGroup> aTable)
{
    aTable.Field("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::GetIgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

} // namespace UI
