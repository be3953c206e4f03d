/*
 * Registers the review tool's view components with the engine's component registry, each under a
 * string name, after the shared component types. A static flag lets the body run once, so several
 * callers can each call Register before they need a template, without having to agree on who goes
 * first.
 */
#include "src/reviewtool/views/ReviewToolComponents.h"

#include "src/reviewtool/views/BlockerViewBehavior.h"
#include "src/reviewtool/views/CameraAngleItemBehaviour.h"
#include "src/reviewtool/views/CameraAngleSelectorBehaviour.h"
#include "src/reviewtool/views/LoginBehavior.h"
#include "src/reviewtool/views/MainMenuAnimator.h"
#include "src/reviewtool/views/MainMenuBehavior.h"
#include "src/reviewtool/views/ReviewBehaviour.h"
#include "src/reviewtool/views/SessionFinishBehavior.h"
#include "src/reviewtool/views/SessionItemBehaviour.h"
#include "src/reviewtool/views/SessionItemFeedbackViewBehavior.h"
#include "src/reviewtool/views/SessionItemFinishPanelBehaviour.h"
#include "src/reviewtool/views/SessionItemListBehaviour.h"
#include "src/reviewtool/views/SessionItemListPanelBehaviour.h"
#include "src/reviewtool/views/SessionItemNavigationBehaviour.h"
#include "src/reviewtool/views/SessionItemSinglePanelBehaviour.h"
#include "src/reviewtool/views/SessionItemNavigationPanelBehaviour.h"
#include "src/reviewtool/views/SessionItemStatusBehaviour.h"
#include "src/reviewtool/views/SessionItemStatusPanelBehaviour.h"
#include "src/reviewtool/views/SessionListItemBehaviour.h"
#include "src/reviewtool/views/SessionOverviewBehaviour.h"
#include "src/reviewtool/views/StartViewBehaviour.h"
#include "src/shared/SharedComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"

namespace ReviewTool {

void ReviewToolComponents::Register()
{
    using Engine::ComponentRegistry;
    // The flag lives for the whole process and is not reset, so later calls return before they
    // touch the registry.
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations start, so a nested call made while they run would return at
    // once instead of registering the same names twice.
    registered = true;
    // The shared types come first, so a caller of this method has them in place along with the
    // review tool's own.
    SharedComponentTypes::Register();
    // The string is the name a template uses for the component, and here it equals the class name
    // letter for letter, including the mixed endings "Behavior" and "Behaviour". Renaming a class
    // does not change its string; changing the string breaks the templates that still use the old
    // one. A new view component needs its own line here.
    ComponentRegistry::Register<LoginBehavior>("LoginBehavior");
    ComponentRegistry::Register<StartViewBehaviour>("StartViewBehaviour");
    ComponentRegistry::Register<BlockerViewBehavior>("BlockerViewBehavior");
    ComponentRegistry::Register<MainMenuBehavior>("MainMenuBehavior");
    ComponentRegistry::Register<MainMenuAnimator>("MainMenuAnimator");
    ComponentRegistry::Register<SessionOverviewBehaviour>("SessionOverviewBehaviour");
    ComponentRegistry::Register<SessionListItemBehaviour>("SessionListItemBehaviour");
    ComponentRegistry::Register<ReviewBehaviour>("ReviewBehaviour");
    ComponentRegistry::Register<CameraAngleItemBehaviour>("CameraAngleItemBehaviour");
    ComponentRegistry::Register<CameraAngleSelectorBehaviour>("CameraAngleSelectorBehaviour");
    ComponentRegistry::Register<SessionItemBehaviour>("SessionItemBehaviour");
    ComponentRegistry::Register<SessionItemListBehaviour>("SessionItemListBehaviour");
    ComponentRegistry::Register<SessionItemListPanelBehaviour>("SessionItemListPanelBehaviour");
    ComponentRegistry::Register<SessionItemSinglePanelBehaviour>("SessionItemSinglePanelBehaviour");
    ComponentRegistry::Register<SessionItemNavigationBehaviour>("SessionItemNavigationBehaviour");
    ComponentRegistry::Register<SessionItemNavigationPanelBehaviour>("SessionItemNavigationPanelBehaviour");
    ComponentRegistry::Register<SessionItemStatusBehaviour>("SessionItemStatusBehaviour");
    ComponentRegistry::Register<SessionItemStatusPanelBehaviour>("SessionItemStatusPanelBehaviour");
    ComponentRegistry::Register<SessionItemFeedbackViewBehavior>("SessionItemFeedbackViewBehavior");
    ComponentRegistry::Register<SessionFinishBehavior>("SessionFinishBehavior");
    ComponentRegistry::Register<SessionItemFinishPanelBehaviour>("SessionItemFinishPanelBehaviour");
}

} // namespace ReviewTool
