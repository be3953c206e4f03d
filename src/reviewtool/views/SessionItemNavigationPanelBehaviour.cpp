/*
 * Sits between the two navigation buttons and the panel's owner: SetData connects the inner view's
 * clicks to this panel's callbacks, and SetSessionItem works out from the position which
 * directions are open. Choosing the next or previous item is left to the owner.
 */
#include "src/reviewtool/views/SessionItemNavigationPanelBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/views/SessionItemNavigationBehaviour.h"

#include "platform/engine/PropertyTable.h"

namespace ReviewTool {

void SessionItemNavigationPanelBehaviour::DescribeProperties(
    Engine::PropertyTable<SessionItemNavigationPanelBehaviour> aTable)
{
    aTable.Reference("SessionItemNavigation", &SessionItemNavigationPanelBehaviour::SessionItemNavigation);
}

void SessionItemNavigationPanelBehaviour::SetData(const std::shared_ptr<Session>& aSession)
{
    currentSession = aSession;
    SessionItemNavigationBehaviour* navigation = SessionItemNavigation.Get();
    if (!aSession) {
        // Without a session there is nowhere to go, so both buttons are switched off before
        // returning. With a session, their state waits for SetSessionItem.
        SetNavigationButtons(false, false);
        return;
    }
    if (!navigation)
        return;
    Engine::Ref<SessionItemNavigationPanelBehaviour> self(this);
    // Plain assignment replaces any earlier callback, so calling SetData again does not make a
    // click fire twice.
    navigation->OnRightClick = [self] {
        if (SessionItemNavigationPanelBehaviour* panel = self.Get())
            panel->OnNavigationRightClickHandler();
    };
    navigation->OnLeftClick = [self] {
        if (SessionItemNavigationPanelBehaviour* panel = self.Get())
            panel->OnNavigationLeftClickHandler();
    };
}

void SessionItemNavigationPanelBehaviour::SetSessionItem(const std::shared_ptr<SessionItem>& aItem, int aPosition,
                                                         int aTotal)
{
    currentSessionItem = aItem;
    // With three items, position 1 gives only right, position 2 gives both and position 3 gives
    // only left. A single item, 1 of 1, or a null item turns both off.
    SetNavigationButtons(aItem && aPosition > 1, aItem && aPosition < aTotal);
}

void SessionItemNavigationPanelBehaviour::SetNavigationButtons(bool aLeftEnabled, bool aRightEnabled)
{
    if (SessionItemNavigationBehaviour* navigation = SessionItemNavigation.Get()) {
        navigation->SetLeftButtonEnabled(aLeftEnabled);
        navigation->SetRightButtonEnabled(aRightEnabled);
    }
}

void SessionItemNavigationPanelBehaviour::OnNavigationRightClickHandler()
{
    if (OnRightClick)
        OnRightClick();
}

void SessionItemNavigationPanelBehaviour::OnNavigationLeftClickHandler()
{
    if (OnLeftClick)
        OnLeftClick();
}

} // namespace ReviewTool
