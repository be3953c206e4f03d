/*
 * Builds and lays out a vertical list by copying a template child, with each row's place expressed
 * as a multiple of a row height. Clear should come before a rebuild, then Place for each index,
 * then FitContainer; MoveTo reorders finished rows without building them again.
 */
#include "src/garage/components/ConfigListRows.h"

#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

#include <vector>

void ConfigListRows::Clear(Engine::GameObject* aContainer, Engine::GameObject* aTemplate)
{
    if (!aContainer) {
        return;
    }
    Engine::Transform* container = aContainer->GetTransform();
    // Rows are gathered first because destroying children while walking them by index would shift
    // the later ones and skip some.
    std::vector<Engine::GameObject*> rows;
    for (int i = 0; i < container->GetChildCount(); ++i) {
        Engine::GameObject* child = container->GetChild(i)->GetGameObject();
        if (child != aTemplate) {
            rows.push_back(child);
        }
    }
    // At once, so the rebuilt rows are the container's only children.
    for (Engine::GameObject* row : rows) {
        Engine::DestroyImmediate(row);
    }
}

Engine::GameObject* ConfigListRows::Place(Engine::GameObject* aContainer, Engine::GameObject* aTemplate, int aPosition)
{
    if (!aContainer || !aTemplate) {
        return nullptr;
    }
    const float height = WidgetUtility::GetHeight(aTemplate);
    Engine::GameObject* row = Engine::Instantiate(aTemplate, aContainer->GetTransform());
    if (!row) {
        return nullptr;
    }
    row->SetActive(true);
    if (UI::RectTransform* rect = WidgetUtility::RectOf(row)) {
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        // Places count down from the container's top edge: with rows 80 high, place 3 sits at y =
        // -240.
        rect->SetAnchoredPosition({0.0f, -static_cast<float>(aPosition) * height});
        rect->SetLocalScale(glm::vec3(1.0f));
        // Both vertical anchors lie on the top edge, so the zero size delta above left the row
        // without height; this restores the template's.
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, height);
    }
    return row;
}

void ConfigListRows::MoveTo(Engine::GameObject* aRow, int aPosition)
{
    if (UI::RectTransform* rect = WidgetUtility::RectOf(aRow)) {
        rect->SetAnchoredPosition({0.0f, -static_cast<float>(aPosition) * WidgetUtility::GetHeight(aRow)});
    }
}

void ConfigListRows::FitContainer(Engine::GameObject* aContainer, Engine::GameObject* aTemplate, int aCount)
{
    WidgetUtility::SetHeight(aContainer, WidgetUtility::GetHeight(aTemplate) * static_cast<float>(aCount));
}
