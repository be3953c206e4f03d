/*
 * Shows the session list with rows that are built on demand. OnAwake attaches the lazy list to the
 * scroll view, SetSessionData stores the sessions and hands over their count with a builder, and
 * the builder asks BuildRow for one row by index. SetSessionData and ShowListMessage both begin
 * with Clear, so rows and a message do not stand side by side. Clicks leave through OnMenuClick
 * and OnSessionClick, which the owner sets.
 */
#include "src/reviewtool/views/SessionOverviewBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/views/SessionListItemBehaviour.h"
#include "src/reviewtool/views/ViewRows.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace ReviewTool {

void SessionOverviewBehaviour::DescribeProperties(Engine::PropertyTable<SessionOverviewBehaviour> aTable)
{
    // This function hides the base class's one of the same name, so the base properties have to be
    // added by an explicit call.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("OpenMenuButton", &SessionOverviewBehaviour::OpenMenuButton)
        .Reference("ScreenTitleText", &SessionOverviewBehaviour::ScreenTitleText)
        .Reference("TotalItemsText", &SessionOverviewBehaviour::TotalItemsText)
        .Reference("ItemsHeader", &SessionOverviewBehaviour::ItemsHeader)
        .Reference("ItemsContainer", &SessionOverviewBehaviour::ItemsContainer)
        .Reference("Status", &SessionOverviewBehaviour::Status)
        .Reference("Title", &SessionOverviewBehaviour::Title)
        .Reference("Description", &SessionOverviewBehaviour::Description)
        .Reference("Date", &SessionOverviewBehaviour::Date)
        .Reference("Reviewer", &SessionOverviewBehaviour::Reviewer)
        .Reference("Owner", &SessionOverviewBehaviour::Owner)
        .Reference("Reviewed", &SessionOverviewBehaviour::Reviewed)
        .Reference("ListMessageText", &SessionOverviewBehaviour::ListMessageText);
}

void SessionOverviewBehaviour::OnAwake()
{
    _rows.Attach(ViewRows::ScrollOf(ItemsContainer.Get()));
    ViewRows::SetLayoutFromTemplate(_rows, SessionListItemBehaviour::TEMPLATE);
    // Runs last, so the screen starts with "0 Items" and without header, rows or message.
    Clear();
}

void SessionOverviewBehaviour::OnUpdate()
{
    CoreViewBehavior::OnUpdate();
    _rows.Refresh();
}

void SessionOverviewBehaviour::OnStart()
{
    if (UI::Button* button = OpenMenuButton.Get()) {
        // The listener stays on the button, so it holds a Ref and not a raw this.
        Engine::Ref<SessionOverviewBehaviour> self(this);
        button->GetOnClick().AddListener([self] {
            if (SessionOverviewBehaviour* view = self.Get())
                view->OnOpenMenuButtonClick();
        });
    }
}

void SessionOverviewBehaviour::Clear()
{
    if (Engine::GameObject* header = ItemsHeader.Get())
        header->SetActive(false);
    SetTotalItemsText(0);
    // The sessions, the lazy list and the container's children go together: rows are built by
    // index into _sessions, and leftovers of one would not match the others.
    _sessions.clear();
    _rows.Clear();
    ViewRows::Clear(ItemsContainer.Get());
    if (UI::Text* message = ListMessageText.Get())
        message->GetGameObject()->SetActive(false);
}

void SessionOverviewBehaviour::ShowListMessage(const std::string& aText)
{
    Clear();
    // Clear has just written "0 Items"; during loading or after a failure that would read as a
    // real result, so the count is blanked.
    if (UI::Text* count = TotalItemsText.Get())
        count->SetText("");
    if (UI::Text* message = ListMessageText.Get()) {
        message->SetText(aText);
        message->GetGameObject()->SetActive(true);
    }
}

