#pragma once

#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <memory>

class Session;
class SessionItem;

namespace ReviewTool {

class SessionItemNavigationBehaviour;

// The navigation panel: previous is enabled after the first item, next
// before the last; both are off without a session or a current item.
class SessionItemNavigationPanelBehaviour : public Engine::ComponentT<SessionItemNavigationPanelBehaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<SessionItemNavigationPanelBehaviour> aTable);

    FreshOnCopy<std::function<void()>> OnRightClick;
    FreshOnCopy<std::function<void()>> OnLeftClick;
    Engine::Ref<SessionItemNavigationBehaviour> SessionItemNavigation;
    std::shared_ptr<Session> currentSession;
    std::shared_ptr<SessionItem> currentSessionItem;

    void SetData(const std::shared_ptr<Session>& aSession);
    // aPosition is 1-based.
    void SetSessionItem(const std::shared_ptr<SessionItem>& aItem, int aPosition, int aTotal);
    void SetNavigationButtons(bool aLeftEnabled, bool aRightEnabled);
    void OnNavigationRightClickHandler();
    void OnNavigationLeftClickHandler();
};

} // namespace ReviewTool
