/*
 * Finds the close button on waking and passes its clicks on to whoever set OnClick. A click
 * travels from the button's listener to OnClickHandler and from there to the callback, while
 * button data comes in the other way through SetUIData.
 */
#include "src/reviewtool/views/BlockerViewBehavior.h"

#include "src/shared/widgets/BigIconButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"

namespace ReviewTool {

void BlockerViewBehavior::DescribeProperties(Engine::PropertyTable<BlockerViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.InternalReference("_closeButton", &BlockerViewBehavior::_closeButton);
}

void BlockerViewBehavior::OnAwake()
{
    Engine::Transform* child = GetTransform()->Find("CloseButton");
    // A missing child or component leaves the reference empty; then no listener is added and
    // SetUIData has no effect.
    _closeButton = Engine::Ref<BigIconButtonBehavior>(
        child ? child->GetGameObject()->GetComponent<BigIconButtonBehavior>() : nullptr);
    if (BigIconButtonBehavior* button = _closeButton.Get()) {
        // The listener holds a Ref instead of a bare this, so a click after the view is gone does
        // nothing.
        Engine::Ref<BlockerViewBehavior> self(this);
        // Earlier listeners go first, so one click calls OnClickHandler once.
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([self](const std::string& aId) {
            if (BlockerViewBehavior* view = self.Get())
                view->OnClickHandler(aId);
        });
    }
}

void BlockerViewBehavior::SetUIData(const std::map<std::string, WidgetData>& aData)
{
    const auto it = aData.find("closeButton");
    if (it != aData.end() && _closeButton)
        _closeButton->SetData(it->second);
}

void BlockerViewBehavior::OnClickHandler(const std::string& aId)
{
    if (OnClick)
        OnClick(aId);
}

} // namespace ReviewTool
