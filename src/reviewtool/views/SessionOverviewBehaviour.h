#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/ui/LazyRows.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Session;
namespace UI {
class Button;
class Text;
} // namespace UI

namespace ReviewTool {

// The session list: one row per session under ItemsContainer, the count,
// the column header row (shown when there are rows) and the menu button.
// ItemsContainer is the content of a scroll rect (its parent); only the rows
// near the visible part of the list exist (`UI::LazyRows`).
class SessionOverviewBehaviour : public Engine::ComponentT<SessionOverviewBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionOverviewBehaviour> aTable);

    FreshOnCopy<std::function<void()>> OnMenuClick;
    FreshOnCopy<std::function<void(const std::shared_ptr<Session>&)>> OnSessionClick;

    Engine::Ref<UI::Button> OpenMenuButton;
    Engine::Ref<UI::Text> ScreenTitleText;
    Engine::Ref<UI::Text> TotalItemsText;
    Engine::Ref<Engine::GameObject> ItemsHeader;
    Engine::Ref<Engine::GameObject> ItemsContainer;
    Engine::Ref<Engine::GameObject> Status;
    Engine::Ref<Engine::GameObject> Title;
    Engine::Ref<Engine::GameObject> Description;
    Engine::Ref<Engine::GameObject> Date;
    Engine::Ref<Engine::GameObject> Reviewer;
    Engine::Ref<Engine::GameObject> Owner;
    Engine::Ref<Engine::GameObject> Reviewed;
    // Says what the list shows instead of rows (loading, a failure).
    Engine::Ref<UI::Text> ListMessageText;

    void Clear();
    void SetUserRole(bool aSuperUser);
    void SetSessionData(bool aSuperUser, const std::vector<std::shared_ptr<Session>>* aSessions);
    void SetTotalItemsText(std::size_t aCount);
    // No rows, no count and the text in their place; SetSessionData hides it.
    void ShowListMessage(const std::string& aText);
    // One row under ItemsContainer (placed by the lazy list); null without a template.
    Engine::GameObject* AddItem(bool aSuperUser, const std::shared_ptr<Session>& aSession);
    void OnOpenMenuButtonClick();
    void OnOpenItemClick(const std::shared_ptr<Session>& aSession);
    // Key "title"; nothing in the tool calls it.
    void SetUIData(const std::map<std::string, std::string>& aData);

    // The rows built now (those near the visible part of the list).
    std::size_t GetRowCount() const;
    // The number of sessions the list holds.
    std::size_t GetSessionCount() const { return _sessions.size(); }
    UI::LazyRows& GetLazyRows() { return _rows; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Engine::GameObject* BuildRow(std::size_t aIndex);

    FreshOnCopy<UI::LazyRows> _rows;
    FreshOnCopy<std::vector<std::shared_ptr<Session>>> _sessions;
    bool _superUser = false;
};

} // namespace ReviewTool
