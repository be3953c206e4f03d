/*
 * Declares the list panel as a relay between its widgets and its owner: the owner fills the public
 * callbacks, and each one is tested for being empty before it is called.
 */
#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>

class Session;
class SessionItem;
namespace UI {
class Button;
}

namespace ReviewTool {

class SessionItemListBehaviour;

// The item list panel: the list, its menu button and the switch to the
// single item panel.
class SessionItemListPanelBehaviour : public Engine::ComponentT<SessionItemListPanelBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemListPanelBehaviour> aTable);

    FreshOnCopy<std::function<void()>> OnMenuClick;
    FreshOnCopy<std::function<void(const std::shared_ptr<SessionItem>&)>> OnSessionItemClick;
    FreshOnCopy<std::function<void()>> OnCommentClick;
    FreshOnCopy<std::function<void()>> OnToggleButtonClick;
    Engine::Ref<UI::Button> ToggleButton;
    Engine::Ref<SessionItemListBehaviour> SessionItemList;
    // Shares ownership of the session, so its item vector, whose address SetData hands to the
    // list, lives at least as long as this pointer holds it.
    std::shared_ptr<Session> currentSession;
    std::shared_ptr<SessionItem> currentSessionItem;

    void SetData(const std::shared_ptr<Session>& aSession);
    void SetSessionItem(const std::shared_ptr<SessionItem>& aItem, int aPosition, int aTotal);

private:
    // Id of the listener SetData put on ToggleButton; 0 means none has been added yet.
    int _toggleListener = 0;
};

} // namespace ReviewTool
