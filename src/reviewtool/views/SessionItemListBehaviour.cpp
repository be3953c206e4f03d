/*
 * Shows session items as rows built on demand: SetData stores the items and gives _rows a count
 * and a builder, and BuildRow makes the row for an index when asked. Clicks on a row are passed on
 * through the list's own callbacks. The selection is held as an id in _selectedId, so a row built
 * later can still be marked.
 */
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
    _rows.Attach(ViewRows::ScrollOf(ItemsContainer.Get()));
    ViewRows::SetLayoutFromTemplate(_rows, SessionItemBehaviour::TEMPLATE);
    Clear();
}

void SessionItemListBehaviour::OnUpdate()
{
    CoreViewBehavior::OnUpdate();
    _rows.Refresh();
}

void SessionItemListBehaviour::OnStart()
{
    if (UI::Button* button = OpenMenuButton.Get()) {
        // The listener may outlive the list, so it looks the view up at click time.
        Engine::Ref<SessionItemListBehaviour> self(this);
        button->GetOnClick().AddListener([self] {
            SessionItemListBehaviour* view = self.Get();
            if (view && view->OnMenuClick)
                view->OnMenuClick();
        });
    }
}

// Leaves _selectedId alone, so the mark returns when the same item comes in with new data.
void SessionItemListBehaviour::Clear()
{
    SetTotalItemsText(0);
    _items.clear();
    _rows.Clear();
    ViewRows::Clear(ItemsContainer.Get());
}

void SessionItemListBehaviour::SetData(const std::vector<std::shared_ptr<SessionItem>>* aItems)
{
    Clear();
    if (!aItems)
        return;
    SetTotalItemsText(aItems->size());
    // Rows may be built after SetData has returned, so they draw on this copy and the caller's
    // vector need not live on.
    _items = *aItems;
    Engine::Ref<SessionItemListBehaviour> self(this);
    _rows.SetRows(_items.size(), [self](std::size_t aIndex, UI::RectTransform&) {
        SessionItemListBehaviour* view = self.Get();
        return view ? view->BuildRow(aIndex) : nullptr;
    });
}

Engine::GameObject* SessionItemListBehaviour::BuildRow(std::size_t aIndex)
{
    if (aIndex >= _items.size())
        return nullptr;
    Engine::GameObject* row = AddItem(_items[aIndex]);
    // The id must not be empty, otherwise an item without an id would look selected when nothing
    // is.
    if (auto* item = row ? row->GetComponent<SessionItemBehaviour>() : nullptr)
        item->SetSelected(!_selectedId.empty() && item->ID == _selectedId);
    return row;
}

void SessionItemListBehaviour::SetTotalItemsText(std::size_t aCount)
{
    if (UI::Text* text = TotalItemsText.Get())
        text->SetText(std::to_string(aCount) + " Items");
}

Engine::GameObject* SessionItemListBehaviour::AddItem(const std::shared_ptr<SessionItem>& aItem)
{
    Engine::GameObject* row = ViewRows::Add(ItemsContainer.Get(), SessionItemBehaviour::TEMPLATE,
                                            aItem ? "SessionItem-" + aItem->_id : std::string());
    if (!row)
        return nullptr;
    auto* item = row->GetComponent<SessionItemBehaviour>();
    // A row without the component is still returned, but gets no data or callbacks.
    if (!item)
        return row;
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
    return row;
}

// Covers just the rows built so far; the others pick up their state from _items and _selectedId in
// BuildRow.
std::vector<SessionItemBehaviour*> SessionItemListBehaviour::GetRows() const
{
    std::vector<SessionItemBehaviour*> rows;
    for (const auto& [index, object] : _rows.GetBuiltRows()) {
        if (auto* row = object->GetComponent<SessionItemBehaviour>())
            rows.push_back(row);
    }
    return rows;
}

void SessionItemListBehaviour::RedrawRows()
{
    for (SessionItemBehaviour* row : GetRows()) {
        // Read before SetData and put back after it, so a redraw keeps the mark whatever SetData
        // does to it.
        const bool selected = row->isSelected;
        row->SetData(row->sessionItemVO, row->isClickable);
        row->SetSelected(selected);
    }
}

void SessionItemListBehaviour::SetSessionItem(const std::shared_ptr<SessionItem>& aItem)
{
    // Null deselects: the id becomes empty, the built rows are unmarked and the search below is
    // skipped.
    _selectedId = aItem ? aItem->_id : std::string();
    for (SessionItemBehaviour* row : GetRows())
        row->SetSelected(aItem && row->ID == aItem->_id);
    // Looks through _items and not the rows, as the wanted item may have no row yet. Null entries
    // are passed over, and the first match, say index 7, is the one revealed.
    for (std::size_t i = 0; aItem && i < _items.size(); ++i) {
        if (_items[i] && _items[i]->_id == aItem->_id) {
            _rows.Reveal(i);
            break;
        }
    }
}

} // namespace ReviewTool
