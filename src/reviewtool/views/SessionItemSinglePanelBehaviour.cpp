/*
 * Shows one session item with its place in the session, and forwards the toggle and comments
 * clicks to the panel's owner. SetData stores the session and connects the clicks; SetSessionItem
 * fills the item view and the counter. The two are separate because the item changes far more
 * simply than the wiring: only SetSessionItem is needed for a new item.
 */
#include "src/reviewtool/views/SessionItemSinglePanelBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/views/SessionItemBehaviour.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ReviewTool {

void SessionItemSinglePanelBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemSinglePanelBehaviour> aTable)
{
    aTable.Reference("ToggleButton", &SessionItemSinglePanelBehaviour::ToggleButton)
        .Reference("SessionItemSingle", &SessionItemSinglePanelBehaviour::SessionItemSingle)
        .Reference("SessionItemSingleCounterValue", &SessionItemSinglePanelBehaviour::SessionItemSingleCounterValue)
        .Reference("SessionItemSingleCounterDescritpion",
                   &SessionItemSinglePanelBehaviour::SessionItemSingleCounterDescritpion);
}

void SessionItemSinglePanelBehaviour::SetData(const std::shared_ptr<Session>& aSession)
{
    currentSession = aSession;
    Engine::Ref<SessionItemSinglePanelBehaviour> self(this);
    if (UI::Button* toggle = ToggleButton.Get()) {
        // Removing the earlier listener keeps one click to one OnToggleButtonClick, however often
        // SetData runs.
        if (_toggleListener)
            toggle->GetOnClick().RemoveListener(_toggleListener);
        _toggleListener = toggle->GetOnClick().AddListener([self] {
            SessionItemSinglePanelBehaviour* panel = self.Get();
            if (panel && panel->OnToggleButtonClick)
                panel->OnToggleButtonClick();
        });
    }
    if (SessionItemBehaviour* single = SessionItemSingle.Get()) {
        // Only the fact of the click is passed on; the item is dropped because OnCommentClick
        // takes no argument.
        single->OnCommentsClick = [self](const std::shared_ptr<SessionItem>&) {
            SessionItemSinglePanelBehaviour* panel = self.Get();
            if (panel && panel->OnCommentClick)
                panel->OnCommentClick();
        };
    }
}

void SessionItemSinglePanelBehaviour::SetSessionItem(const std::shared_ptr<SessionItem>& aItem, int aPosition,
                                                     int aTotal)
{
    currentSessionItem = aItem;
    // A null item is recorded, but the item view and counter keep what they last showed.
    if (!aItem)
        return;
    if (SessionItemBehaviour* single = SessionItemSingle.Get()) {
        single->SetData(aItem, false);
        // This view shows just the current item, so it is always drawn as selected.
        single->SetSelected(true);
    }
    SetSessionItemCounter(aPosition, aTotal);
}

void SessionItemSinglePanelBehaviour::SetSessionItemCounter(int aPosition, int aTotal)
{
    // The position is printed as given, with no offset, so callers pass it counted from 1: 2 and 3
    // give "2/3".
    if (UI::Text* counter = SessionItemSingleCounterValue.Get())
        counter->SetText(std::to_string(aPosition) + "/" + std::to_string(aTotal));
}

} // namespace ReviewTool
