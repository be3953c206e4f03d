#include "src/reviewtool/views/SessionOverviewBehaviour.h"

#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/views/SessionListItemBehaviour.h"
#include "src/reviewtool/views/ViewRows.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ReviewTool {

void SessionOverviewBehaviour::DescribeProperties(Engine::PropertyTable<SessionOverviewBehaviour> aTable)
{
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
    Clear();
}

void SessionOverviewBehaviour::OnStart()
{
    if (UI::Button* button = OpenMenuButton.Get()) {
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
    ViewRows::Clear(ItemsContainer.Get());
    if (UI::Text* message = ListMessageText.Get())
        message->GetGameObject()->SetActive(false);
}

void SessionOverviewBehaviour::ShowListMessage(const std::string& aText)
{
    Clear();
    if (UI::Text* count = TotalItemsText.Get())
        count->SetText("");
    if (UI::Text* message = ListMessageText.Get()) {
        message->SetText(aText);
        message->GetGameObject()->SetActive(true);
    }
}

std::size_t SessionOverviewBehaviour::GetRowCount() const
{
    Engine::GameObject* container = ItemsContainer.Get();
    return container ? static_cast<std::size_t>(container->GetTransform()->GetChildCount()) : 0;
}

void SessionOverviewBehaviour::SetUserRole(bool aSuperUser)
{
    if (Engine::GameObject* column = Reviewer.Get())
        column->SetActive(aSuperUser);
}

void SessionOverviewBehaviour::SetSessionData(bool aSuperUser, const std::vector<std::shared_ptr<Session>>* aSessions)
{
    Clear();
    if (!aSessions)
        return;
    if (Engine::GameObject* header = ItemsHeader.Get())
        header->SetActive(!aSessions->empty());
    SetTotalItemsText(aSessions->size());
    for (const auto& session : *aSessions)
        AddItem(aSuperUser, session);
}

void SessionOverviewBehaviour::SetTotalItemsText(std::size_t aCount)
{
    if (UI::Text* text = TotalItemsText.Get())
        text->SetText(std::to_string(aCount) + " Items");
}

void SessionOverviewBehaviour::AddItem(bool aSuperUser, const std::shared_ptr<Session>& aSession)
{
    // Named after its session, so a script can pick a row.
    Engine::GameObject* row = ViewRows::Add(ItemsContainer.Get(), SessionListItemBehaviour::TEMPLATE,
                                            aSession ? "SessionListItem-" + aSession->_id : std::string());
    if (!row)
        return;
    auto* item = row->GetComponent<SessionListItemBehaviour>();
    if (!item)
        return;
    Engine::Ref<SessionOverviewBehaviour> self(this);
    item->OnClick = [self](const std::shared_ptr<Session>& aClicked) {
        if (SessionOverviewBehaviour* view = self.Get())
            view->OnOpenItemClick(aClicked);
    };
    item->SetData(aSuperUser, aSession);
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
    if (const auto it = aData.find("title"); it != aData.end() && ScreenTitleText)
        ScreenTitleText->SetText(it->second);
}

} // namespace ReviewTool
