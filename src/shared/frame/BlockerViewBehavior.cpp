/*
 * Finds the close button among the children on awake, forwards its taps to OnClick and later fills
 * it with data.
 */
#include "src/shared/frame/BlockerViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

namespace Bikeloft {

void BlockerViewBehavior::OnAwake()
{
    Engine::Transform* child = GetTransform()->Find(CLOSE_BUTTON_PATH);
    // Without the child or its button component the reference stays null, and the blocker works
    // without a button.
    _closeButton = child ? child->GetGameObject()->GetComponent<BigIconButtonBehavior>() : nullptr;
    if (BigIconButtonBehavior* button = _closeButton.Get()) {
        Engine::Ref<BlockerViewBehavior> self(this);
        button->OnClick.AddListener([self](const std::string& aId) {
            if (BlockerViewBehavior* view = self.Get()) {
                view->OnClick.Invoke(aId);
            }
        });
    }
}

void BlockerViewBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    // Filled by OnAwake, so data handed over before that is dropped and not kept for later.
    BigIconButtonBehavior* button = _closeButton.Get();
    if (!button) {
        return;
    }
    if (const auto it = aData.find(CLOSE_BUTTON_KEY); it != aData.end()) {
        button->SetData(it->second);
    }
}

} // namespace Bikeloft
