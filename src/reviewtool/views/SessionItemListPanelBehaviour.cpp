/*
 * Links the list panel's toggle button and its embedded list to the callbacks that an owner puts
 * on the panel. SetData stores the session, hooks the button, hands the items to the list and
 * forwards the list's events upward. SetSessionItem then passes on which item is current.
 */
#include "src/reviewtool/views/SessionItemListPanelBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/views/SessionItemListBehaviour.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"

namespace ReviewTool {

void SessionItemListPanelBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemListPanelBehaviour> aTable)
{
    aTable.Reference("ToggleButton", &SessionItemListPanelBehaviour::ToggleButton)
        .Reference("SessionItemList", &SessionItemListPanelBehaviour::SessionItemList);
}

void SessionItemListPanelBehaviour::SetData(const std::shared_ptr<Session>& aSession)
{
    currentSession = aSession;
    if (!aSession)
        return;
    Engine::Ref<SessionItemListPanelBehaviour> self(this);
    if (UI::Button* toggle = ToggleButton.Get()) {
        // Listeners add up on a button, so the one from an earlier SetData goes first; after two
        // calls a single click would otherwise fire OnToggleButtonClick twice.
        if (_toggleListener)
            toggle->GetOnClick().RemoveListener(_toggleListener);
        _toggleListener = toggle->GetOnClick().AddListener([self] {
            SessionItemListPanelBehaviour* panel = self.Get();
            if (panel && panel->OnToggleButtonClick)
                panel->OnToggleButtonClick();
        });
    }
    SessionItemListBehaviour* list = SessionItemList.Get();
    if (!list)
        return;
    list->SetData(&aSession->sessionItems);
    // Assigning replaces the list's previous callback, so repeated SetData calls need no removal
    // here.
    list->OnMenuClick = [self] {
        SessionItemListPanelBehaviour* panel = self.Get();
        if (panel && panel->OnMenuClick)
            panel->OnMenuClick();
    };
    list->OnSessionItemClick = [self](const std::shared_ptr<SessionItem>& aItem) {
        SessionItemListPanelBehaviour* panel = self.Get();
        if (panel && panel->OnSessionItemClick)
            panel->OnSessionItemClick(aItem);
    };
    // The clicked row's item is dropped, since OnCommentClick takes no argument.
    list->OnCommentsClick = [self](const std::shared_ptr<SessionItem>&) {
        SessionItemListPanelBehaviour* panel = self.Get();
        if (panel && panel->OnCommentClick)
            panel->OnCommentClick();
    };
}

// Position and total are ignored: the list needs only the item.
void SessionItemListPanelBehaviour::SetSessionItem(const std::shared_ptr<SessionItem>& aItem, int, int)
{
    currentSessionItem = aItem;
    if (SessionItemListBehaviour* list = SessionItemList.Get())
        list->SetSessionItem(aItem);
}

} // namespace ReviewTool
