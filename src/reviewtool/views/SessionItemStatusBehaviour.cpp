/*
 * Offers the three verdict buttons and passes each click to the matching callback. OnStart
 * connects every button that is set to its handler, and the handler calls the owner's callback if
 * there is one.
 */
#include "src/reviewtool/views/SessionItemStatusBehaviour.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"

namespace ReviewTool {

void SessionItemStatusBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemStatusBehaviour> aTable)
{
    // The base method is hidden by this one and has to be called by name.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("RejectButton", &SessionItemStatusBehaviour::RejectButton)
        .Reference("ApproveWithChangesButton", &SessionItemStatusBehaviour::ApproveWithChangesButton)
        .Reference("ApproveButton", &SessionItemStatusBehaviour::ApproveButton);
}

void SessionItemStatusBehaviour::OnStart()
{
    Engine::Ref<SessionItemStatusBehaviour> self(this);
    // The helper borrows self by reference because it is used only inside OnStart; the listener it
    // adds outlives the call and therefore captures its own copy.
    const auto wire = [&self](UI::Button* aButton, void (SessionItemStatusBehaviour::*aHandler)()) {
        if (!aButton)
            return;
        aButton->GetOnClick().AddListener([self, aHandler] {
            // The handler is a member pointer, so it is called on whatever view the Ref yields at
            // click time, and skipped when that is null.
            if (SessionItemStatusBehaviour* view = self.Get())
                (view->*aHandler)();
        });
    };
    wire(RejectButton.Get(), &SessionItemStatusBehaviour::OnRejectClickHandler);
    wire(ApproveWithChangesButton.Get(), &SessionItemStatusBehaviour::OnApproveWithChangesClickHandler);
    wire(ApproveButton.Get(), &SessionItemStatusBehaviour::OnApproveClickHandler);
}

void SessionItemStatusBehaviour::OnRejectClickHandler()
{
    if (OnRejectClick)
        OnRejectClick();
}

void SessionItemStatusBehaviour::OnApproveWithChangesClickHandler()
{
    if (OnApproveWithChangesClick)
        OnApproveWithChangesClick();
}

void SessionItemStatusBehaviour::OnApproveClickHandler()
{
    if (OnApproveClick)
        OnApproveClick();
}

} // namespace ReviewTool
