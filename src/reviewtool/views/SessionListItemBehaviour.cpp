/*
 * Fills one row of the session list from a Session and reports clicks on it. Awake looks up the
 * text or image inside each cell once and hooks the button; SetData writes through those cached
 * references, so Awake has to run first for the values to show. SetData also settles which columns
 * are visible before it fits any text. A click hands the stored session to OnClick.
 */
#include "src/reviewtool/views/SessionListItemBehaviour.h"
#include "src/reviewtool/views/ViewRows.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/reviewtool/records/SessionStatus.h"
#include "src/reviewtool/records/UserVO.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <ctime>

namespace ReviewTool {

namespace {

// Looks up a T through the cell's GetComponentInChildren. An unassigned cell gives an empty Ref
// instead of a null access.
template <class T>
Engine::Ref<T> First(const Engine::Ref<Engine::GameObject>& aCell)
{
    Engine::GameObject* cell = aCell.Get();
    return Engine::Ref<T>(cell ? cell->GetComponentInChildren<T>(true) : nullptr);
}

// Day, month and year in UTC, as the service's dates are.
std::string FormatDay(ReviewTime aTime)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(aTime);
    // gmtime_r writes into this local struct, not into a shared static one. With a four-digit year
    // the text takes 2+1+2+1+4 = 10 characters plus the terminator, which fits the 16 below.
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof(text), "%d-%m-%Y", &parts);
    return text;
}

} // namespace

void SessionListItemBehaviour::DescribeProperties(Engine::PropertyTable<SessionListItemBehaviour> aTable)
{
    // The entries added with Reference are the cells that Awake reads; those added with
    // InternalReference are the fields it assigns.
    aTable.Reference("Status", &SessionListItemBehaviour::Status)
        .Reference("Title", &SessionListItemBehaviour::Title)
        .Reference("Description", &SessionListItemBehaviour::Description)
        .Reference("Date", &SessionListItemBehaviour::Date)
        .Reference("Reviewer", &SessionListItemBehaviour::Reviewer)
        .Reference("Owner", &SessionListItemBehaviour::Owner)
        .Reference("Reviewed", &SessionListItemBehaviour::Reviewed)
        .InternalReference("ButtonSelect", &SessionListItemBehaviour::ButtonSelect)
        .InternalReference("StatusIcon", &SessionListItemBehaviour::StatusIcon)
        .InternalReference("StatusText", &SessionListItemBehaviour::StatusText)
        .InternalReference("TitleText", &SessionListItemBehaviour::TitleText)
        .InternalReference("DescriptionText", &SessionListItemBehaviour::DescriptionText)
        .InternalReference("DateText", &SessionListItemBehaviour::DateText)
        .InternalReference("ReviewerText", &SessionListItemBehaviour::ReviewerText)
        .InternalReference("OwnerText", &SessionListItemBehaviour::OwnerText)
        .InternalReference("ReviewedText", &SessionListItemBehaviour::ReviewedText);
}

void SessionListItemBehaviour::Awake()
{
    ButtonSelect = Engine::Ref<UI::Button>(GetComponent<UI::Button>());
    StatusIcon = First<UI::Image>(Status);
    StatusText = First<UI::Text>(Status);
    TitleText = First<UI::Text>(Title);
    DescriptionText = First<UI::Text>(Description);
    DateText = First<UI::Text>(Date);
    ReviewerText = First<UI::Text>(Reviewer);
    OwnerText = First<UI::Text>(Owner);
    ReviewedText = First<UI::Text>(Reviewed);
    // A row without a button still shows its values. The listener holds a Ref, so a click that
    // finds the row gone is ignored.
    if (UI::Button* button = ButtonSelect.Get()) {
        Engine::Ref<SessionListItemBehaviour> self(this);
        button->GetOnClick().AddListener([self] {
            if (SessionListItemBehaviour* row = self.Get())
                row->OnSelectClickHandler();
        });
    }
}

void SessionListItemBehaviour::SetData(bool aSuperUser, const std::shared_ptr<Session>& aSession)
{
    // Stored even when null, so a click on such a row passes null on; the cells then keep what
    // they showed before.
    itemSessionVO = aSession;
    if (!aSession)
        return;
    // The columns first: the texts fit the cells they end up in.
    SetUserRole(aSuperUser);
    // Set in both directions, so a row given an open session after a closed one can be clicked
    // again.
    if (UI::Button* button = ButtonSelect.Get())
        button->SetInteractable(aSession->status != SessionStatus::CLOSED);
    const glm::vec4 colour = SessionStatus::getStatusColor(aSession->status);
    SetItemColor(StatusIcon.Get(), Render::Color(colour.r, colour.g, colour.b, colour.a));
    SetItemText(StatusText.Get(), aSession->status);
    SetItemText(TitleText.Get(), aSession->title);
    SetItemText(DescriptionText.Get(), aSession->description);
    SetItemText(DateText.Get(), FormatDay(aSession->updatedAt));
    // A missing assignee or owner writes an empty text, so no name from an earlier session stays
    // in the cell.
    SetItemText(ReviewerText.Get(), aSession->assignee ? aSession->assignee->fullName : std::string());
    SetItemText(OwnerText.Get(), aSession->owner ? aSession->owner->fullName : std::string());
    SetItemText(ReviewedText.Get(), GetReviewedItems(aSession->sessionItems));
}

void SessionListItemBehaviour::SetItemColor(UI::Image* aImage, const Render::Color& aColor)
{
    if (aImage)
        aImage->SetColor(aColor);
}

void SessionListItemBehaviour::SetItemText(UI::Text* aText, const std::string& aValue)
{
    // A long value ends in "…" where the cell's lines run out.
    ViewRows::SetTextFitted(aText, aValue);
}

std::string SessionListItemBehaviour::GetReviewedItems(const std::vector<std::shared_ptr<SessionItem>>& aItems)
{
    int reviewed = 0;
    for (const auto& item : aItems) {
        // Only the last entry of an item's status list decides; an earlier final verdict followed
        // by one that is not final does not count. Three items, one ending in a final status, one
        // in another status and one with an empty list, give "1/3 Items". A null item is not
        // reviewed but still adds to the total.
        if (item && !item->status.empty() && item->status.back() && SessionStatus::IsFinal(item->status.back()->status))
            ++reviewed;
    }
    return std::to_string(reviewed) + "/" + std::to_string(aItems.size()) + " Items";
}

void SessionListItemBehaviour::SetUserRole(bool aSuperUser)
{
    // The cell is switched before the columns are packed, so the packing works on the final
    // visibility. The cells and their order match SessionOverviewBehaviour::SetUserRole; change
    // both together, or the header and the rows no longer line up.
    if (Engine::GameObject* cell = Reviewer.Get())
        cell->SetActive(aSuperUser);
    ViewRows::PackColumns(
        {Status.Get(), Title.Get(), Description.Get(), Date.Get(), Reviewer.Get(), Owner.Get(), Reviewed.Get()},
        Description.Get());
}

void SessionListItemBehaviour::SetItemActive(UI::Text* aText, bool aActive)
{
    if (aText)
        aText->GetGameObject()->SetActive(aActive);
}

void SessionListItemBehaviour::OnSelectClickHandler()
{
    if (OnClick)
        OnClick(itemSessionVO);
}

} // namespace ReviewTool
