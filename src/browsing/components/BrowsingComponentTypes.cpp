/*
 * Registers the range browsing components with the engine's component registry, pairing each class
 * with a name in a single call to Register. Nothing is stored here; the registry receives the
 * pairs. A new component of this group needs its header included above and a line of its own in
 * Register.
 */
#include "src/browsing/components/BrowsingComponentTypes.h"

#include "src/browsing/components/BikeOverviewBehavior.h"
#include "src/browsing/components/BikeSelectViewBehavior.h"
#include "src/browsing/components/BikesCarousel.h"
#include "src/browsing/components/BikesCompareBehavior.h"
#include "src/browsing/components/CompareAccessoriesBehavior.h"
#include "src/browsing/components/CompareSpecsBehavior.h"
#include "src/browsing/components/KeyFeaturesBehavior.h"
#include "src/browsing/components/KeyFeaturesListItem.h"
#include "src/browsing/components/KeyFeaturesListMenuBehavior.h"
#include "src/browsing/components/RangeOverviewBehavior.h"
#include "src/browsing/components/SelectCompareBikeBehavior.h"
#include "src/browsing/components/SpecsViewBehavior.h"

#include "platform/engine/ComponentRegistry.h"

// The class is the template argument and the name a separate string. Renaming a class therefore
// leaves its registered name as it is, and templates that use the name need a change only if the
// string changes too.
void BrowsingComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<BikesCarousel>("BikesCarousel");
    Engine::ComponentRegistry::Register<BikeSelectViewBehavior>("BikeSelectViewBehavior");
    Engine::ComponentRegistry::Register<BikeOverviewBehavior>("BikeOverviewBehavior");
    Engine::ComponentRegistry::Register<RangeOverviewBehavior>("RangeOverviewBehavior");
    Engine::ComponentRegistry::Register<KeyFeaturesBehavior>("KeyFeaturesBehavior");
    Engine::ComponentRegistry::Register<KeyFeaturesListMenuBehavior>("KeyFeaturesListMenuBehavior");
    Engine::ComponentRegistry::Register<KeyFeaturesListItem>("KeyFeaturesListItem");
    Engine::ComponentRegistry::Register<SpecsViewBehavior>("SpecsViewBehavior");
    Engine::ComponentRegistry::Register<BikesCompareBehavior>("BikesCompareBehavior");
    Engine::ComponentRegistry::Register<CompareSpecsBehavior>("CompareSpecsBehavior");
    Engine::ComponentRegistry::Register<CompareAccessoriesBehavior>("CompareAccessoriesBehavior");
    Engine::ComponentRegistry::Register<SelectCompareBikeBehavior>("SelectCompareBikeBehavior");
}
