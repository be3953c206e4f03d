/*
 * Forwards clicks on the finish button to the OnButtonClick callback and lets the owner enable or
 * disable that button.
 */
#include "src/reviewtool/views/SessionFinishBehavior.h"

#include "src/shared/widgets/BigIconButtonBehavior.h"

#include "platform/engine/PropertyTable.h"

namespace ReviewTool {

void SessionFinishBehavior::DescribeProperties(Engine::PropertyTable<SessionFinishBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("FinishButton", &SessionFinishBehavior::FinishButton);
}

void SessionFinishBehavior::OnStart()
{
    BigIconButtonBehavior* button = FinishButton.Get();
    if (!button)
        return;
    Engine::Ref<SessionFinishBehavior> self(this);
    // The button's id is ignored, as there is just one button; the callback is looked up at click
    // time, so it may be set after OnStart.
    button->OnClick.AddListener([self](const std::string&) {
        SessionFinishBehavior* view = self.Get();
        if (view && view->OnButtonClick)
            view->OnButtonClick();
    });
}

void SessionFinishBehavior::SetEnabled(bool aEnabled)
{
    if (BigIconButtonBehavior* button = FinishButton.Get())
        button->SetInteractable(aEnabled);
}

} // namespace ReviewTool