std::size_t SessionOverviewBehaviour::GetRowCount() const
{
    // Counts the container's children, not the sessions: a list of 200 sessions with 12 rows built
    // gives 12.
    Engine::GameObject* container = ItemsContainer.Get();
    return container ? static_cast<std::size_t>(container->GetTransform()->GetChildCount()) : 0;
}

Engine::GameObject* SessionOverviewBehaviour::BuildRow(std::size_t aIndex)
{
    // An index beyond the stored sessions gives null instead of reading outside the vector.
    return aIndex < _sessions.size() ? AddItem(_superUser, _sessions[aIndex]) : nullptr;
}

void SessionOverviewBehaviour::SetUserRole(bool aSuperUser)
{
    // Same switch, cells and order as in SessionListItemBehaviour::SetUserRole, which keeps the
    // header above the row columns.
    if (Engine::GameObject* column = Reviewer.Get())
        column->SetActive(aSuperUser);
    // The rows pack their cells the same way.
    ViewRows::PackColumns(
        {Status.Get(), Title.Get(), Description.Get(), Date.Get(), Reviewer.Get(), Owner.Get(), Reviewed.Get()},
        Description.Get());
}

void SessionOverviewBehaviour::SetSessionData(bool aSuperUser, const std::vector<std::shared_ptr<Session>>* aSessions)
{
    Clear();
    // A null list leaves the cleared screen, which looks the same as an empty list: no header and
    // "0 Items".
    if (!aSessions)
        return;
    if (Engine::GameObject* header = ItemsHeader.Get())
        header->SetActive(!aSessions->empty());
    SetTotalItemsText(aSessions->size());
    // The flag and the sessions are stored before SetRows because the builder reads both. The
    // vector is copied since rows can be built long after this call, when the caller's list is
    // gone; the mediator passes the address of a local one.
    _superUser = aSuperUser;
    _sessions = *aSessions;
    Engine::Ref<SessionOverviewBehaviour> self(this);
    _rows.SetRows(_sessions.size(), [self](std::size_t aIndex, UI::RectTransform&) {
        SessionOverviewBehaviour* view = self.Get();
        return view ? view->BuildRow(aIndex) : nullptr;
    });
}

void SessionOverviewBehaviour::SetTotalItemsText(std::size_t aCount)
{
    if (UI::Text* text = TotalItemsText.Get())
        text->SetText(std::to_string(aCount) + " Items");
}

Engine::GameObject* SessionOverviewBehaviour::AddItem(bool aSuperUser, const std::shared_ptr<Session>& aSession)
{
    // Named after its session, so a script can pick a row.
    Engine::GameObject* row = ViewRows::Add(ItemsContainer.Get(), SessionListItemBehaviour::TEMPLATE,
                                            aSession ? "SessionListItem-" + aSession->_id : std::string());
    if (!row)
        return nullptr;
    auto* item = row->GetComponent<SessionListItemBehaviour>();
    // A template without the row component still yields its object, only unfilled and without a
    // click callback.
    if (!item)
        return row;
    Engine::Ref<SessionOverviewBehaviour> self(this);
    // The row hands back its own session, so a click needs no index and does not depend on the
    // row's place in the list.
    item->OnClick = [self](const std::shared_ptr<Session>& aClicked) {
        if (SessionOverviewBehaviour* view = self.Get())
            view->OnOpenItemClick(aClicked);
    };
    item->SetData(aSuperUser, aSession);
    return row;
}

void SessionOverviewBehaviour::OnOpenMenuButtonClick()
{
    if (OnMenuClick)
        OnMenuClick();
}

void SessionOverviewBehaviour::OnOpenItemClick(const std::shared_ptr<Session>& aSession)
{
    if (OnSessionClick)
        OnSessionClick(aSession);
}

void SessionOverviewBehaviour::SetUIData(const std::map<std::string, std::string>& aData)
{
    // Without the key the present title stays.
    if (const auto it = aData.find("title"); it != aData.end() && ScreenTitleText)
        ScreenTitleText->SetText(it->second);
}

} // namespace ReviewTool
