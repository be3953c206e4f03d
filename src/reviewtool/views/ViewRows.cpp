#include "src/reviewtool/views/ViewRows.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LazyRows.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace ReviewTool::ViewRows {

void Clear(Engine::GameObject* aContainer)
{
    if (!aContainer)
        return;
    Engine::Transform* transform = aContainer->GetTransform();
    for (int i = transform->GetChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* row = transform->GetChild(i)->GetGameObject();
        row->GetTransform()->SetParent(nullptr, false);
        Engine::Destroy(row);
    }
}

Engine::GameObject* Add(Engine::GameObject* aContainer, const char* aTemplate, const std::string& aName)
{
    if (!aContainer)
        return nullptr;
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(aTemplate);
    Engine::GameObject* row = original ? Engine::Instantiate(original) : nullptr;
    if (!row)
        return nullptr;
    if (!aName.empty())
        row->SetName(aName);
    row->GetTransform()->SetParent(aContainer->GetTransform(), false);
    row->SetActive(true);
    return row;
}

UI::ScrollRect* ScrollOf(Engine::GameObject* aContainer)
{
    Engine::GameObject* parent = aContainer ? aContainer->GetParentObject() : nullptr;
    auto* scroll = parent ? parent->GetComponent<UI::ScrollRect>() : nullptr;
    return scroll && scroll->GetContent() == UI::RectTransform::Of(aContainer) ? scroll : nullptr;
}

void SetLayoutFromTemplate(UI::LazyRows& aRows, const char* aTemplate)
{
    constexpr float kSpacing = 8.0f;
    float height = 0.0f;
    if (Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(aTemplate)) {
        if (auto* element = original->GetComponent<UI::LayoutElement>(); element && element->GetPreferredHeight() > 0)
            height = element->GetPreferredHeight();
        else if (UI::RectTransform* rect = UI::RectTransform::Of(original))
            height = rect->GetSizeDelta().y;
    }
    aRows.SetLayout(height > 0.0f ? height : 60.0f, kSpacing);
}

} // namespace ReviewTool::ViewRows
