#include "src/configurator/components/ConfiguratorComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/TemplateMethods.h"
#include "src/configurator/components/AccessoryBundleBar.h"
#include "src/configurator/components/AudioButtonBehavior.h"
#include "src/configurator/components/OptionalPartUI.h"
#include "src/configurator/components/ReplaceablePartUI.h"
#include "src/configurator/components/AccessoryBundleConfiguratorBehavior.h"
#include "src/configurator/components/BaseListItem.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/configurator/components/BikePartConfiguratorBehavior.h"
#include "src/configurator/components/BikePartConfiguratorHeaderUI.h"
#include "src/configurator/components/CategoryListItem.h"
#include "src/configurator/components/CategoryListItemLevelOne.h"
#include "src/configurator/components/ColorSelectBar.h"
#include "src/configurator/components/ColorWheelBehavior.h"
#include "src/configurator/components/ColorWheelViewBehavior.h"
#include "src/configurator/components/DotBehavior.h"
#include "src/configurator/components/EditWheelAnimation.h"
#include "src/configurator/components/EditWheelBehavior.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/components/PartsCarousel2DVerticalItem.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/components/SlideAnimation.h"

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
    ComponentRegistry::Register<PartsCarousel3D>("PartsCarousel3D");
    ComponentRegistry::Register<PartsCarousel2DVertical>("PartsCarousel2DVertical");
    ComponentRegistry::Register<PartsCarousel2DVerticalItem>("PartsCarousel2DVerticalItem");
    ComponentRegistry::Register<AudioButtonBehavior>("AudioButtonBehavior");
    ComponentRegistry::Register<ReplaceablePartUI>("ReplaceablePartUI");
    ComponentRegistry::Register<OptionalPartUI>("OptionalPartUI");
    ComponentRegistry::Register<BikePartConfiguratorHeaderUI>("BikePartConfiguratorHeaderUI");
    ComponentRegistry::Register<BikePartConfiguratorBehavior>("BikePartConfiguratorBehavior");
    // The list's scroll area reports the start and end of its drags.
    UI::TemplateMethods::Register<PartsCarousel2DVertical>(
        "OnBeginSwipe", [](PartsCarousel2DVertical& aList, const std::string&) { aList.OnBeginSwipe(); });
    UI::TemplateMethods::Register<PartsCarousel2DVertical>(
        "OnEndSwipe", [](PartsCarousel2DVertical& aList, const std::string&) { aList.OnEndSwipe(); });
    ComponentRegistry::Register<ColorWheelViewBehavior>("ColorWheelViewBehavior");
    UI::TemplateMethods::Register<ColorWheelViewBehavior>(
        "OnButtonClickHandler",
        [](ColorWheelViewBehavior& aView, const std::string& aId) { aView.OnButtonClickHandler(aId); });
}
