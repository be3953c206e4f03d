#include "src/reviewtool/views/SessionItemListBehaviour.h"

#include "src/reviewtool/records/SessionItem.h"
#include "src/reviewtool/views/SessionItemBehaviour.h"
#include "src/reviewtool/views/ViewRows.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ReviewTool {

void SessionItemListBehaviour::DescribeProperties(Engine::PropertyTable<SessionItemListBehaviour> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("OpenMenuButton", &SessionItemListBehaviour::OpenMenuButton)
        .Reference("TotalItemsText", &SessionItemListBehaviour::TotalItemsText)
        .Reference("ItemsContainer", &SessionItemListBehaviour::ItemsContainer);
}

void SessionItemListBehaviour::OnAwake()
{
    Clear();
}

void SessionItemListBehaviour::OnStart()
{
    if (UI::Button* button = OpenMenuButton.Get()) {
        Engine::Ref<SessionItemListBehaviour> self(this);
        button->GetOnClick().AddListener([self] {
            SessionItemListBehaviour* view = self.Get();
            if (view && view->OnMenuClick)
                view->OnMenuClick();
        });
    }
}

void SessionItemListBehaviour::Clear()
{
    SetTotalItemsText(0);
    ViewRows::Clear(ItemsContainer.Get());
}

void SessionItemListBehaviour::SetData(const std::vector<std::shared_ptr<SessionItem>>* aItems)
{
    Clear();
    if (!aItems)
        return;
    SetTotalItemsText(aItems->size());
    for (const auto& item : *aItems)
        AddItem(item);
}

void SessionItemListBehaviour::SetTotalItemsText(std::size_t aCount)
{
    if (UI::Text* text = TotalItemsText.Get())
        text->SetText(std::to_string(aCount) + " Items");
}

void SessionItemListBehaviour::AddItem(const std::shared_ptr<SessionItem>& aItem)
{
    Engine::GameObject* row = ViewRows::Add(ItemsContainer.Get(), SessionItemBehaviour::TEMPLATE,
                                            aItem ? "SessionItem-" + aItem->_id : std::string());
    if (!row)
        return;
    auto* item = row->GetComponent<SessionItemBehaviour>();
    if (!item)
        return;
    Engine::Ref<SessionItemListBehaviour> self(this);
    item->OnClick = [self](SessionItemBehaviour*, const std::shared_ptr<SessionItem>& aClicked) {
        SessionItemListBehaviour* view = self.Get();
        if (view && view->OnSessionItemClick)
            view->OnSessionItemClick(aClicked);
    };
    item->OnCommentsClick = [self](const std::shared_ptr<SessionItem>& aClicked) {
        SessionItemListBehaviour* view = self.Get();
        if (view && view->OnCommentsClick)
            view->OnCommentsClick(aClicked);
    };
    item->SetData(aItem, true);
}

std::vector<SessionItemBehaviour*> SessionItemListBehaviour::GetRows() const
{
    std::vector<SessionItemBehaviour*> rows;
    if (Engine::GameObject* container = ItemsContainer.Get()) {
        for (int i = 0; i < container->GetTransform()->GetChildCount(); ++i) {
            if (auto* row =
                    container->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<SessionItemBehaviour>())
                rows.push_back(row);
        }
    }
    return rows;
}

void SessionItemListBehaviour::RedrawRows()
{
    for (SessionItemBehaviour* row : GetRows()) {
        const bool selected = row->isSelected;
        row->SetData(row->sessionItemVO, row->isClickable);
        row->SetSelected(selected);
    }
}

void SessionItemListBehaviour::SetSessionItem(const std::shared_ptr<SessionItem>& aItem)
{
    for (SessionItemBehaviour* row : GetRows())
        row->SetSelected(aItem && row->ID == aItem->_id);
}

} // namespace ReviewTool
