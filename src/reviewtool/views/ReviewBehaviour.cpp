/*
 * Wires the button that shows or hides the review panels and keeps its toggle image in step.
 * SetData attaches the click listener, and each click goes through SetUIVisible, which stores the
 * state, updates the image and reports through OnUIVisibilityChange.
 */
#include "src/reviewtool/views/ReviewBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/shared/widgets/ToggleImageBehavior.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"

namespace ReviewTool {

void ReviewBehaviour::DescribeProperties(Engine::PropertyTable<ReviewBehaviour> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("UIVisibilityButton", &ReviewBehaviour::UIVisibilityButton)
        .Reference("UIVisibilityToggle", &ReviewBehaviour::UIVisibilityToggle)
        .Field("UIVisible", &ReviewBehaviour::UIVisible);
}

void ReviewBehaviour::SetData(const std::shared_ptr<Session>& aSession)
{
    // A null session leaves the listener and the visibility as they were, and reports nothing.
    if (!aSession)
        return;
    if (UI::Button* button = UIVisibilityButton.Get()) {
        // Once: a second session on the same view must not toggle twice a click.
        if (_listener)
            button->GetOnClick().RemoveListener(_listener);
        Engine::Ref<ReviewBehaviour> self(this);
        _listener = button->GetOnClick().AddListener([self] {
            if (ReviewBehaviour* view = self.Get())
                view->SetUIVisible(!view->UIVisible);
        });
    }
    // A new session starts with the panels shown; this also fires OnUIVisibilityChange, so the
    // owner must set that callback beforehand to hear it.
    SetUIVisible(true);
}

void ReviewBehaviour::SetUIVisible(bool aVisible)
{
    UIVisible = aVisible;
    if (ToggleImageBehavior* toggle = UIVisibilityToggle.Get())
        toggle->SetState(aVisible);
    if (OnUIVisibilityChange)
        OnUIVisibilityChange(aVisible);
}

} // namespace ReviewTool
