#include "src/reviewtool/views/ViewRows.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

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

} // namespace ReviewTool::ViewRows
