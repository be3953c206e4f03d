/*
 * Binds the configurator's component classes to the string names that templates use for them.
 * Register enters every class in the component registry and then adds one handler method that can
 * be called by name on a view. Nothing is created here: the call only fills the registries, so it
 * has to run before the first lookup of one of these names.
 */
#include "src/configurator/components/ConfiguratorComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/TemplateMethods.h"
#include "src/configurator/components/AccessoryBundleBar.h"
#include "src/configurator/components/AccessoryBundleConfiguratorBehavior.h"
#include "src/configurator/components/BaseListItem.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/configurator/components/CategoryListItem.h"
#include "src/configurator/components/CategoryListItemLevelOne.h"
#include "src/configurator/components/ColorSelectBar.h"
#include "src/configurator/components/ColorWheelBehavior.h"
#include "src/configurator/components/ColorWheelViewBehavior.h"
#include "src/configurator/components/DotBehavior.h"
#include "src/configurator/components/EditWheelAnimation.h"
#include "src/configurator/components/EditWheelBehavior.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/components/SlideAnimation.h"

// The string is the key and the class name is not, so a class can be renamed as long as its string
// stays. A new component needs its own entry here.
void ConfiguratorComponentTypes::Register()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<AccessoryBundleBar>("AccessoryBundleBar");
    ComponentRegistry::Register<AccessoryBundleConfiguratorBehavior>("AccessoryBundleConfiguratorBehavior");
    ComponentRegistry::Register<ColorSelectBar>("ColorSelectBar");
    ComponentRegistry::Register<BaseListItem>("BaseListItem");
    ComponentRegistry::Register<SlideAnimation>("SlideAnimation");
    ComponentRegistry::Register<CategoryListItem>("CategoryListItem");
    ComponentRegistry::Register<CategoryListItemLevelOne>("CategoryListItemLevelOne");
    ComponentRegistry::Register<BasicOverviewMenuBehavior>("BasicOverviewMenuBehavior");
    ComponentRegistry::Register<EditWheelBehavior>("EditWheelBehavior");
    ComponentRegistry::Register<DotBehavior>("DotBehavior");
    ComponentRegistry::Register<EditWheelAnimation>("EditWheelAnimation");
    ComponentRegistry::Register<PriceListMenuBehavior>("PriceListMenuBehavior");
    ComponentRegistry::Register<ColorWheelBehavior>("ColorWheelBehavior");
    ComponentRegistry::Register<ColorWheelViewBehavior>("ColorWheelViewBehavior");
    // The lambda turns a call by name into a plain member call and passes the id on unchanged.
    UI::TemplateMethods::Register<ColorWheelViewBehavior>(
        "OnButtonClickHandler",
        [](ColorWheelViewBehavior& aView, const std::string& aId) { aView.OnButtonClickHandler(aId); });
}
