/*
 * Turns clicks on the left and right buttons into the OnLeftClick and OnRightClick callbacks, and
 * lets an owner enable each button separately. OnStart connects the buttons to the click handlers,
 * which read the callbacks at click time, so an owner may set or replace them before or after
 * OnStart.
 */
#include "src/reviewtool/views/SessionItemNavigationBehaviour.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"

namespace ReviewTool {

void SessionItemNavigationBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemNavigationBehaviour> aTable)
{
    // This static method hides the base class's one, so the base properties are described only
    // through this explicit call.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("RightButton", &SessionItemNavigationBehaviour::RightButton)
        .Reference("LeftButton", &SessionItemNavigationBehaviour::LeftButton);
}

void SessionItemNavigationBehaviour::OnStart()
{
    // The listeners hold a Ref and resolve it on each click instead of keeping a raw this.
    Engine::Ref<SessionItemNavigationBehaviour> self(this);
    if (UI::Button* right = RightButton.Get()) {
        // The listener's id is not kept, so a second run would add a second listener.
        right->GetOnClick().AddListener([self] {
            if (SessionItemNavigationBehaviour* view = self.Get())
                view->OnRightClickHandler();
        });
    }
    if (UI::Button* left = LeftButton.Get()) {
        left->GetOnClick().AddListener([self] {
            if (SessionItemNavigationBehaviour* view = self.Get())
                view->OnLeftClickHandler();
        });
    }
}

void SessionItemNavigationBehaviour::SetRightButtonEnabled(bool aEnabled)
{
    if (UI::Button* button = RightButton.Get())
        button->SetInteractable(aEnabled);
}

void SessionItemNavigationBehaviour::SetLeftButtonEnabled(bool aEnabled)
{
    if (UI::Button* button = LeftButton.Get())
        button->SetInteractable(aEnabled);
}

void SessionItemNavigationBehaviour::OnRightClickHandler()
{
    if (OnRightClick)
        OnRightClick();
}

void SessionItemNavigationBehaviour::OnLeftClickHandler()
{
    if (OnLeftClick)
        OnLeftClick();
}

} // namespace ReviewTool
