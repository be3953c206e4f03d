/*
 * Declares the single item panel, whose owner sets the two callbacks, calls SetData to connect the
 * clicks and then SetSessionItem for each item to show.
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
class Text;
} // namespace UI

namespace ReviewTool {

class SessionItemBehaviour;

// The single item panel: the current item, its position ("2/3") and the
// switch back to the list.
class SessionItemSinglePanelBehaviour : public Engine::ComponentT<SessionItemSinglePanelBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemSinglePanelBehaviour> aTable);

    // Either callback may be empty; the click is then ignored.
    FreshOnCopy<std::function<void()>> OnCommentClick;
    FreshOnCopy<std::function<void()>> OnToggleButtonClick;
    Engine::Ref<UI::Button> ToggleButton;
    // Widget references may be unset, and the methods skip the missing ones: without this view the
    // counter is still updated.
    Engine::Ref<SessionItemBehaviour> SessionItemSingle;
    Engine::Ref<UI::Text> SessionItemSingleCounterValue;
    Engine::Ref<UI::Text> SessionItemSingleCounterDescritpion;
    std::shared_ptr<Session> currentSession;
    std::shared_ptr<SessionItem> currentSessionItem;

    void SetData(const std::shared_ptr<Session>& aSession);
    void SetSessionItem(const std::shared_ptr<SessionItem>& aItem, int aPosition, int aTotal);
    void SetSessionItemCounter(int aPosition, int aTotal);

private:
    // Id of the toggle listener from the last SetData, needed to remove it; 0 stands for none.
    int _toggleListener = 0;
};

} // namespace ReviewTool
