#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>
#include <vector>

class SessionItem;
namespace UI {
class Button;
class Text;
} // namespace UI

namespace ReviewTool {

class SessionItemBehaviour;

// The rows of the item list panel, one per item in the session's order,
// the current one highlighted.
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
    void AddItem(const std::shared_ptr<SessionItem>& aItem);
    // Every row again from its item: statuses change under them.
    void RedrawRows();
    void SetSessionItem(const std::shared_ptr<SessionItem>& aItem);
    std::vector<SessionItemBehaviour*> GetRows() const;

protected:
    void OnAwake() override;
    void OnStart() override;
};

} // namespace ReviewTool
