/*
 * Passes a click on the finish button on to OnSessionFinish, together with the session last given
 * to SetData.
 */
#include "src/reviewtool/views/SessionItemFinishPanelBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/views/SessionFinishBehavior.h"

#include "platform/engine/PropertyTable.h"

namespace ReviewTool {

void SessionItemFinishPanelBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemFinishPanelBehaviour> aTable)
{
    aTable.Reference("SessionFinishBehavior", &SessionItemFinishPanelBehaviour::SessionFinishBehavior);
}

void SessionItemFinishPanelBehaviour::SetData(const std::shared_ptr<Session>& aSession)
{
    // Stored before the checks, so a null session replaces the old one even though the button is
    // then left as it was.
    currentSession = aSession;
    ReviewTool::SessionFinishBehavior* button = SessionFinishBehavior.Get();
    if (!aSession || !button)
        return;
    // Looked up at click time, in case the button outlives the panel.
    Engine::Ref<SessionItemFinishPanelBehaviour> self(this);
    button->OnButtonClick = [self] {
        if (SessionItemFinishPanelBehaviour* panel = self.Get())
            panel->OnButtonClickHandler();
    };
}

void SessionItemFinishPanelBehaviour::OnButtonClickHandler()
{
    if (OnSessionFinish)
        OnSessionFinish(currentSession);
}

} // namespace ReviewTool
