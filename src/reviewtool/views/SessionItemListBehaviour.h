#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LazyRows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SessionItem;
namespace UI {
class Button;
class Text;
} // namespace UI

namespace ReviewTool {

class SessionItemBehaviour;

// The rows of the item list panel, one per item in the session's order,
// the current one highlighted and scrolled into view. ItemsContainer is the
// content of a scroll rect (its parent); only the rows near the visible part
// of the list exist (`UI::LazyRows`).
class SessionItemListBehaviour : public Engine::ComponentT<SessionItemListBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemListBehaviour> aTable);

    FreshOnCopy<std::function<void()>> OnMenuClick;
    FreshOnCopy<std::function<void(const std::shared_ptr<SessionItem>&)>> OnSessionItemClick;
    FreshOnCopy<std::function<void(const std::shared_ptr<SessionItem>&)>> OnCommentsClick;
    Engine::Ref<UI::Button> OpenMenuButton;
    Engine::Ref<UI::Text> TotalItemsText;
    Engine::Ref<Engine::GameObject> ItemsContainer;

    void Clear();
    void SetData(const std::vector<std::shared_ptr<SessionItem>>* aItems);
    void SetTotalItemsText(std::size_t aCount);
    // One row under ItemsContainer (placed by the lazy list); null without a template.
    Engine::GameObject* AddItem(const std::shared_ptr<SessionItem>& aItem);
    // Every row again from its item: statuses change under them.
    void RedrawRows();
    void SetSessionItem(const std::shared_ptr<SessionItem>& aItem);
    // The rows built now, in list order.
    std::vector<SessionItemBehaviour*> GetRows() const;
    std::size_t GetItemCount() const { return _items.size(); }
    UI::LazyRows& GetLazyRows() { return _rows; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::GameObject* BuildRow(std::size_t aIndex);

    FreshOnCopy<UI::LazyRows> _rows;
    FreshOnCopy<std::vector<std::shared_ptr<SessionItem>>> _items;
    std::string _selectedId;
};

} // namespace ReviewTool
