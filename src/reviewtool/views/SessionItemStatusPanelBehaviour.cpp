/*
 * Turns three callbacks without arguments into one that carries a verdict string. SetData fills
 * the button view's slots with forwarders to this panel's handlers, and each handler passes its
 * own constant to Report.
 */
#include "src/reviewtool/views/SessionItemStatusPanelBehaviour.h"

#include "src/reviewtool/records/SessionItemStatus.h"
#include "src/reviewtool/views/SessionItemStatusBehaviour.h"

#include "platform/engine/PropertyTable.h"

namespace ReviewTool {

void SessionItemStatusPanelBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemStatusPanelBehaviour> aTable)
{
    aTable.Reference("SessionItemStatus", &SessionItemStatusPanelBehaviour::SessionItemStatus);
}

void SessionItemStatusPanelBehaviour::SetData(const std::shared_ptr<Session>& aSession)
{
    SessionItemStatusBehaviour* buttons = SessionItemStatus.Get();
    if (!aSession || !buttons)
        return;
    // The forwarders hold a Ref and look the panel up at click time, so a click that no longer
    // finds it does nothing.
    Engine::Ref<SessionItemStatusPanelBehaviour> self(this);
    const auto forward = [self](void (SessionItemStatusPanelBehaviour::*aHandler)()) {
        return [self, aHandler] {
            if (SessionItemStatusPanelBehaviour* panel = self.Get())
                (panel->*aHandler)();
        };
    };
    buttons->OnRejectClick = forward(&SessionItemStatusPanelBehaviour::OnRejectClickHandler);
    buttons->OnApproveWithChangesClick = forward(&SessionItemStatusPanelBehaviour::OnApproveWithChangesClickHandler);
    buttons->OnApproveClick = forward(&SessionItemStatusPanelBehaviour::OnApproveClickHandler);
}

void SessionItemStatusPanelBehaviour::OnRejectClickHandler()
{
    // The leading :: names the global record, not this class's member of the same name.
    Report(::SessionItemStatus::REJECTED);
}

void SessionItemStatusPanelBehaviour::OnApproveWithChangesClickHandler()
{
    Report(::SessionItemStatus::APPROVED_W_CHANGES);
}

void SessionItemStatusPanelBehaviour::OnApproveClickHandler()
{
    Report(::SessionItemStatus::APPROVED);
}

void SessionItemStatusPanelBehaviour::Report(const std::string& aVerdict)
{
    // The mediator empties this callback when it lets go of the view; a verdict reported after
    // that is dropped.
    if (OnSessionItemStatusChanged)
        OnSessionItemStatusChanged(aVerdict);
}

} // namespace ReviewTool
