/*
 * Anchors a row to the top of its list across the full width, and takes rows out of view before
 * they are destroyed.
 */
#include "src/browsing/components/CompareLayout.h"

#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

void CompareLayout::PlaceTopRow(Engine::GameObject* aObject, glm::vec2 aPosition)
{
    UI::RectTransform* rect = WidgetUtility::RectOf(aObject);
    if (!rect) {
        return;
    }
    // With the pivot at the top left, a position of (0, -120) puts the row's top edge 120 below
    // the list's top.
    rect->SetPivot({0.0f, 1.0f});
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition(aPosition);
    rect->SetLocalScale(glm::vec3(1.0f));
}

void CompareLayout::DestroyRow(Engine::GameObject* aObject)
{
    if (aObject) {
        aObject->SetActive(false);
        Engine::Destroy(aObject);
    }
}
